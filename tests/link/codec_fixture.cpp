#include "codec_fixture.h"

namespace kvr::test {

void CodecTest::SetUp()
{
    NewInstallationTest::SetUp();
    dm.AddDataSet(Tarn);
    useLayouts(configurationPartLayouts());
}

void CodecTest::useLayouts(PartLayouts layouts)
{
    codec = std::make_unique<BlockCodec>(dm, panel, state, window, display, std::move(layouts));
}

} // namespace kvr::test
