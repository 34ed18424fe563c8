// The users' names, partials, groups and privileges: rows to the exact bytes of each block and
// back, on new installations of each model.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr::test {

namespace {

// Users on a new Tarn installation; the fixture expects this many rows to be restored after each
// write.
constexpr int TarnUsers = 32;
// Part 24 spans 16 blocks of 64 bytes, with four 16-byte names in each block, giving room for 64
// users.
constexpr int NameBlocks = 16;

class UserPartsTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_Utenti; }
    int newInstallationRows() const override { return TarnUsers; }

    // Writes every block of part 24 and joins them into one 1024-byte image.
    QByteArray names() { return writtenPart(24, NameBlocks); }
};

QByteArray nameSlot(const QByteArray& name)
{
    // Pads a name to its 16-byte slot with zero bytes; the name must be at most 16 bytes.
    return name + QByteArray(16 - name.size(), '\0');
}

TEST_F(UserPartsTest, ANewTarnInstallationWritesItsUsers)
{
    // Block 0 holds the first four users' default names.
    EXPECT_EQ(written(24, 0), nameSlot("UTENTE Nr1") + nameSlot("UTENTE Nr2") +
                                  nameSlot("UTENTE Nr3") + nameSlot("UTENTE Nr4"));
    // the master user: partials 1 to 4, groups 1 to 4, "Master"
    EXPECT_EQ(written(25), filled({{1, 0x0F}, {63, 0}}));
    // Part 26 packs groups in the same layout: one byte per user across 64 bytes, with only the
    // master set to 0x0F.
    EXPECT_EQ(written(26), filled({{1, 0x0F}, {63, 0}}));
    // Part 27 gives the master 0x4D, the 'M' letter of its privilege, and fills the other slots
    // with spaces, which read back as the not-configured privilege.
    EXPECT_EQ(written(27), filled({{1, 0x4D}, {63, 0x20}}));
    expectRowsRestored();
}

// ---- part 24 -----------------------------------------------------------------------------------

