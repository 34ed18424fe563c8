// The parts that carry a link as one bit per pair: the inputs (part 6) and the users (part 18)
// linked to each output, and the inputs of each partial (part 19). On a new "MODEL TARN V2"
// installation (5 outputs, 12 inputs, 32 users, 4 partials each holding board inputs 1 to 4)
// unless a test says otherwise.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kvr::test {

namespace {

// Parts 6 and 18 span three 64-byte blocks, 192 bytes in all, which is 24 owner masks of 8 bytes
// each. Part 19 has a single block, which is 8 masks. Each 8-byte mask holds 64 bits, one for each
// member numbered 1 to 64.
constexpr int PartBlocks = 3; // parts 6 and 18; part 19 has one

// A link row as the catalogue holds it: the member's `_ID` and the name it keeps.
using Link = std::pair<int, QString>;

// Pairs each part with the table of its owners and the table of their link rows, and edits and
// reads those links the way the codec sees them.
class LinkMaskPartsTest : public CodecTest
{
protected:
    // The links table is used here as showing only the links of the owner row the owners table
    // currently stands on, so selecting an owner row comes before any read or edit of links.
    struct Owner
    {
        Table& owners;
        Table& links;
    };

    Owner inputsOfOutputs() { return {dm.CDSet_Uscite, dm.CDSet_InLink}; }
    Owner usersOfOutputs() { return {dm.CDSet_Uscite, dm.CDSet_UserLink}; }
    Owner inputsOfPartials() { return {dm.CDSet_Parziali, dm.CDSet_Zone}; }
    Owner ownerOf(int part)
    {
        // Part 6 gives outputs linked to inputs and part 18 gives outputs linked to users. Any
        // other part number falls through to the partials and their inputs, which is what part 19
        // needs.
        return part == 6 ? inputsOfOutputs() : part == 18 ? usersOfOutputs() : inputsOfPartials();
    }
    // Part 19 is read and written as one block, the others as three.
    static int blocksOf(int part) { return part == 19 ? 1 : PartBlocks; }

    // The link rows of the owner on `row`, in their order.
    static std::vector<Link> linksOf(Owner owner, int row)
    {
        // Selecting the owner row leaves the owners table on that row; tests that check the cursor
        // move it elsewhere afterwards.
        owner.owners.setRecNo(row);
        std::vector<Link> found;
        // Link rows are numbered from 1, so every row of the owner is visited in the table's
        // order.
        for (int position = 1; position <= owner.links.recordCount(); ++position)
            found.emplace_back(valueAt(owner.links, position, "_ID").toInt(),
                               valueAt(owner.links, position, "_Nome").toString());
        return found;
    }
    // Keeps only the member numbers of the owner's links, so tests can compare links without their
    // names.
    static std::vector<int> memberIdsOf(Owner owner, int row)
    {
        std::vector<int> ids;
        for (const Link& link : linksOf(owner, row))
            ids.push_back(link.first);
        return ids;
    }

    // Gives the owner on `row` exactly the links to `members`, as a user's edits do.
    static void link(Owner owner, int row, const std::vector<int>& members, bool flag = true)
    {
        owner.owners.setRecNo(row);
        // Deleting every existing link first makes the result exactly `members`, so an empty list
        // unlinks the owner.
        while (!owner.links.isEmpty())
            owner.links.deleteRecord();
        // The two link tables name their flag field differently, so the field is picked by
        // whichever one the table has.
        const QString flagField = owner.links.findField(u"_Enable") ? QStringLiteral("_Enable")
                                                                    : QStringLiteral("_Enabled");
        for (const int member : members) {
            // An ASSERT inside this void helper only returns from the helper on failure; the
            // calling test goes on with the links half built.
            ASSERT_TRUE(owner.links.append());
            owner.links.fieldByName(u"_ID").setValue(member);
            owner.links.fieldByName(u"_Nome").setValue(QStringLiteral("linked %1").arg(member));
            owner.links.fieldByName(flagField).setValue(flag);
            owner.links.post();
        }
    }

