// The users' codes with the installer's and the reset code: rows to the exact bytes of the
// eleven blocks and back, with six-digit and four-digit codes, on new installations of each model.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

constexpr int UserCodes = 28;
constexpr int CodeBlocks = 11;
constexpr int CodeBlockSize = 36;

// A block: `users` (their slots, "-" after them up to byte 24), then the two panel codes, or
// "-" up to the end when there are none.
QByteArray codeBlock(const QByteArray& users, const QByteArray& panelCodes = {})
{
    const int usersEnd = panelCodes.isEmpty() ? CodeBlockSize : 24;
    return users + QByteArray(usersEnd - users.size(), '-') + panelCodes;
}

QByteArray sixDigitCodes()
{
    return "473618250837";
}

class UserCodePartTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_Utenti; }
    int newInstallationRows() const override { return 32; }

    void SetUp() override
    {
        RowsCodecTest::SetUp();
        // Codes come in during a transfer, when the users' code warnings stay silent.
        dm.setTransferState(&state);
        state.TransferActive = true;
    }

    QByteArray image() { return writtenPart(UserCodes, CodeBlocks); }
    void readImage(const QByteArray& bytes) { read(UserCodes, bytes, CodeBlockSize); }

    void setInstallation(const char* field, const QVariant& value)
    {
        setAt(dm.CDSet_Kelvaro, dm.CDSet_Kelvaro.recNo(), field, value);
    }
    QString installationText(const char* field) const
    {
        return dm.CDSet_Kelvaro.fieldByName(QString::fromLatin1(field)).asString();
    }
    void setCodeLength(int spare2) { setAt(dm.CDSet_ParVari, 1, "_Spare2", spare2); }
    int codeLength() const { return valueAt(dm.CDSet_ParVari, 1, "_Spare2").toInt(); }

    // Four-digit codes, with an installer's and a reset code of four digits.
    void useShortCodes()
    {
        setCodeLength(1);
        setInstallation("_PswInstallatore", QStringLiteral("7061"));
        setInstallation("_PswReset", QStringLiteral("1234"));
    }
};

TEST_F(UserCodePartTest, ANewInstallationSendsTheMasterCodeAndThePanelCodes)
{
    // 32 users: users 31 and 32 and two empty slots in block 5, then the panel codes in every
    // block from there on.
    QByteArray tarn = codeBlock("690425");
    for (int block = 1; block < 5; ++block)
        tarn += codeBlock({});
    for (int block = 5; block < CodeBlocks; ++block)
        tarn += codeBlock({}, sixDigitCodes());
    EXPECT_EQ(image(), tarn);
    expectRowsRestored();

    dm.AddDataSet(Feld);
    EXPECT_EQ(image(), tarn);

    // 64 users: the codes only after users 61 to 64 in the last block.
    dm.AddDataSet(Gorm);
    QByteArray gorm = codeBlock("690425");
    for (int block = 1; block < CodeBlocks - 1; ++block)
        gorm += codeBlock({});
    gorm += codeBlock({}, sixDigitCodes());
    EXPECT_EQ(image(), gorm);
}

TEST_F(UserCodePartTest, WithFourDigitCodesTheFifthAndSixthBytesOfACodeAreZeroBytes)
{
    useShortCodes();
    setRow(3, "_Codice", QString());
    setRow(4, "_Codice", QStringLiteral("12"));
    setRow(5, "_Codice", QStringLiteral("5555"));
    setRow(32, "_Codice", QStringLiteral("987654"));
    const QByteArray sent = image();
    const QByteArray zeros(2, '\0');
    EXPECT_EQ(sent.left(CodeBlockSize), QByteArray("6904") + zeros + "----" + zeros + "------" +
                                            "12--" + zeros + "5555" + zeros + "----" + zeros);
    EXPECT_EQ(sent.mid(5 * CodeBlockSize, CodeBlockSize), QByteArray("----") + zeros + "9876" +
                                                              zeros + QByteArray(12, '-') + "7061" +
                                                              zeros + "1234" + zeros);
    expectRowsRestored();

    // A code typed with four digits comes back from the panel as those digits, not as no code.
    dm.AddDataSet(Tarn);
    readImage(sent);
    EXPECT_EQ(rowValue(5, "_Codice").toString(), QStringLiteral("5555  "));
}

