#pragma once

#include <cstdint>

namespace kvr {

// The parts of the panel's protocol that are not configuration tables, by number.
namespace PanelParts {
constexpr int Login = 0;
constexpr int Status = 1;
constexpr int UserCodes = 28;
constexpr int EventLog = 50;
constexpr int Network = 51;
constexpr int NetworkPasswordBlock = 0;
constexpr int Last = 52;
} // namespace PanelParts

// The DATA byte with which the panel refuses a login.
constexpr std::uint8_t RefusalByte = 0xFF;

} // namespace kvr
