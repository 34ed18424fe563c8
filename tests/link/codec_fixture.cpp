/*
 * Implements the shared codec fixture. SetUp builds a new installation, adds the Tarn data set,
 * then builds a codec over the configuration layouts. The helpers drive TransferPart against the
 * fake panel. Writes clear the recorded requests first, so each call returns exactly the one frame
 * it caused. Reads cut an image into blocks and queue each block as the panel's reply before
 * asking for it.
 */
#include "codec_fixture.h"

#include "support/byte_values.h"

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

void CodecTest::read(int part, const QByteArray& image, int blockSize)
{
    // Blocks start at multiples of blockSize. A 100-byte image with 64-byte blocks reads block 0
    // and a 36-byte block 1, and an empty image reads nothing.
    for (int block = 0; block * blockSize < image.size(); ++block) {
        panel.queueReply(image.mid(block * blockSize, blockSize));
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
    // Going back to the saved row keeps the caller's position, even though the edit was posted on
    // another row.
    table.setRecNo(current);
}

void RowsCodecTest::expectFourMessageWordsRead(int part, int imageSize, int offset, int row)
{
    // Row 20 is made current first, so the last check proves that decoding the words left the
    // vocabulary where it was.
    dm.CDSet_Messaggi.setRecNo(20);
    // Word number n sits on vocabulary row n+1, so word 0 is row 1.
    const auto word = [this](int id) { return valueAt(dm.CDSet_Messaggi, id + 1, "_Messaggio"); };
    QByteArray image(imageSize, 0);
    // Each word number takes two bytes, high byte first. The eight bytes give 3, 186, 0 and 45.
    image.replace(offset, 8, bytes({0, 3, 0, 186, 0, 0, 0, 45}));
    const QString fifth = rowValue(row, "_Msg5").toString();
    read(part, image);
    const int ids[] = {3, 186, 0, 45};
    for (int k = 1; k <= 4; ++k) {
        const QByteArray id = QStringLiteral("_IMsg%1").arg(k).toLatin1();
        const QByteArray text = QStringLiteral("_Msg%1").arg(k).toLatin1();
        EXPECT_EQ(rowValue(row, id.constData()).toInt(), ids[k - 1]) << k;
        EXPECT_EQ(rowValue(row, text.constData()), word(ids[k - 1])) << k;
    }
    EXPECT_EQ(rowValue(row, "_Msg5").toString(), fifth);
    EXPECT_EQ(dm.CDSet_Messaggi.recNo(), 20);
    expectRowsRestored();
}

} // namespace kvr::test