// Another code than the catalogue's would lock the installer out with a code nobody was told:
// a panel code of the wrong length stops the write before its first block, and nothing in the
// catalogue changes.
TEST_F(UserCodePartTest, APanelCodeOfTheWrongLengthIsRefusedBeforeTheFirstBlock)
{
    const struct
    {
        int spare2;
        const char* installer;
        const char* reset;
        const char* refused;
        int length;
        int wanted;
    } cases[] = {
        {1, "473618", "250837", "_PswInstallatore", 6, 4},
        {1, "7061", "250837", "_PswReset", 6, 4},
        {1, "7061", "", "_PswReset", 0, 4},
        {0, "7061", "2508", "_PswInstallatore", 4, 6},
        {0, "473618", "25083", "_PswReset", 5, 6},
        {2, "", "250837", "_PswInstallatore", 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installer) + " " + c.reset);
        setCodeLength(c.spare2);
        setInstallation("_PswInstallatore", QString::fromLatin1(c.installer));
        setInstallation("_PswReset", QString::fromLatin1(c.reset));
        const QString message =
            QStringLiteral("Part 28 (Configuration: User Code part): CDSet_Kelvaro, row %1, field "
                           "%2: the code has %3 characters where the installation's codes have %4")
                .arg(dm.CDSet_Kelvaro.recNo())
                .arg(QString::fromLatin1(c.refused))
                .arg(c.length)
                .arg(c.wanted);
        try {
            codec->checkBeforeWrite(UserCodes);
            ADD_FAILURE() << "the write was let through";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), message);
        }
        panel.requests.clear();
        for (const int block : {0, 5, 10}) {
            try {
                codec->TransferPart(UserCodes, block, 1);
                ADD_FAILURE() << "block " << block << " was sent";
            } catch (const CodecError& error) {
                EXPECT_EQ(error.message(), message);
            }
        }
        EXPECT_TRUE(panel.requests.isEmpty());
        EXPECT_EQ(installationText("_PswInstallatore"), QString::fromLatin1(c.installer));
        EXPECT_EQ(installationText("_PswReset"), QString::fromLatin1(c.reset));
        EXPECT_EQ(codeLength(), c.spare2);
        EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing());
        expectRowsRestored();
    }
}

TEST_F(UserCodePartTest, CodesOfTheRightLengthPassTheCheck)
{
    EXPECT_NO_THROW(codec->checkBeforeWrite(UserCodes));
    useShortCodes();
    EXPECT_NO_THROW(codec->checkBeforeWrite(UserCodes));
}

// ---- reading -----------------------------------------------------------------------------------

TEST_F(UserCodePartTest, AReceivedCodeKeepsItsDigitsAndAnyOtherByteEmptiesIt)
{
    const struct
    {
        QByteArray slot;
        const char* code;
    } cases[] = {
        {"123456", "123456"},
        {bytes({'1', '2', '3', '4', 0, 0}), "1234  "},
        {bytes({0, 0, 0, 0, 0, 0}), "      "},
        {"------", "------"},
        {"12a456", "------"},
        {bytes({'1', '2', '-', 0, 0, 0}), "------"},
        {bytes({'9', 0, '9', 0, '9', ' '}), "------"},
    };
    QByteArray received = image();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        received.replace(6 * int(i), 6, cases[i].slot);
    readImage(received);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rowValue(int(i) + 1, "_Codice").toString(), QString::fromLatin1(cases[i].code))
            << i;
    EXPECT_EQ(rowValue(32, "_Codice").toString(), QStringLiteral("------"));
    EXPECT_TRUE(host.warnings.isEmpty()) << host.warnings.join(u'|').toStdString();
    expectRowsRestored();
}

