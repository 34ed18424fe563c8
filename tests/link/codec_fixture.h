#pragma once

#include "fake_panel_exchange.h"
#include "support/recording_link_views.h"

#include "support/new_installation_fixture.h"

#include "codec/block_codec.h"
#include "engine/link_state.h"

#include <memory>

namespace kvr::test {

// A codec on a new Tarn installation, talking to a fake panel and recording windows.
class CodecTest : public NewInstallationTest
{
protected:
    void SetUp() override;

    // A codec with the given configuration parts instead of the program's.
    void useLayouts(PartLayouts layouts);

    FakePanelExchange panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    std::unique_ptr<BlockCodec> codec;
};

} // namespace kvr::test