    // Both name helpers return the name the catalogue holds on a given row, which is what a read
    // link row is expected to carry.
    QString inputName(int row) const { return valueAt(dm.CDSet_Ingressi, row, "_Nome").toString(); }
    QString userName(int row) const { return valueAt(dm.CDSet_Utenti, row, "_Nome").toString(); }
};

// ---- a new installation -----------------------------------------------------------------------

TEST_F(LinkMaskPartsTest, ANewInstallationLinksNothingToOutputsAndItsBoardInputsToEachPartial)
{
    // Parts 6 and 18 are all zero. In part 19 each of the four partials' masks starts with 0x0F,
    // the bits of inputs 1 to 4, and the four missing partials leave 32 zero bytes.
    EXPECT_EQ(writtenPart(6, PartBlocks), filled({{192, 0}}));
    EXPECT_EQ(writtenPart(18, PartBlocks), filled({{192, 0}}));
    EXPECT_EQ(
        written(19),
        filled(
            {{1, 0x0F}, {7, 0}, {1, 0x0F}, {7, 0}, {1, 0x0F}, {7, 0}, {1, 0x0F}, {7, 0}, {32, 0}}));
}

// ---- writing -----------------------------------------------------------------------------------

TEST_F(LinkMaskPartsTest, EachLinkSetsTheBitOfItsMemberInItsOwnersMask)
{
    // Member m sets bit (m − 1) % 8 of byte (m − 1) / 8 of the owner's mask. For example, 64 gives
    // byte 7 bit 7 (0x80), 9 gives byte 1 bit 0 (0x01), and 33 gives byte 4 bit 0.
    const struct
    {
        int part;
        int ownerRow;
        std::vector<int> members;
        // The expected 8 bytes are compared with the whole written part at the owner's offset, not
        // only with block 0.
        QByteArray block0; // the owner's mask at 8 × (its row - 1)
    } cases[] = {
        // output 1 linked to inputs 1 and 10
        {6, 1, {1, 10}, bytes({0x01, 0x02, 0, 0, 0, 0, 0, 0})},
        {6, 3, {64, 8, 9, 33}, bytes({0x80, 0x01, 0, 0, 0x01, 0, 0, 0x80})},
        // a member number outside 1 to 64 has no bit
        {6, 2, {0, 65, 2, 200}, bytes({0x02, 0, 0, 0, 0, 0, 0, 0})},
        {18, 5, {32, 1, 17}, bytes({0x01, 0, 0x01, 0x80, 0, 0, 0, 0})},
        {19, 4, {12, 3}, bytes({0x04, 0x08, 0, 0, 0, 0, 0, 0})},
        {19, 1, {}, bytes({0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        const Owner owner = ownerOf(c.part);
        // The mask comes out the same whether the link's flag is on or off, so the flag never
        // decides a bit.
        for (const bool flag : {true, false}) {
            link(owner, c.ownerRow, c.members, flag);
            // Moving the owner cursor away before writing shows that the write finds the owner's
            // row by itself and puts the cursor back afterwards.
            owner.owners.setRecNo(2);
            const QByteArray block = written(c.part);
            EXPECT_EQ(block.mid(8 * (c.ownerRow - 1), 8), c.block0)
                << "part " << c.part << " row " << c.ownerRow << " flag " << flag;
            EXPECT_EQ(owner.owners.recNo(), 2);
        }
        // Unlinks the row once its case is done, so no later case on the same part meets links it
        // did not set.
        link(owner, c.ownerRow, {});
    }
}

TEST_F(LinkMaskPartsTest, OutputOneLinkedToInputsOneAndTenSendsOneAndTwo)
{
    // Input 10 is bit 9, which is bit 1 of byte 1, hence 0x02. Part 18 shows that input links
    // never reach the users' part.
    link(inputsOfOutputs(), 1, {1, 10});
    EXPECT_EQ(writtenPart(6, PartBlocks), bytes({0x01, 0x02}) + filled({{190, 0}}));
    EXPECT_EQ(writtenPart(18, PartBlocks), filled({{192, 0}}));
}

TEST_F(LinkMaskPartsTest, AModelWithFourPartialsLeavesTheLastFourMasksZero)
{
    // Input 64 is written even though this model has only 12 inputs. A write does not check
    // members against the model, while a read does, as the full-mask test shows.
    for (int row = 1; row <= 4; ++row)
        link(inputsOfPartials(), row, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 64});
    const QByteArray mask = bytes({0xFF, 0x0F, 0, 0, 0, 0, 0, char(0x80)});
    EXPECT_EQ(written(19), mask + mask + mask + mask + filled({{32, 0}}));
}

// ---- reading -----------------------------------------------------------------------------------

TEST_F(LinkMaskPartsTest, ReadingRebuildsEveryOwnersLinksInMemberOrderWithTheMembersNames)
{
    // Renaming user 17 shows that a read link takes its name from the member's row as it stands
    // now.
    setAt(dm.CDSet_Utenti, 17, "_Nome", QStringLiteral("MARIO"));
    // These links exist before the read, and the read is expected to replace all of them.
    link(inputsOfOutputs(), 1, {5, 6});
    link(inputsOfOutputs(), 2, {7});
    link(usersOfOutputs(), 4, {1});
    // The cursors are parked away from where the read leaves them, so the test can show which
    // tables get their cursor back.
    dm.CDSet_Uscite.setRecNo(3);
    dm.CDSet_Ingressi.setRecNo(5);
    dm.CDSet_Utenti.setRecNo(5);

    // Output 1: inputs 10 and 1; output 2: nothing, so its link goes; output 3: input 20, which
    // a model with 12 inputs does not have.
    QByteArray inputs(192, 0);
    inputs[0] = 0x01;
    inputs[1] = 0x02;
    // Byte 16 starts output 3's mask, and byte 2 bit 3 is input 8 × 2 + 3 + 1 = 20. That input is
    // beyond this model's 12, so no link is made for it.
    inputs[16 + 2] = 0x08;
    read(6, inputs);
    EXPECT_EQ(dm.CDSet_Uscite.recNo(), 3);
    EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 5);
    EXPECT_EQ(linksOf(inputsOfOutputs(), 1),
              (std::vector<Link>{{1, inputName(1)}, {10, inputName(10)}}));
    // Output 2's link to input 7 goes because its mask is now zero, and output 3 gets nothing
    // because input 20 does not exist.
    for (const int row : {2, 3, 4, 5})
        EXPECT_TRUE(linksOf(inputsOfOutputs(), row).empty()) << row;

    // Output 5: users 32 and 17; output 4 loses user 1.
    QByteArray users(192, 0);
    // Byte 32 starts output 5's mask. Byte 2 bit 0 is user 17 and byte 3 bit 7 is user 32, and the
    // links come back ordered by member number.
    users[32 + 2] = 0x01;
    users[32 + 3] = char(0x80);
    read(18, users);
    EXPECT_EQ(linksOf(usersOfOutputs(), 5),
              (std::vector<Link>{{17, QStringLiteral("MARIO")}, {32, userName(32)}}));
    EXPECT_TRUE(linksOf(usersOfOutputs(), 4).empty());
    // Unlike the outputs and the inputs, the users table is not put back; it is left on the last
    // user the read visited.
    EXPECT_EQ(dm.CDSet_Utenti.recNo(), 32); // the last user the read visited
}

TEST_F(LinkMaskPartsTest, AReadLinkRowKeepsItsFlagUnset)
{
    // Rows made by a read have `_Enable` off, unlike the rows the `link` helper makes with its
    // default flag.
    read(6, bytes({0x01}) + filled({{191, 0}}));
    dm.CDSet_Uscite.setRecNo(1);
    ASSERT_EQ(dm.CDSet_InLink.recordCount(), 1);
    EXPECT_FALSE(dm.CDSet_InLink.fieldByName(u"_Enable").asBoolean());
}

TEST_F(LinkMaskPartsTest, AFullMaskLinksEveryInputTheModelHasAndNoMore)
{
    dm.CDSet_Uscite.setRecNo(4);
    dm.CDSet_Ingressi.setRecNo(2);
    // Every one of the 24 masks has all 64 bits set, but output 4 gets only 12 links, one for each
    // input the model has.
    read(6, filled({{192, char(0xFF)}}));
    EXPECT_EQ(dm.CDSet_Uscite.recNo(), 4);
    EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 2);
    EXPECT_FALSE(dm.CDSet_InLink.isEditing());
    EXPECT_EQ(dm.CDSet_InLink.recordCount(), 12); // every input the model has, no more
}

TEST_F(LinkMaskPartsTest, APartialsZoneNamesTheInputWithItsFirstFourWords)
{
    // Words 2 to 4 are emptied while word 5 is filled, which shows that only the first four words
    // make up a zone's name, empty ones included.
    setAt(dm.CDSet_Ingressi, 3, "_Nome", QStringLiteral("INGRESSO"));
    setAt(dm.CDSet_Ingressi, 3, "_Msg1", QStringLiteral("PORTA"));
    for (const char* word : {"_Msg2", "_Msg3", "_Msg4"})
        setAt(dm.CDSet_Ingressi, 3, word, QString());
    setAt(dm.CDSet_Ingressi, 3, "_Msg5", QStringLiteral("FINESTRA"));
    // Input 1 is left as the new installation holds it; the expected name shows its name "ZONA 1"
    // followed by four copies of its first word.
    const QString firstWord = valueAt(dm.CDSet_Ingressi, 1, "_Msg1").toString();
    dm.CDSet_Ingressi.setRecNo(7);

    // Partial 2: inputs 1 and 3; partials 5 to 8 are not there to be read.
    QByteArray image(64, 0);
    // Byte 8 starts partial 2's mask, and 0x05 sets bits 0 and 2, which are inputs 1 and 3.
    image[8] = 0x05;
    // Bytes 32 to 63 are the masks of partials 5 to 8. With only four partials present they are
    // ignored, and no partial rows are added.
    image.replace(32, 32, QByteArray(32, char(0xFF)));
    read(19, image);
    EXPECT_EQ(linksOf(inputsOfPartials(), 2),
              (std::vector<Link>{
                  {1, QStringLiteral("ZONA 1 %1 %1 %1 %1").arg(firstWord)},
                  {3, QStringLiteral("INGRESSO PORTA   ")},
              }));
    // Partials 1, 3 and 4 lose the board inputs 1 to 4 they started with, because their masks are
    // zero.
    for (const int row : {1, 3, 4})
        EXPECT_TRUE(linksOf(inputsOfPartials(), row).empty()) << row;
    EXPECT_EQ(dm.CDSet_Parziali.recordCount(), 4);
    EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 3); // the last input the read visited
}