// The code length is the installer's code in the last block: two zero bytes at its end mean
// four digits. The panel codes are taken up to their first zero byte, without a digit check.
TEST_F(UserCodePartTest, TheLastBlocksInstallerCodeGivesTheCodeLength)
{
    const struct
    {
        QByteArray panelCodes;
        int spare2;
        const char* installer;
        const char* reset;
    } cases[] = {
        {QByteArray("7061") + QByteArray(2, '\0') + "1234" + QByteArray(2, '\0'), 1, "7061",
         "1234"},
        {"111111222222", 0, "111111", "222222"},
        {QByteArray("70612") + QByteArray(1, '\0') + "AB" + QByteArray(4, '\0'), 0, "70612", "AB"},
        {QByteArray("7061") + QByteArray(1, '\0') + "9" + "123456", 0, "7061", "123456"},
    };
    const QByteArray sent = image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installer);
        QByteArray received = sent;
        // Block 5 carries codes of its own, which are not read.
        received.replace(5 * CodeBlockSize + 24, 12, QByteArray(12, '8'));
        received.replace(10 * CodeBlockSize + 24, 12, c.panelCodes);
        setCodeLength(7);
        readImage(received);
        EXPECT_EQ(codeLength(), c.spare2);
        EXPECT_EQ(installationText("_PswInstallatore"), QString::fromLatin1(c.installer));
        EXPECT_EQ(installationText("_PswReset"), QString::fromLatin1(c.reset));
        EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing());
        EXPECT_FALSE(dm.CDSet_ParVari.isEditing());
    }
}

TEST_F(UserCodePartTest, NothingIsReadBeforeTheLastBlock)
{
    QByteArray received(CodeBlocks * CodeBlockSize, '1');
    for (int block = 0; block < CodeBlocks - 1; ++block) {
        panel.queueReply(received.mid(CodeBlockSize * block, CodeBlockSize));
        ASSERT_EQ(codec->TransferPart(UserCodes, block, 0), ExchangeResult::Done);
    }
    EXPECT_EQ(rowValue(1, "_Codice").toString(), QStringLiteral("690425"));
    EXPECT_EQ(installationText("_PswInstallatore"), QStringLiteral("473618"));
}

TEST_F(UserCodePartTest, WithoutUsersOnlyThePanelCodesAreRead)
{
    while (!dm.CDSet_Utenti.isEmpty())
        dm.CDSet_Utenti.deleteRecord();
    setCodeLength(7);
    QByteArray received = QByteArray(10 * CodeBlockSize + 24, '-') + "7061" + QByteArray(2, '\0') +
                          "1234" + QByteArray(2, '\0');
    readImage(received);
    EXPECT_EQ(codeLength(), 7) << "the code length is read with the users";
    EXPECT_EQ(installationText("_PswInstallatore"), QStringLiteral("7061"));
    EXPECT_EQ(installationText("_PswReset"), QStringLiteral("1234"));
}

// ---- every model, both ways -------------------------------------------------------------------

TEST_F(UserCodePartTest, CodesReadBackAsWrittenOnEveryModelAndCodeLength)
{
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        for (const bool shortCodes : {false, true}) {
            SCOPED_TRACE(std::to_string(model) + (shortCodes ? " four digits" : " six digits"));
            dm.AddDataSet(model);
            const int users = dm.CDSet_Utenti.recordCount();
            const auto code = [](int row) { return QString::number(100000 + 7919 * row); };
            for (int row = users; row >= 2; row -= 3)
                setRow(row, "_Codice", code(row));
            if (shortCodes)
                useShortCodes();
            const QByteArray sent = image();

            dm.AddDataSet(model);
            readImage(sent);
            EXPECT_EQ(codeLength(), shortCodes ? 1 : 0);
            EXPECT_EQ(image(), sent);
            EXPECT_EQ(rowValue(users, "_Codice").toString(),
                      shortCodes ? code(users).left(4) + "  " : code(users));
            EXPECT_EQ(rowValue(users - 1, "_Codice").toString(), QStringLiteral("------"));
        }
    }
}

} // namespace

} // namespace kvr::test
