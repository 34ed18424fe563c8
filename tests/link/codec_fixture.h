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

    // The block written for `block` of `part`.
    QByteArray written(int part, int block = 0);
    // Every block of `part`, one after the other.
    QByteArray writtenPart(int part, int blocks);
    // Reads `image` into the installation, `blockSize` bytes a block.
    void read(int part, const QByteArray& image, int blockSize = 64);

    // Edits a field of the row at `row` (from 1) as a user does, leaving the current row alone.
    static void setAt(Table& table, int row, const char* field, const QVariant& value);

    FakePanelExchange panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    std::unique_ptr<BlockCodec> codec;
};

// A codec test over the rows of one table of a new installation, which starts on its third row:
// a part is seen to leave it where it was.
class RowsCodecTest : public CodecTest
{
protected:
    static constexpr int StartRow = 3;

    // The table, and how many rows a new installation gives it.
    virtual Table& rows() const = 0;
    virtual int newInstallationRows() const = 0;

    void SetUp() override
    {
        CodecTest::SetUp();
        ASSERT_EQ(rows().recordCount(), newInstallationRows());
        rows().setRecNo(StartRow);
    }

    void setRow(int row, const char* field, const QVariant& value)
    {
        setAt(rows(), row, field, value);
    }
    QVariant rowValue(int row, const char* field) const { return valueAt(rows(), row, field); }

    void expectRowsRestored()
    {
        EXPECT_EQ(rows().recNo(), StartRow);
        EXPECT_FALSE(rows().isEditing());
    }

    // Reads words 3, 186, 0 and 45 into `row` through `part`, whose image of `imageSize` bytes
    // holds a row's four words at `offset`: each word number and its text arrive, the fifth
    // word stays, and the vocabulary keeps its current row.
    void expectFourMessageWordsRead(int part, int imageSize, int offset, int row);
};

} // namespace kvr::test
