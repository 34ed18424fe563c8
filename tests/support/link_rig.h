#pragma once

#include "chosen_port.h"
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

namespace kvr::test {

// The whole link as the program puts it together — engine, codec, exchange and the real serial
// port — talking to a simulated panel over a pseudo-terminal, with one new installation of the
// chosen model in a catalogue of its own.
class LinkRig
{
public:
    // Long enough for the simulated panel's thread to answer on a busy machine: a test that
    // waits for a reply must never see silence by chance.
    static constexpr int ReplyTimeoutMs = 250;

    enum class Port
    {
        SetUp,     // the simulated panel's port is chosen and set up, as after the dialog's OK
        NotChosen, // nothing chosen yet, as at the program's start
    };

    // The live status goes to `display` when one is given, else to `status`; the transfers
    // work on `mainWindow` when one is given, else on `window`.
    explicit LinkRig(int modelIndex = 3, int replyTimeoutMs = ReplyTimeoutMs,
                     PartLayouts layouts = configurationPartLayouts(), Port port = Port::SetUp,
                     StatusDisplay* display = nullptr, LinkWindow* mainWindow = nullptr);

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
    SimulatedPanel panel;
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
