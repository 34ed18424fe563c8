/*
 * Builds the panel content the road tests start from. panelSeed makes a scratch data module in a
 * temporary folder for one model and applies one edit to each part the write-all script sends. It
 * then runs the block codec part by part and block by block, appending the first request each
 * block sends to that part's image. Fixed learnt-device parts and a short event log, with its
 * block size, are added on top. loadInto later hands the panel type, password, block sizes and
 * images to a PanelResponder.
 */
#include "road_seed.h"

#include "link/configuration_edits.h"
#include "link/fake_panel_exchange.h"
#include "support/panel_responder.h"
#include "support/recording_host.h"
#include "support/recording_link_views.h"

#include "codec/block_codec.h"
#include "codec/configuration_part_layouts.h"
#include "datamodule/data_module.h"
#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "panel/panel_models.h"
#include "protocol/panel_parts.h"

#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace kvr::test {

namespace {

// The radio devices' types, levels and supervision the panel has learnt: the program only reads
// them.
QByteArray learnt(int device, char value)
{
    // The result is 64 zero bytes with only the given device's byte set.
    QByteArray bytes(64, '\0');
    bytes[device] = value;
    return bytes;
}

// A few events on the twelfth of December, a minute apart, then the log's end.
QByteArray eventLog()
{
    QByteArray log;
    // Each record is nine bytes, so the log holds SeededEvents × 9 = 45 bytes.
    for (int i = 0; i < SeededEvents; ++i) {
        const char record[] = {char(1 + i % 3), char(1 + i), char(8), char(10 + i), char(12),
                               char(12),        char(26),    char(0), char(1)};
        log.append(record, sizeof record);
    }
    return log;
}

// Returns the parts the write-all script sends for this panel type: the steps after Status, up to
// Last, that PartSkipped does not skip. They stay in script order, and any repeated step is kept.
std::vector<int> writtenParts(int panelType)
{
    std::vector<int> parts;
    const std::vector<int> script = TransferScripts(SectionWriteAll).value();
    for (const int step : script)
        if (step > PanelParts::Status && step <= PanelParts::Last &&
            !PartSkipped(step, panelType, 1))
            parts.push_back(step);
    return parts;
}

} // namespace

void PanelSeed::loadInto(PanelResponder& panel) const
{
    panel.setPanelType(static_cast<std::uint8_t>(panelType));
    panel.setPassword(password);
    // Every block size is set on the panel before any image.
    for (const auto& [part, size] : blockSizes)
        panel.setBlockSize(part, size);
    for (const auto& [part, image] : parts)
        panel.setPartImage(part, image);
}

// The blocks an installation of the model with one edit in every part sends, coded as the
// program codes them.
PanelSeed panelSeed(int modelIndex)
{
    PanelSeed seed;
    // The seed's panel type is the model's code, and the limits and written parts below are all
    // worked out from it.
    seed.panelType = PanelModelCodes().at(modelIndex);

    // The temporary folder and the data module in it last only for this call; the seed returned
    // holds copies of what they produced.
    const QTemporaryDir folder;
    RecordingHost host;
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    dm.SetPanelLimits(seed.panelType);
    dm.AddDataSet(modelIndex);
    // The password is read from the new installation and kept as Latin-1 bytes.
    seed.password = dm.field(u"CDSet_Kelvaro_PswTeleGestione").asString().toLatin1();

    const std::vector<int> parts = writtenParts(seed.panelType);
    for (const PartEdit& edit : editsOf(parts))
        edit.edit(dm);

    FakePanelExchange exchange;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    const PartLayouts layouts = configurationPartLayouts();
    BlockCodec codec(dm, exchange, state, window, display, layouts);
    // A block size is recorded for every part that has a layout, including parts that are not
    // written.
    for (int part = PanelParts::Status + 1; part <= PanelParts::Last; ++part)
        if (const PartLayout* layout = layouts.find(part))
            seed.blockSizes[part] = layout->blockSize;
    for (const int part : parts) {
        QByteArray& image = seed.parts[part];
        for (int block = 0; block < PartBlockCounts(part, seed.panelType); ++block) {
            // The requests are cleared for each block, so constFirst is this block's own request,
            // and a block that sends nothing adds no bytes.
            exchange.requests.clear();
            codec.TransferPart(part, block, 1);
            if (!exchange.requests.isEmpty())
                image += exchange.requests.constFirst().data;
        }
    }
    // Parts 38, 39 and 41 each get one learnt byte, for devices 1, 2 and 3, replacing any image
    // coded under the same key.
    seed.parts[38] = learnt(1, char(9));
    seed.parts[39] = learnt(2, char(0xA7));
    seed.parts[41] = learnt(3, char(0x33));
    seed.parts[PanelParts::EventLog] = eventLog();
    // The event log's block size is set here because it comes from the constant, not from a codec
    // layout.
    seed.blockSizes[PanelParts::EventLog] = EventLogBlockSize;
    return seed;
}

} // namespace kvr::test
