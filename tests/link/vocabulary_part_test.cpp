/*
 * Tests part 52, the vocabulary, which travels as 47 blocks of four 16-byte slots holding the
 * CDSet_Messaggi rows in order. A write sends one slot per row and empty slots past the last row.
 * A read renumbers the rows by position and replaces each word, and the words then reach the input
 * messages that point at them.
 */
#include "codec_fixture.h"

#include "support/qstring_printer.h"

#include "texts/shared_texts.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

constexpr int Vocabulary = 52;
constexpr int Blocks = 47;

QByteArray slot(const QByteArray& word)
{
    // Pads a word of at most 16 bytes with zero bytes.
    return word + QByteArray(16 - word.size(), '\0');
}

class VocabularyPartTest : public CodecTest
{
protected:
    Table& words = dm.CDSet_Messaggi;

    // Overwrites a row's _ID and word in a single edit and post.
    void setWord(int row, const QVariant& id, const QString& word)
    {
        words.setRecNo(row);
        words.edit();
        words.fieldByName(u"_ID").setValue(id);
        words.fieldByName(u"_Messaggio").setValue(word);
        words.post();
    }
};

TEST_F(VocabularyPartTest, FourWordsABlockAndTheLastSlotEmpty)
{
    // Block 46 holds slots 184 to 187; the default rows end with ZERO, so slot 187 is empty.
    EXPECT_EQ(written(Vocabulary, 46),
              slot("VETRINA") + slot("VOLUMETRICO") + slot("ZERO") + slot(""));
    QByteArray first;
    for (int word = 0; word < 4; ++word)
        first += slot(VocabularyWords().at(word).toLatin1());
    EXPECT_EQ(written(Vocabulary, 0), first);
    // The last request shows that block 0 went out as a write.
    EXPECT_EQ(panel.requests.last().block, 0);
    EXPECT_TRUE(panel.requests.last().write);
}

TEST_F(VocabularyPartTest, MissingRowsAreSentAsEmptySlots)
{
    while (words.recordCount() > 185) {
        words.last();
        words.deleteRecord();
    }
    // With 185 rows, only slot 184 of block 46 is filled.
    EXPECT_EQ(written(Vocabulary, 46), slot("VETRINA") + QByteArray(48, '\0'));
}

TEST_F(VocabularyPartTest, ReadingNumbersTheWordsInTheirOrderAndTakesEachFromItsSlot)
{
    // Numbers that collide: renumbering must neither skip a row nor meet one twice.
    for (int row = 1; row <= words.recordCount(); ++row)
        setWord(row, 0, QStringLiteral("OLD"));
    QByteArray image;
    // 188 slots, one more than the number of rows the read keeps.
    for (int row = 1; row <= 188; ++row)
        image += slot(QStringLiteral("W%1").arg(row).toLatin1());
    image.replace(16 * 4, 16, QByteArray(16, 'L')); // row 5: a word of 16 characters
    read(Vocabulary, image);
    // The read keeps 187 rows and drops slot 187, and each row's _ID becomes its position counted
    // from 0.
    ASSERT_EQ(words.recordCount(), 187);
    for (int row = 1; row <= 187; ++row) {
        words.setRecNo(row);
        EXPECT_EQ(words.fieldByName(u"_ID").asInteger(), row - 1) << row;
        EXPECT_EQ(words.fieldByName(u"_Messaggio").asString(),
                  row == 5 ? QString(16, u'L') : QStringLiteral("W%1").arg(row))
            << row;
    }
    // The write sends slot 187 empty, so the expected image clears it.
    image.replace(16 * 187, 16, QByteArray(16, '\0'));
    EXPECT_EQ(writtenPart(Vocabulary, Blocks), image) << "what was read is written back";
}

TEST_F(VocabularyPartTest, AReadWordReachesTheMessagesThatUseIt)
{
    dm.CDSet_Ingressi.first();
    // _IMsg1 holds a word number, which is also that word's slot index.
    const int wordOfInput = dm.CDSet_Ingressi.fieldByName(u"_IMsg1").asInteger();
    QByteArray image = writtenPart(Vocabulary, Blocks);
    image.replace(16 * wordOfInput, 16, slot("PORTONE"));
    read(Vocabulary, image);
    dm.CDSet_Ingressi.first();
    EXPECT_EQ(dm.CDSet_Ingressi.fieldByName(u"_Msg1").asString(), QStringLiteral("PORTONE"));
}

TEST_F(VocabularyPartTest, TheVocabularyIsLeftOnItsFirstRow)
{
    // Direction 0 reads and 1 writes; either way, the words must end on row 1 with controls
    // enabled.
    for (const int direction : {0, 1}) {
        words.setRecNo(100);
        panel.queueReply(QByteArray(64, '\0'));
        codec->TransferPart(Vocabulary, 46, direction);
        EXPECT_EQ(words.recNo(), 1) << direction;
        EXPECT_FALSE(words.controlsDisabled());
    }
}

} // namespace

} // namespace kvr::test