TEST_F(LinkMaskPartsTest, APartThatFailsBeforeItsLastBlockLeavesEveryLink)
{
    link(inputsOfOutputs(), 1, {2});
    // Blocks 0 and 1 arrive as zeros, and block 0 holds output 1's mask, yet the link to input 2
    // survives. Links change only once the last block of the part has arrived.
    panel.queueReply(QByteArray(64, '\0'));
    panel.queueReply(QByteArray(64, '\0'));
    panel.queueFailure(ExchangeResult::NoValidReply);
    for (int block = 0; block < 2; ++block)
        ASSERT_EQ(codec->TransferPart(6, block, 0), ExchangeResult::Done);
    EXPECT_EQ(codec->TransferPart(6, 2, 0), ExchangeResult::NoValidReply);
    EXPECT_EQ(memberIdsOf(inputsOfOutputs(), 1), std::vector<int>{2});
}

// ---- outputs placed by their numbers ----------------------------------------------------------

// A "MODEL GORM V2" installation with output expansions 1 and 3 on: outputs 1 to 8 on rows 1 to
// 8, outputs 12 to 14 on rows 9 to 11.
class LinkedOutputNumbersTest : public LinkMaskPartsTest
{
protected:
    void SetUp() override
    {
        LinkMaskPartsTest::SetUp();
        // GORM with output expansions 1 and 3 numbers its outputs by slot, so rows 9 to 11 carry
        // output numbers 12 to 14.
        addGorm();
    }

