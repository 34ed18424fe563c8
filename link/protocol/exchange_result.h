#pragma once

namespace kvr {

// What one request/reply exchange with the panel, or one block of a part, comes to.
namespace ExchangeResult {
constexpr int Done = 0;
constexpr int Refused = -1;      // the panel said no
constexpr int Failed = -4;       // the port or the program failed inside the exchange
constexpr int NoValidReply = -5; // silence, or a reply that is not a valid frame
// The login's own answers besides Done and the two failures above.
constexpr int LoginAcceptedKeepWindow = 1;
constexpr int LoginRefused = 255;
} // namespace ExchangeResult

} // namespace kvr
