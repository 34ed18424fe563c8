#pragma once

#include "chosen_port.h"
#include "in_process_line.h"
#include "recording_host.h"
#include "recording_link_views.h"
#include "simulated_panel.h"

#include "codec/block_codec.h"
#include "codec/configuration_part_layouts.h"
#include "datamodule/data_module.h"
#include "engine/link_state.h"
#include "engine/transfer_engine.h"
#include "protocol/panel_link.h"

#include <QTemporaryDir>

#include <memory>

namespace kvr::test {

// The whole link as the program puts it together — engine, codec, exchange and the serial port —
// talking to a simulated panel, with one new installation of the chosen model in a catalogue of
// its own. The panel answers on an in-process line, or over a pseudo-terminal to the real port.
class LinkRig
{
public:
    // On the in-process line the reply time-out runs on the line's clock, so its length costs
    // nothing; over a pseudo-terminal it must leave the panel's thread time to answer on a busy
    // machine, see PseudoTerminalReplyTimeoutMs.
    static constexpr int ReplyTimeoutMs = 250;
    static constexpr int PseudoTerminalReplyTimeoutMs = 500;

    enum class Port
    {
        SetUp,     // the simulated panel's port is chosen and set up, as after the dialog's OK
        NotChosen, // nothing chosen yet, as at the program's start
    };

    enum class Wire
    {
        InProcess,      // the panel answers on an in-process line, on its clock
        PseudoTerminal, // the real serial port talks to the panel's thread over a pseudo-terminal
    };

    // The live status goes to `display` when one is given, else to `status`; the transfers
    // work on `mainWindow` when one is given, else on `window`.
    explicit LinkRig(int modelIndex = 3, int replyTimeoutMs = ReplyTimeoutMs,
                     PartLayouts layouts = configurationPartLayouts(), Port port = Port::SetUp,
                     StatusDisplay* display = nullptr, LinkWindow* mainWindow = nullptr,
                     Wire wire = Wire::InProcess);

    // The name the panel's port is chosen by in the port dialog.
    QString portName() const;

    // Runs a transfer to its end, one tick after another as the timer would; false when it
    // did not end within `maxTicks`.
    bool run(int section, int direction, int maxTicks = 5000);
    // Runs at most `ticks` ticks of a transfer that is already going.
    void tick(int ticks);
    // The panel answers every configuration part with blocks of the size the program's layouts
    // give it.
    void serveLayoutBlockSizes();

    QTemporaryDir folder;
    RecordingHost host;
    TDM dm;

private:
    std::unique_ptr<PanelResponder> panel_; // a SimulatedPanel over a pseudo-terminal

public:
    PanelResponder& panel;
    std::unique_ptr<InProcessLine> line; // none over a pseudo-terminal
    ChosenPort choice;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay status;
    RecordingLinkDialogs dialogs;
    RecordingProgress progress;
    PanelLink link;
    BlockCodec codec;
    TransferEngine engine;
};

} // namespace kvr::test