    void addGorm()
    {
        dm.AddDataSet(Gorm);
        for (const int expansion : {1, 3})
            setAt(dm.CDSet_ExpUscite, expansion, "_Enable", true);
        ASSERT_EQ(valueAt(dm.CDSet_Uscite, 9, "_ID").toInt(), 12);
        ASSERT_EQ(valueAt(dm.CDSet_Uscite, 11, "_ID").toInt(), 14);
    }
};

TEST_F(LinkedOutputNumbersTest, AnOutputHasTheMaskOfItsNumberNotOfItsRow)
{
    link(inputsOfOutputs(), 9, {3});
    link(usersOfOutputs(), 11, {64});
    // Output 12 in block 1 at 8 × 3; output 14 in block 1 at 8 × 5.
    EXPECT_EQ(writtenPart(6, PartBlocks), filled({{64 + 24, 0}, {1, 0x04}, {103, 0}}));
    EXPECT_EQ(writtenPart(18, PartBlocks), filled({{64 + 47, 0}, {1, char(0x80)}, {80, 0}}));

    // The links are cleared first, so the read alone must put each link back on the row that
    // carries its output number.
    link(inputsOfOutputs(), 9, {});
    link(usersOfOutputs(), 11, {});
    read(6, filled({{64 + 24, 0}, {1, 0x04}, {103, 0}}));
    read(18, filled({{64 + 47, 0}, {1, char(0x80)}, {80, 0}}));
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(memberIdsOf(inputsOfOutputs(), row),
                  row == 9 ? std::vector<int>{3} : std::vector<int>{})
            << row;
        EXPECT_EQ(memberIdsOf(usersOfOutputs(), row),
                  row == 11 ? std::vector<int>{64} : std::vector<int>{})
            << row;
    }
}

