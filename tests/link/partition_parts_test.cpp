// The parts of the partials and the groups: rows to the exact bytes of each block and back, on
// new installations of each model.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr::test {

namespace {

// Checks the codec on parts 20 to 23 of the partials and groups. Part 20 is one exit time byte per
// partial. Parts 21 and 23 are eight-byte records whose first two bytes, high byte first, are the
// first message word of a partial or a group. Part 22 is one byte per group, with bit n - 1
// marking partial n. Writes are checked with `written` and reads through CDSet_Parziali,
// CDSet_Group, the CDSet_Partial rows of the current group and CDSet_Messaggi; a failing read must
// raise a CodecError and leave every group as it was.
constexpr int TarnPartials = 4;
// Four groups on every model tested, so part 22 is four bytes.
constexpr int Groups = 4;

class PartitionPartsTest : public CodecTest
{
protected:
    // The partial numbers of the group on row `group`, in their order.
    std::vector<int> partialsOfGroup(int group)
    {
        // Moving CDSet_Group makes CDSet_Partial show that group's rows, and the cursor stays on
        // that group afterwards.
        dm.CDSet_Group.setRecNo(group);
        std::vector<int> partials;
        for (int row = 1; row <= dm.CDSet_Partial.recordCount(); ++row)
            partials.push_back(valueAt(dm.CDSet_Partial, row, "_ID").toInt());
        return partials;
    }

