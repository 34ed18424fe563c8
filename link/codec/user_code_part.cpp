#include "user_code_part.h"

#include "byte_text.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"

#include <algorithm>

namespace kvr {

namespace {

constexpr QStringView KelvaroTable = u"CDSet_Kelvaro";
constexpr QStringView CodeUserTable = u"CDSet_Utenti";
constexpr QStringView ParametersTable = u"CDSet_ParVari";

constexpr int UserCodeBlockSize = 36;
constexpr int UserCodeBlocks = 11;
constexpr int UserCodeBytes = 6;
constexpr int UserCodeSlots = 6;
// In a block that reaches beyond the users: the installer's code, then the reset code.
constexpr int InstallerCodeOffset = 24;
constexpr int ResetCodeOffset = 30;
// Where the last block's codes lie in the whole part.
constexpr int LastInstallerCodeOffset =
    (UserCodeBlocks - 1) * UserCodeBlockSize + InstallerCodeOffset;
constexpr int LastResetCodeOffset = (UserCodeBlocks - 1) * UserCodeBlockSize + ResetCodeOffset;

constexpr int ShortCodeDigits = 4; // `_Spare2` = 1: the last two characters go out as zero bytes
constexpr int LongCodeDigits = 6;
constexpr char EmptyUserCode[] = "------";

// The smaller panels keep 32 users; the largest, and any other model, 64.
int codeSlotUsers(int panelType)
{
    return panelType == 10 || panelType == 11 ? 32 : 64;
}

bool shortCodes(CodecContext& context)
{
    return integerOf(context.tables.table(ParametersTable), u"_Spare2") == 1;
}

// The length the installer's and the reset code travel with: four digits only on the models
// that know them.
int panelCodeLength(CodecContext& context)
{
    const int type = context.tables.GetPanelType();
    return shortCodes(context) && type >= 10 && type <= 12 ? ShortCodeDigits : LongCodeDigits;
}

// Sending another code than the catalogue's would lock the installer out of the panel with a
// code nobody was told; the installer corrects the code instead.
QString checkedPanelCode(Table& installation, QStringView field, int length)
{
    const QString code = textOf(installation, field);
    if (code.size() != length)
        throw FieldError(installation, field,
                         QStringLiteral("the code has %1 characters where the installation's "
                                        "codes have %2")
                             .arg(code.size())
                             .arg(length));
    return code;
}

void checkPanelCodes(CodecContext& context)
{
    Table& installation = context.tables.table(KelvaroTable);
    const int length = panelCodeLength(context);
    checkedPanelCode(installation, u"_PswInstallatore", length);
    checkedPanelCode(installation, u"_PswReset", length);
}

// The code's characters from `offset`; other positions keep the block's "-". With short codes
// the fifth and sixth bytes of a code are zero bytes whatever its length: a four-digit code
// followed by "-" would read back from the panel as no code at all.
void writeUserCode(QByteArray& block, int offset, const QString& code, bool shortCode)
{
    const int length = std::min<int>(static_cast<int>(code.size()), LongCodeDigits);
    for (int i = 0; i < LongCodeDigits; ++i) {
        if (shortCode && i >= ShortCodeDigits && !code.isEmpty())
            writeByte(block, offset + i, 0);
        else if (i < length)
            writeByte(block, offset + i, static_cast<std::uint8_t>(code.at(i).toLatin1()));
    }
}

// A panel code of four digits is followed by two zero bytes.
void writePanelCode(QByteArray& block, int offset, const QString& code)
{
    writeUserCode(block, offset, code, false);
    for (int i = static_cast<int>(code.size()); i < LongCodeDigits; ++i)
        writeByte(block, offset + i, 0);
}

void writePanelCodes(CodecContext& context, QByteArray& block)
{
    Table& installation = context.tables.table(KelvaroTable);
    const int length = panelCodeLength(context);
    writePanelCode(block, InstallerCodeOffset,
                   checkedPanelCode(installation, u"_PswInstallatore", length));
    writePanelCode(block, ResetCodeOffset, checkedPanelCode(installation, u"_PswReset", length));
}

void encodeUserCodes(CodecContext& context, QByteArray& block, int blockNumber)
{
    // A code found wrong only at the block that carries it would leave the panel with the
    // users' codes of the blocks before.
    if (blockNumber == 0)
        checkPanelCodes(context);
    // Slot s of block b is the user on row 6b + s + 1 while that user is one of the model's; the
    // first block that reaches beyond them, and every block after, carries the panel codes.
    Table& users = context.tables.table(CodeUserTable);
    const int userCount = codeSlotUsers(context.tables.GetPanelType());
    const bool shortCode = shortCodes(context);
    for (int slot = 0; slot < UserCodeSlots; ++slot) {
        const int user = UserCodeSlots * blockNumber + slot + 1;
        if (user > userCount) {
            writePanelCodes(context, block);
            return;
        }
        if (user > users.recordCount())
            continue;
        moveToRow(users, user);
        writeUserCode(block, UserCodeBytes * slot, textOf(users, u"_Codice"), shortCode);
    }
}

// Digits stay, a zero byte is a blank; anything else makes the whole code empty.
QString receivedUserCode(const QByteArray& bytes, int offset)
{
    QString code;
    for (int i = 0; i < UserCodeBytes; ++i) {
        const std::uint8_t byte = readByte(bytes, offset + i);
        if (byte == 0)
            code += u' ';
        else if (byte >= '0' && byte <= '9')
            code += QChar(byte);
        else
            return QString::fromLatin1(EmptyUserCode);
    }
    return code;
}

void decodeUserCodes(CodecContext& context, const QByteArray& bytes, int)
{
    Table& users = context.tables.table(CodeUserTable);
    if (!users.isEmpty()) {
        // The installer's code ending in two zero bytes is a panel of four-digit codes.
        Table& parameters = context.tables.table(ParametersTable);
        const bool shortCode = readByte(bytes, LastInstallerCodeOffset + ShortCodeDigits) == 0 &&
                               readByte(bytes, LastInstallerCodeOffset + ShortCodeDigits + 1) == 0;
        parameters.edit();
        setField(parameters, u"_Spare2", shortCode ? 1 : 0);
        parameters.post();
    }
    rewriteRows(users, [&](int row) {
        setField(users, u"_Codice", receivedUserCode(bytes, UserCodeBytes * (row - 1)));
    });
    Table& installation = context.tables.table(KelvaroTable);
    installation.edit();
    setField(installation, u"_PswInstallatore",
             textUpToZero(bytes, LastInstallerCodeOffset, UserCodeBytes));
    setField(installation, u"_PswReset", textUpToZero(bytes, LastResetCodeOffset, UserCodeBytes));
    installation.post();
}

} // namespace

PartLayout userCodePart()
{
    PartLayout layout;
    layout.tables = {{KelvaroTable}, {CodeUserTable}, {ParametersTable}};
    layout.blockSize = UserCodeBlockSize;
    layout.preFill = '-';
    layout.gathered = true;
    layout.encode = encodeUserCodes;
    layout.decode = decodeUserCodes;
    layout.checkBeforeWrite = checkPanelCodes;
    return layout;
}

} // namespace kvr