TEST_F(LinkedOutputNumbersTest, AnOwnerWithoutASlotIsRefusedBeforeTheFirstFrameAndOnReading)
{
    // Output numbers outside 1 to 24 and partial numbers outside 1 to 8 have no mask slot. Both
    // the write check and a read refuse them with the same message naming the owner's row.
    const struct
    {
        int part;
        Table& owners;
        int row;
        int number;
        const char* message;
    } cases[] = {
        {6, dm.CDSet_Uscite, 11, 25,
         "Part 6 (Configuration: Outputs linked part): CDSet_Uscite, row 11, field _ID: output 25 "
         "has no slot (outputs are 1 to 24)"},
        {18, dm.CDSet_Uscite, 1, 0,
         "Part 18 (Configuration: Outputs User Link part): CDSet_Uscite, row 1, field _ID: output "
         "0 has no slot (outputs are 1 to 24)"},
        {19, dm.CDSet_Parziali, 8, 9,
         "Part 19 (Configuration: Outputs Zone Link part): CDSet_Parziali, row 8, field _ID: "
         "partial 9 has no slot (partials are 1 to 8)"},
    };
    // These links sit on rows whose numbers are valid; the refused read must leave them in place.
    link(inputsOfOutputs(), 2, {4});
    link(inputsOfPartials(), 2, {4});
    for (const auto& c : cases) {
        const int before = valueAt(c.owners, c.row, "_ID").toInt();
        setAt(c.owners, c.row, "_ID", c.number);
        // The cursor is moved off the offending row to show that the refusal still names that row
        // and puts the cursor back on row 3.
        c.owners.setRecNo(3);
        try {
            codec->checkBeforeWrite(c.part);
            ADD_FAILURE() << "part " << c.part << " was not refused";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(c.owners.recNo(), 3);
        try {
            // An all-zero image of the part's full size is passed, so the only thing that can
            // refuse it is the owner's number.
            read(c.part, QByteArray(64 * blocksOf(c.part), '\0'));
            ADD_FAILURE() << "part " << c.part << " was read";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(memberIdsOf(inputsOfOutputs(), 2), std::vector<int>{4});
        EXPECT_EQ(memberIdsOf(inputsOfPartials(), 2), std::vector<int>{4});
        // Restores the owner's number so the next case meets a single offending row.
        setAt(c.owners, c.row, "_ID", before);
    }
}

// ---- partials placed in the order of their range ----------------------------------------------

TEST_F(LinkMaskPartsTest, PartialsAreWrittenInTheSlotsOfTheirRangeInOrder)
{
    // Row 4 renumbered 7 is still the fourth partial when they are ordered by number. Its mask
    // therefore lands at offset 24, slot 4, rather than at a slot picked by its number, and slots
    // 5 to 8 stay zero.
    setAt(dm.CDSet_Parziali, 4, "_ID", 7);
    link(inputsOfPartials(), 4, {2});
    EXPECT_EQ(written(19).mid(24, 40), bytes({0x02}) + filled({{39, 0}}));
}

TEST_F(LinkMaskPartsTest, MoreThanEightPartialsInTheRangeAreRefusedBeforeTheFirstFrame)
{
    // Five more partials make nine numbered 1 to 8, with 3 appearing twice. The refusal names row
    // 9, where the count first passes eight.
    for (const int id : {5, 6, 7, 8, 3})
        appendRow(dm.CDSet_Parziali, {{"_ID", id}, {"_Nome", QStringLiteral("P")}});
    ASSERT_EQ(dm.CDSet_Parziali.recordCount(), 9);
    try {
        codec->checkBeforeWrite(19);
        FAIL() << "nine partials were written";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 19 (Configuration: Outputs Zone Link part): "
                                 "CDSet_Parziali, row 9, field _ID: more than 8 partials have a "
                                 "number from 1 to 8"));
    }
}