    QString vocabularyWord(int id) const
    {
        // Word id sits on row id + 1, so word 0 is row 1 and a 187-row vocabulary ends at word
        // 186.
        return valueAt(dm.CDSet_Messaggi, id + 1, "_Messaggio").toString();
    }
};

TEST_F(PartitionPartsTest, ANewTarnInstallationWritesItsPartialsAndGroups)
{
    // A new Tarn has exit time 0x1E (30) for each of its four partials and zero for the rest, no
    // message words, and every group holding partials 1 to 4 (0x0F).
    const struct
    {
        int part;
        QByteArray bytes;
    } cases[] = {
        {20, bytes({0x1E, 0x1E, 0x1E, 0x1E, 0, 0, 0, 0})},
        {21, QByteArray(64, '\0')},
        {22, bytes({0x0F, 0x0F, 0x0F, 0x0F})},
        {23, QByteArray(32, '\0')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.part), c.bytes) << "part " << c.part;
}

// ---- part 20 -----------------------------------------------------------------------------------

TEST_F(PartitionPartsTest, ExitTimesAreOneByteEachByPartialNumber)
{
    // The cursor is put on row 2 to show that the read leaves it there.
    dm.CDSet_Parziali.setRecNo(2);
    setAt(dm.CDSet_Parziali, 1, "_TempoUscita", 0);
    setAt(dm.CDSet_Parziali, 3, "_TempoUscita", 255);
    setAt(dm.CDSet_Parziali, 4, "_TempoUscita", 300); // its low 8 bits
    EXPECT_EQ(written(20), bytes({0, 30, 255, 44, 0, 0, 0, 0}));

    // Bytes 4 to 7 have no partial on a Tarn and are ignored.
    read(20, bytes({7, 0, 200, 1, 9, 9, 9, 9}));
    const int times[] = {7, 0, 200, 1};
    for (int row = 1; row <= TarnPartials; ++row)
        EXPECT_EQ(valueAt(dm.CDSet_Parziali, row, "_TempoUscita").toInt(), times[row - 1]) << row;
    EXPECT_EQ(dm.CDSet_Parziali.recNo(), 2);
}

// ---- parts 21 and 23 ---------------------------------------------------------------------------

struct WordPart
{
    int part;
    const char* table;
    const char* kind;
    int slotCount;
    bool vocabularyStays; // on the word read last; otherwise back where it was
};

// Part 21 has eight partial slots of eight bytes (64 bytes), and part 23 has four group slots (32
// bytes).
const WordPart WordParts[] = {{21, "CDSet_Parziali", "partial", 8, true},
                             {23, "CDSet_Group", "group", 4, false}};

TEST_F(PartitionPartsTest, OnlyTheFirstMessageWordTravelsInARecordOfEightBytes)
{
    for (const WordPart& c : WordParts) {
        SCOPED_TRACE(c.part);
        Table& rows = dm.table(QString::fromLatin1(c.table));
        rows.setRecNo(1);
        // Row 2 goes to the slot at byte 8, high byte first; _IMsg2 is not written.
        setAt(rows, 2, "_IMsg1", 0x0123);
        setAt(rows, 2, "_IMsg2", 45);
        QByteArray expected(8 * c.slotCount, '\0');
        expected.replace(8, 2, bytes({0x01, 0x23}));
        EXPECT_EQ(written(c.part), expected);

        const QString second = valueAt(rows, 3, "_Msg2").toString();
        QByteArray image(8 * c.slotCount, char(0x55)); // the reserved bytes are not looked at
        // Word bytes are zeroed in every slot, then row 3's slot is set to word 186.
        for (int slot = 0; slot < c.slotCount; ++slot)
            image.replace(8 * slot, 2, bytes({0, 0}));
        image.replace(8 * 2, 2, bytes({0, 186}));
        // The vocabulary cursor starts on row 20 so the test can tell whether the read moves it.
        dm.CDSet_Messaggi.setRecNo(20);
        read(c.part, image);
        EXPECT_EQ(valueAt(rows, 3, "_IMsg1").toInt(), 186);
        EXPECT_EQ(valueAt(rows, 3, "_Msg1").toString(), vocabularyWord(186));
        EXPECT_EQ(valueAt(rows, 2, "_IMsg1").toInt(), 0);
        EXPECT_EQ(valueAt(rows, 2, "_Msg1").toString(), vocabularyWord(0));
        EXPECT_EQ(valueAt(rows, 3, "_Msg2").toString(), second) << "only the first word";
        EXPECT_EQ(valueAt(rows, 2, "_IMsg2").toInt(), 45);
        // The last row read is the last one, with word 0.
        EXPECT_EQ(dm.CDSet_Messaggi.recNo(), c.vocabularyStays ? 1 : 20);
        EXPECT_EQ(rows.recNo(), 1);
    }
}

// On a read a record belongs to the row of its number, whatever the row's place.
TEST_F(PartitionPartsTest, AReadMessageWordGoesToTheRowOfItsNumber)
{
    for (const WordPart& c : WordParts) {
        SCOPED_TRACE(c.part);
        Table& rows = dm.table(QString::fromLatin1(c.table));
        setAt(rows, 1, "_ID", 3);
        setAt(rows, 3, "_ID", 1); // the rows keep their order by number: now rows 1 and 3 swap
        QByteArray image(8 * c.slotCount, '\0');
        // Slot 3 carries word 7 and must land on whichever row has _ID 3.
        image.replace(8 * 2, 2, bytes({0, 7}));
        read(c.part, image);
        for (int row = 1; row <= rows.recordCount(); ++row)
            EXPECT_EQ(valueAt(rows, row, "_IMsg1").toInt(),
                      valueAt(rows, row, "_ID").toInt() == 3 ? 7 : 0)
                << row;

        // The last row now has an _ID past the slots, and the error names it as row recordCount.
        setAt(rows, 1, "_ID", c.slotCount + 1);
        try {
            read(c.part, image);
            ADD_FAILURE() << "a number without a record was read";
        } catch (const CodecError& error) {
            EXPECT_TRUE(error.message().contains(
                QStringLiteral("%1, row %2, field _ID: %3 %4 has no slot (%3s are 1 to %5)")
                    .arg(QString::fromLatin1(c.table))
                    .arg(rows.recordCount())
                    .arg(QString::fromLatin1(c.kind))
                    .arg(c.slotCount + 1)
                    .arg(c.slotCount)))
                << error.message().toStdString();
        }
    }
}

// Every word is looked up before any group changes: group 1's sound word is not taken either.
TEST_F(PartitionPartsTest, AWordTheVocabularyDoesNotHaveIsAnErrorNamingTheFieldAndChangesNoGroup)
{
    QByteArray image(32, '\0');
    // Group 1 would take word 9 and group 2 word 187, which the vocabulary lacks; the message says
    // row 188 because of the id + 1 rule.
    image.replace(0, 2, bytes({0, 9}));
    image.replace(8, 2, bytes({0, 187}));
    const QStringList before = messageWordsOf(dm.CDSet_Group, 1);
    try {
        read(23, image);
        FAIL() << "there is no word 187";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 23 (Configuration: Message Group part): CDSet_Group, "
                                 "row 2, field _Msg1: CDSet_Messaggi has no row 188 (it has 187)"));
    }
    // Group 1 still has its old words, so nothing was stored before the failing lookup.
    EXPECT_EQ(messageWordsOf(dm.CDSet_Group, 1), before);
}

