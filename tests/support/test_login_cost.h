#pragma once

namespace kvr::test {

// The program's login cost, paid by every test that logs in or stores a password, would make
// the suite several times slower under the sanitizers; the hash itself is the same function.
constexpr int TestLoginHashIterations = 1000;

} // namespace kvr::test
