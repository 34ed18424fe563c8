#include "codec_fixture.h"

#include <gtest/gtest.h>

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

QByteArray CodecTest::written(int part, int block)
{
    panel.requests.clear();
    EXPECT_EQ(codec->TransferPart(part, block, 1), ExchangeResult::Done);
    EXPECT_EQ(panel.requests.size(), 1);
    return panel.requests.value(0).data;
}

QByteArray CodecTest::writtenPart(int part, int blocks)
{
    QByteArray all;
    for (int block = 0; block < blocks; ++block)
        all += written(part, block);
    return all;
}

void CodecTest::read(int part, const QByteArray& image)
{
    for (int block = 0; block * 64 < image.size(); ++block) {
        panel.queueReply(image.mid(block * 64, 64));
        ASSERT_EQ(codec->TransferPart(part, block, 0), ExchangeResult::Done) << block;
    }
}

void CodecTest::setAt(Table& table, int row, const char* field, const QVariant& value)
{
    const int current = table.recNo();
    table.setRecNo(row);
    table.edit();
    table.fieldByName(QString::fromLatin1(field)).setValue(value);
    table.post();
    table.setRecNo(current);
}

} // namespace kvr::test