// ---- part 22 -----------------------------------------------------------------------------------

TEST_F(PartitionPartsTest, AGroupHoldsThePartialsOfItsNestedRowsWhateverTheirFlags)
{
    // Group 2 loses partials 2 and 4 but keeps partial 1 although it is disabled, giving 0x05.
    // Group 4 has no rows left and gives 0.
    dm.CDSet_Group.setRecNo(2);
    dm.CDSet_Partial.setRecNo(2);
    dm.CDSet_Partial.deleteRecord(); // partial 2
    dm.CDSet_Partial.setRecNo(3);
    dm.CDSet_Partial.deleteRecord(); // partial 4
    setAt(dm.CDSet_Partial, 1, "_Enable", false);
    dm.CDSet_Group.setRecNo(4);
    while (!dm.CDSet_Partial.isEmpty())
        dm.CDSet_Partial.deleteRecord();
    EXPECT_EQ(written(22), bytes({0x0F, 0x05, 0x0F, 0x00}));
}

// Every group's rows are made again from the byte alone: the partials it held before go, and
// each new row takes its number and name from the partial.
TEST_F(PartitionPartsTest, ReadingRebuildsEveryGroupsRowsFromItsByte)
{
    // Partial 3 gets a name to show that the rebuilt nested rows copy it.
    setAt(dm.CDSet_Parziali, 3, "_Nome", QStringLiteral("MAGAZZINO"));
    dm.CDSet_Group.setRecNo(3);
    read(22, bytes({0x02, 0x00, 0x0C, 0xF1})); // bits 4 to 7 are no partials on a Tarn
    // 0x02 is partial 2, 0x0C is partials 3 and 4, and 0xF1 is partial 1.
    const std::vector<std::vector<int>> expected = {{2}, {}, {3, 4}, {1}};
    for (int group = 1; group <= Groups; ++group)
        EXPECT_EQ(partialsOfGroup(group), expected[group - 1]) << group;
    dm.CDSet_Group.setRecNo(3);
    EXPECT_EQ(valueAt(dm.CDSet_Partial, 1, "_Nome").toString(), QStringLiteral("MAGAZZINO"));
    EXPECT_EQ(valueAt(dm.CDSet_Partial, 2, "_Nome").toString(),
              valueAt(dm.CDSet_Parziali, 4, "_Nome").toString());
    EXPECT_FALSE(valueAt(dm.CDSet_Partial, 1, "_Enable").toBool()) << "no other field is set";

    // An all-zero image empties every group.
    read(22, bytes({0x00, 0x00, 0x00, 0x00}));
    for (int group = 1; group <= Groups; ++group)
        EXPECT_TRUE(partialsOfGroup(group).empty()) << group;
}