TEST_F(UserPartsTest, NamesFillSixteenBytesAndOnlyTheModelsUsersTravel)
{
    // A 16-character name fills its slot with no zero byte after it.
    setRow(6, "_Nome", QStringLiteral("ABCDEFGHIJKLMNOP"));
    // An empty name goes out as 16 zero bytes.
    setRow(7, "_Nome", QString());
    setRow(TarnUsers, "_Nome", QStringLiteral("ULTIMO"));
    const QByteArray image = names();
    ASSERT_EQ(image.size(), NameBlocks * 64);
    // Rows 6 and 7 sit side by side at offsets 80 and 96.
    EXPECT_EQ(image.mid(16 * 5, 32), QByteArray("ABCDEFGHIJKLMNOP") + QByteArray(16, '\0'));
    EXPECT_EQ(image.mid(16 * 31, 16), nameSlot("ULTIMO"));
    // Tarn's 32 names fill 512 bytes, which is the first 8 blocks.
    EXPECT_EQ(image.mid(8 * 64), QByteArray(8 * 64, '\0')) << "blocks 8 to 15 carry no users";
    expectRowsRestored();

    // Changing row 6 before the read proves that the read restores all 16 characters without a
    // terminator.
    setRow(6, "_Nome", QStringLiteral("X"));
    read(24, image);
    EXPECT_EQ(rowValue(6, "_Nome").toString(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(rowValue(7, "_Nome").toString(), QString());
    EXPECT_EQ(rowValue(TarnUsers, "_Nome").toString(), QStringLiteral("ULTIMO"));
    expectRowsRestored();
}

TEST_F(UserPartsTest, NamesAreReadOnlyOnceTheLastBlockHasArrived)
{
    QByteArray image(NameBlocks * 64, '\0');
    // Offset 16 is user 2's slot; every other slot is zero bytes.
    image.replace(16, 5, "NUOVO");
    // Direction 0 asks for a read; blocks 0 to 14 are each answered, yet the rows stay as they
    // were.
    for (int block = 0; block < NameBlocks - 1; ++block) {
        panel.queueReply(image.mid(64 * block, 64));
        ASSERT_EQ(codec->TransferPart(24, block, 0), ExchangeResult::Done);
    }
    EXPECT_EQ(rowValue(2, "_Nome").toString(), QStringLiteral("UTENTE Nr2"));
    panel.queueReply(image.mid(64 * (NameBlocks - 1)));
    ASSERT_EQ(codec->TransferPart(24, NameBlocks - 1, 0), ExchangeResult::Done);
    // The whole image is applied only with the last block, so user 1 is emptied by its zero slot
    // at the same moment.
    EXPECT_EQ(rowValue(2, "_Nome").toString(), QStringLiteral("NUOVO"));
    EXPECT_EQ(rowValue(1, "_Nome").toString(), QString());
}

// A name read runs the field's rule as an edit does: the outputs' user links take it.
TEST_F(UserPartsTest, AReadNameReachesTheOutputsUserLinks)
{
    dm.CDSet_Uscite.setRecNo(2);
    // A user link with _ID 3 under output 2 refers to user 3, whose slot starts at byte 32.
    ASSERT_TRUE(dm.CDSet_UserLink.append());
    dm.CDSet_UserLink.fieldByName(u"_ID").setValue(3);
    dm.CDSet_UserLink.post();
    QByteArray image = names();
    image.replace(16 * 2, 16, nameSlot("CUSTODE"));
    read(24, image);
    // Output 2 is selected again, as when the link was added, before the link is looked up.
    dm.CDSet_Uscite.setRecNo(2);
    ASSERT_TRUE(dm.CDSet_UserLink.locate(u"_ID", 3));
    EXPECT_EQ(dm.CDSet_UserLink.fieldByName(u"_Nome").asString(), QStringLiteral("CUSTODE"));
}

TEST_F(UserPartsTest, EveryBlockCarriesNamesOnTheLargestModel)
{
    // Gorm has 64 users, so the last slot, at byte 1008, falls in block 15.
    dm.AddDataSet(Gorm);
    ASSERT_EQ(dm.CDSet_Utenti.recordCount(), 64);
    const QByteArray image = names();
    EXPECT_EQ(image.mid(16 * 63, 16), nameSlot("UTENTE Nr64"));
}

// ---- parts 25 and 26 ---------------------------------------------------------------------------

TEST_F(UserPartsTest, PartialsAndGroupsAreOneBitEachInTheUsersByte)
{
    const struct
    {
        int part;
        const char* prefix;
        int flags;
    } cases[] = {{25, "_Pz", 8}, {26, "_Grp", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const auto field = [&](int flag) {
            return QStringLiteral("%1%2").arg(QString::fromLatin1(c.prefix)).arg(flag).toLatin1();
        };
        setRow(1, field(1).constData(), false);
        setRow(5, field(2).constData(), true);
        setRow(5, field(c.flags).constData(), true);
        setRow(5, "_Grp7", true); // never travels
        // The highest bit the part carries: 0x80 for partials, 0x08 for groups.
        const std::uint8_t top = std::uint8_t(1u << (c.flags - 1));
        // User 1 keeps flags 2 to 4 of its default 0x0F, which gives 0x0E under either mask. Users
        // 2 to 4 send zero. User 5 has flag 2 and the top flag, which gives 0x82 for partials and
        // 0x0A for groups.
        EXPECT_EQ(
            written(c.part),
            filled(
                {{1, char(0x0E & ((1 << c.flags) - 1))}, {3, 0}, {1, char(0x02 | top)}, {59, 0}}));

        // Sending 0xFF for user 3 turns on every flag the part carries, and the zero byte for user
        // 5 clears its flags.
        read(c.part, filled({{2, 0}, {1, char(0xFF)}, {61, 0}}));
        for (int flag = 1; flag <= c.flags; ++flag) {
            EXPECT_TRUE(rowValue(3, field(flag).constData()).toBool()) << flag;
            EXPECT_FALSE(rowValue(5, field(flag).constData()).toBool()) << flag;
        }
        EXPECT_TRUE(rowValue(5, "_Grp7").toBool()) << "groups 5 to 8 stay";
        expectRowsRestored();
    }
}

// ---- part 27 -----------------------------------------------------------------------------------

TEST_F(UserPartsTest, PrivilegesTravelAsTheirLetters)
{
    // Positions 0 to 7 of the privilege texts pair with the letters space, I, R, M, U, P, C and H.
    const QStringList& texts = UserPrivilegeTexts();
    const struct
    {
        QString text;
        char letter;
        QString readBack;
    } cases[] = {
        {texts.at(0), ' ', texts.at(0)},
        {texts.at(1), 'I', texts.at(1)},
        {texts.at(2), 'R', texts.at(2)},
        {texts.at(3), 'M', texts.at(3)},
        {texts.at(4), 'U', texts.at(4)},
        {texts.at(5), 'P', texts.at(5)},
        {texts.at(6), 'C', texts.at(6)},
        {texts.at(7), 'H', texts.at(7)},
        {texts.at(3).toUpper(), 'M', texts.at(3)},
        {QString(), ' ', texts.at(0)},
        {QStringLiteral("Amministratore"), ' ', texts.at(0)},
    };
    for (const auto& c : cases) {
        setRow(9, "_TipolUtenti", c.text);
        const QByteArray block = written(27);
        // Byte 8 of the block is user 9's letter.
        EXPECT_EQ(block.at(8), c.letter) << c.text.toStdString();
        // Resetting the row to another privilege before the read shows that the read set the
        // value.
        setRow(9, "_TipolUtenti", texts.at(6));
        read(27, block);
        EXPECT_EQ(rowValue(9, "_TipolUtenti").toString(), c.readBack) << c.text.toStdString();
        expectRowsRestored();
    }
}

TEST_F(UserPartsTest, ALetterThatIsNoPrivilegeReadsAsNotConfigured)
{
    // Row 2 starts from another privilege so that the zero byte is shown to overwrite it.
    setRow(2, "_TipolUtenti", UserPrivilegeTexts().at(4));
    read(27, filled({{1, 'X'}, {1, 0}, {62, 0}}));
    // Both 'X' and a zero byte read as the first privilege text.
    EXPECT_EQ(rowValue(1, "_TipolUtenti").toString(), UserPrivilegeTexts().at(0));
    EXPECT_EQ(rowValue(2, "_TipolUtenti").toString(), UserPrivilegeTexts().at(0));
}

// ---- every model, both ways -------------------------------------------------------------------

TEST_F(UserPartsTest, EachPartReadsBackWhatItWroteOnEveryModel)
{
    // Each part is paired with its block count.
    const std::vector<std::pair<int, int>> parts = {{24, NameBlocks}, {25, 1}, {26, 1}, {27, 1}};
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        SCOPED_TRACE(model);
        dm.AddDataSet(model);
        const int users = dm.CDSet_Utenti.recordCount();
        for (int row = 1; row <= users; ++row) {
            setRow(row, "_Nome", QStringLiteral("PERSONA %1").arg(row));
            setRow(row, "_TipolUtenti", UserPrivilegeTexts().at(row % 8));
            for (int flag = 1; flag <= 8; ++flag) {
                const QByteArray pz = QStringLiteral("_Pz%1").arg(flag).toLatin1();
                const QByteArray grp = QStringLiteral("_Grp%1").arg(flag).toLatin1();
                setRow(row, pz.constData(), (row >> (flag % 4)) % 2 == 1);
                setRow(row, grp.constData(), (row + flag) % 3 == 0);
            }
        }
        std::vector<QByteArray> images;
        for (const auto& [part, blocks] : parts)
            images.push_back(writtenPart(part, blocks));

        // A fresh installation of the same model replaces the edited rows, so the reads alone must
        // bring the values back.
        dm.AddDataSet(model);
        for (std::size_t i = 0; i < parts.size(); ++i)
            read(parts[i].first, images[i]);
        // Writing again after the reads must reproduce each part's image byte for byte.
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(writtenPart(parts[i].first, parts[i].second), images[i])
                << "part " << parts[i].first;
        EXPECT_EQ(rowValue(users, "_Nome").toString(), QStringLiteral("PERSONA %1").arg(users));
    }
}

} // namespace

} // namespace kvr::test
