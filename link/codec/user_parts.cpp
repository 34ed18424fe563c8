/*
 * Builds the user table's part layouts and registers them under their part numbers. In each
 * layout, an encode lambda fills one block from the user rows, and a decode lambda rewrites the
 * rows from the received bytes. Names are gathered over the model's name blocks. Partial and group
 * flags and privileges use one 64-byte block with a byte per user. The codes come from
 * userCodePart.
 */
#include "user_parts.h"

#include "byte_text.h"
#include "part_layout.h"
#include "part_translations.h"
#include "row_access.h"
#include "row_walk.h"
#include "user_code_part.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"

namespace kvr {

namespace {

constexpr QStringView UserTable = u"CDSet_Utenti";

constexpr int UserSlots = 64;

// Every lambda here looks up the table through the context on each call instead of holding a
// reference to it.
Table& userTableOf(CodecContext& context)
{
    return context.tables.table(UserTable);
}

// ---- names -------------------------------------------------------------------------------------

// The blocks that carry names: the smaller panels keep 32 users, the largest 64, any other
// model none.
int blocksWithNames(int panelType)
{
    // 32 users in 8 blocks and 64 users in 16 blocks both come to four names per block.
    if (panelType == 10 || panelType == 11)
        return 8;
    return panelType == 12 ? 16 : 0;
}

PartLayout userNames()
{
    PartLayout layout;
    layout.tables = {{UserTable}};
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        // Blocks past the model's count are left as built, so a model with 0 blocks sends no names
        // at all.
        if (blockNumber >= blocksWithNames(context.tables.GetPanelType()))
            return;
        Table& users = userTableOf(context);
        visitBlockRows(users, blockNumber, NameSlotsPerBlock,
                       [&](int place) { putNameInSlot(block, place, textOf(users, u"_Nome")); });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& users = userTableOf(context);
        // Each row takes the name in the slot that has its row number, so row 5 reads the fifth
        // slot of the gathered bytes.
        rewriteRows(users, [&](int row) { setField(users, u"_Nome", nameInSlot(bytes, row)); });
    };
    return layout;
}

// ---- partials and groups -----------------------------------------------------------------------

// One byte per user, placed by `_ID`: bit k - 1 for the user's flag `prefix`k, k = 1 to
// `flags`; the other bits are 0 on write and leave their flags alone on read.
PartLayout flagsPerUser(const QString& prefix, int flags)
{
    PartLayout layout;
    layout.tables = {{UserTable}};
    layout.blockSize = UserSlots;
    // prefix and flags are captured by value because the layout keeps the lambda after
    // flagsPerUser has returned, when its parameters no longer exist.
    layout.encode = [prefix, flags](CodecContext& context, QByteArray& block, int) {
        Table& users = userTableOf(context);
        visitRows(users, [&](int) {
            // The byte's place comes from the row's _ID through idSlot, not from the row's order
            // in the table.
            writeByte(block, idSlot(users, UserSlots, u"user"),
                      numberedFlagBits(users, prefix, flags));
        });
    };
    layout.decode = [prefix, flags](CodecContext& context, const QByteArray& block, int) {
        Table& users = userTableOf(context);
        rewriteRows(users, [&](int) {
            // Only bits 0 to flags - 1 reach the row, so for groups (4 flags) the upper four bits
            // of each byte are ignored.
            setNumberedFlags(users, prefix, flags,
                             readByte(block, idSlot(users, UserSlots, u"user")));
        });
    };
    return layout;
}

// ---- privileges --------------------------------------------------------------------------------

constexpr std::uint8_t NoPrivilege = ' ';

// Written by row number, read by `_ID`.
PartLayout privileges()
{
    PartLayout layout;
    layout.tables = {{UserTable}};
    layout.blockSize = UserSlots;
    // Slots with no user row go out as a space, the same byte as a user with no privilege.
    layout.preFill = NoPrivilege;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& users = userTableOf(context);
        visitRows(users, [&](int row) {
            // Each row starts as NoPrivilege because writeLetter leaves the byte unchanged when
            // the text has no code and the form has no fallback.
            std::uint8_t letter = NoPrivilege;
            writeLetter(users, u"_TipolUtenti", userPrivileges(), letter);
            // Row 1 goes to byte 0 and row 64 to byte 63.
            writeByte(block, row - 1, letter);
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& users = userTableOf(context);
        rewriteRows(users, [&](int) {
            // The byte read back is the one at the row's _ID slot.
            readLetter(users, u"_TipolUtenti", userPrivileges(),
                       readByte(block, idSlot(users, UserSlots, u"user")));
        });
    };
    return layout;
}

} // namespace

void addUserParts(PartLayouts& layouts)
{
    layouts.add(24, userNames());
    layouts.add(25, flagsPerUser(QStringLiteral("_Pz"), 8));
    layouts.add(26, flagsPerUser(QStringLiteral("_Grp"), 4));
    layouts.add(27, privileges());
    layouts.add(28, userCodePart());
}

} // namespace kvr