TEST_F(PartitionPartsTest, EightPartialsPerGroupOnlyOnTheLargestModel)
{
    for (const ModelIndex model : {Feld, Gorm}) {
        dm.AddDataSet(model);
        // A Gorm reads all eight bits, so 0x81 is partials 1 and 8 and 0x10 is partial 5. A Feld
        // uses bits 0 to 3 only.
        read(22, bytes({0xFF, 0x81, 0x00, 0x10}));
        const std::vector<std::vector<int>> expected =
            model == Gorm ? std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7, 8}, {1, 8}, {}, {5}}
                          : std::vector<std::vector<int>>{{1, 2, 3, 4}, {1}, {}, {}};
        for (int group = 1; group <= Groups; ++group)
            EXPECT_EQ(partialsOfGroup(group), expected[group - 1]) << model << " " << group;
    }
}

// A partial the installation lacks is refused before any group loses its rows.
TEST_F(PartitionPartsTest, APartialTheInstallationLacksChangesNoGroup)
{
    dm.AddDataSet(Gorm);
    // With partials 7 and 8 deleted the Gorm has six, while group 2's 0x40 asks for partial 7.
    for (int row = 8; row >= 7; --row) {
        dm.CDSet_Parziali.setRecNo(row);
        dm.CDSet_Parziali.deleteRecord();
    }
    try {
        read(22, bytes({0x01, 0x40, 0x00, 0x00}));
        FAIL() << "partial 7 was read";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 22 (Configuration: Partial link part): CDSet_Group, row 2, "
                                 "field _Parzial: partial 7 does not exist (there are 6)"));
    }
    // Every group still has the eight partials a new Gorm gives it.
    for (int group = 1; group <= Groups; ++group)
        EXPECT_EQ(partialsOfGroup(group).size(), 8u) << group;
}

// ---- every model, both ways -------------------------------------------------------------------

// Written, read into a second installation of the same model and written again: the same blocks,
// and the rows the first one had.
TEST_F(PartitionPartsTest, EachPartReadsBackWhatItWroteOnEveryModel)
{
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        SCOPED_TRACE(model);
        dm.AddDataSet(model);
        const int partials = dm.CDSet_Parziali.recordCount();
        for (int row = 1; row <= partials; ++row) {
            // Partial n gets exit time 10 * n + 5 (15, 25, and so on) and word 20 + n; group g
            // takes word 100 + g.
            setAt(dm.CDSet_Parziali, row, "_TempoUscita", 10 * row + 5);
            setAt(dm.CDSet_Parziali, row, "_IMsg1", 20 + row);
        }
        for (int group = 1; group <= Groups; ++group) {
            setAt(dm.CDSet_Group, group, "_IMsg1", 100 + group);
            dm.CDSet_Group.setRecNo(group);
            // Nested rows are deleted where (row + group) % 3 == 0. The loop walks down so a
            // deletion does not shift rows still to visit.
            for (int row = dm.CDSet_Partial.recordCount(); row >= 1; --row)
                if ((row + group) % 3 == 0) {
                    dm.CDSet_Partial.setRecNo(row);
                    dm.CDSet_Partial.deleteRecord();
                }
        }
        const std::vector<int> parts = {20, 21, 22, 23};
        std::vector<QByteArray> images;
        std::vector<std::vector<int>> groups;
        for (const int part : parts)
            images.push_back(written(part));
        for (int group = 1; group <= Groups; ++group)
            groups.push_back(partialsOfGroup(group));

        // A fresh installation of the same model, filled only by the reads.
        dm.AddDataSet(model);
        for (std::size_t i = 0; i < parts.size(); ++i)
            read(parts[i], images[i], int(images[i].size()));
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(written(parts[i]), images[i]) << "part " << parts[i];
        for (int group = 1; group <= Groups; ++group)
            EXPECT_EQ(partialsOfGroup(group), groups[group - 1]) << group;
        for (int row = 1; row <= partials; ++row)
            EXPECT_EQ(valueAt(dm.CDSet_Parziali, row, "_Msg1").toString(),
                      vocabularyWord(20 + row));
    }
}

} // namespace

} // namespace kvr::test
