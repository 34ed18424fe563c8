#pragma once

namespace kvr::test {

// Points settings and every per-user folder at a fresh temporary folder, so that no test reads
// or writes the user's own files. Call before the application object is made.
void isolateUserFolders();

} // namespace kvr::test
