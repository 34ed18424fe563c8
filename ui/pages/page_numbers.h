#pragma once

namespace kvr::Page {

// The main window's pages an event of the log can lead to, by their place in the page control.
constexpr int Users = 0;
constexpr int Inputs = 1;
constexpr int Peripherals = 3;
constexpr int Parameters = 5;
constexpr int Programs = 6;
constexpr int Wireless = 8;

} // namespace kvr::Page
