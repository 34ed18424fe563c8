#pragma once

#include "protocol/panel_parts.h"
#include <QString>

#include <optional>
#include <vector>

namespace kvr {

// Section codes besides the main window's page indexes.
constexpr int SectionMonitor = 100;  // live status
constexpr int SectionStop = 101;     // ends a running transfer
constexpr int SectionEventLog = 102; // reads the event log
constexpr int SectionReadAll = 103;
constexpr int SectionWriteAll = 104;

// The steps a section runs: part numbers, then StepFinish; none for a section without a script.
std::optional<std::vector<int>> TransferScripts(int section);

// How many blocks a part has on an installation of `panelType`; 0 for an unknown part.
int PartBlockCounts(int part, int panelType);

// The start of a part's progress lines; empty for the login, the status and unknown parts.
QString PartCaptions(int part);

// Whether a step passes over its part without an exchange: parts 48 and 49 exist only on some
// panel types, and the event log is never written.
bool PartSkipped(int part, int panelType, int direction);

} // namespace kvr
