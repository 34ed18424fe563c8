#pragma once

#include "datamodule/transfer_state.h"

#include <vector>

namespace kvr {

// The state of the running transfer, shared by the transfer engine and the block codec.
struct LinkState : TransferState
{
    std::vector<int> StepScript; // part numbers 0..52 and the end steps
    int StepIndex = 0;
    int TransferDirection = 0; // 0 read from the panel, 1 write to it
    int BlockIndex = 0;        // the next block of the current part
    bool TransferActive = false;
    bool PanelConnected = false;
    bool TypeMismatchAccepted = false;
    int PanelTypeId = 0; // the type the panel's status block reports

    bool transferActive() const override { return TransferActive; }
};

// Step codes besides the part numbers.
constexpr int StepFinish = 53;
constexpr int StepFailed = 254;
constexpr int StepNoAnswer = 255;

} // namespace kvr