// ---- write, read, write -------------------------------------------------------------------------

// Every owner linked to members of its own, written, read into a second installation of the same
// model and written again: the same links and the same blocks.
TEST_F(LinkMaskPartsTest, EachModelReadsBackWhatItWroteAndWritesItAgain)
{
    struct Case
    {
        ModelIndex model;
        const char* name;
        // The number of the output expansion switched on, 0 meaning none.
        int outputExpansion; // 0: none on
    };
    const Case cases[] = {{Tarn, "TARN", 0}, {Feld, "FELD", 1}, {Gorm, "GORM", 3}};
    const int parts[] = {6, 18, 19};
    for (const Case& c : cases) {
        // Each call lays a fresh installation of the case's model, once for writing and again for
        // reading back.
        const auto install = [&] {
            dm.AddDataSet(c.model);
            if (c.outputExpansion > 0)
                setAt(dm.CDSet_ExpUscite, c.outputExpansion, "_Enable", true);
        };
        const auto member = [&](int part) -> Table& {
            return part == 18 ? dm.CDSet_Utenti : dm.CDSet_Ingressi;
        };
        install();
        std::vector<QByteArray> images;
        std::vector<std::vector<std::vector<int>>> links;
        for (const int part : parts) {
            const Owner o = ownerOf(part);
            const int members = member(part).recordCount();
            std::vector<std::vector<int>> partLinks;
            for (int row = 1; row <= o.owners.recordCount(); ++row) {
                const int id = valueAt(o.owners, row, "_ID").toInt();
                // For example, on TARN (12 inputs) output 5 gets {5, 15 % 12 + 1, 12}, which is
                // {4, 5, 12}. Sorting and then removing duplicates keeps the list in member order
                // with no repeats, which is how a read returns it.
                std::vector<int> ids = {id, 3 * id % members + 1, members};
                std::sort(ids.begin(), ids.end());
                ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
                link(o, row, ids);
                partLinks.push_back(ids);
            }
            links.push_back(partLinks);
            // The image is captured right after linking this part, and it is both what the second
            // installation reads and what it must write again.
            images.push_back(writtenPart(part, blocksOf(part)));
        }

        install();
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            const int part = parts[i];
            read(part, images[i]);
            const Owner o = ownerOf(part);
            // The second installation must have as many owners as the first, so that the rows line
            // up with the saved links.
            ASSERT_EQ(o.owners.recordCount(), int(links[i].size())) << c.name;
            for (int row = 1; row <= o.owners.recordCount(); ++row)
                EXPECT_EQ(memberIdsOf(o, row), links[i][row - 1])
                    << c.name << " part " << part << " row " << row;
            // Writing after the read must reproduce the first image byte for byte.
            EXPECT_EQ(writtenPart(part, blocksOf(part)), images[i]) << c.name << " part " << part;
        }
    }
}

} // namespace

} // namespace kvr::test
