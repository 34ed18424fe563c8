#include "link_mask_parts.h"

#include "part_layout.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table_rows.h"
#include "engine/transfer_scripts.h"

#include <QStringList>

#include <vector>

namespace kvr {

namespace {

// An owner's mask: bit b of byte j stands for member 8j + b + 1.
constexpr int MaskBytes = 8;
constexpr int MasksPerBlock = 8;

// Where an owner's mask lies in the blocks of its part when it is written. Reading always takes
// the mask of the owner whose `_ID` is o at slot o - 1.
enum class OwnerSlots
{
    // Slot `_ID` - 1, as read: outputs, whose numbers have gaps where an expansion is off.
    ByNumber,
    // The owners of a block's `_ID` range in the block's slots in their order; the same slots as
    // by number while the numbers have no gaps.
    InRangeOrder,
};

// The text a link row keeps of the member it links to, taken from the member's current row.
using MemberName = QString (*)(Table& members);

struct LinkMaskPart
{
    int part;
    QStringView owners;
    QStringView ownerKind; // what an owner is, for messages
    QStringView links;     // nested in the owners
    QStringView members;
    RowAfterPart membersAfter;
    OwnerSlots placement;
    MemberName memberName;
};

QString nameOnly(Table& members)
{
    return textOf(members, u"_Nome");
}

// An input's name and its first four message words, each after a blank.
QString nameAndWords(Table& inputs)
{
    return QStringList{textOf(inputs, u"_Nome"), textOf(inputs, u"_Msg1"), textOf(inputs, u"_Msg2"),
                       textOf(inputs, u"_Msg3"), textOf(inputs, u"_Msg4")}
        .join(u' ');
}

int ownerCount(const LinkMaskPart& part, CodecContext& context)
{
    return MasksPerBlock * PartBlockCounts(part.part, context.tables.GetPanelType());
}

BitGroup maskAt(int slot)
{
    return {MaskBytes * slot, MaskBytes};
}

// Sets the bit of every link row of the current owner that names a member 1 to 64.
void writeMask(Table& links, QByteArray& bytes, int slot)
{
    const BitGroup mask = maskAt(slot);
    visitRows(links, [&](int) {
        const int member = integerOf(links, u"_ID");
        if (mask.holds(member))
            writeBit(bytes, mask, member, true);
    });
}

// Appends a link row for every member whose bit is set, in ascending member order; a member
// beyond the member table's rows is ignored.
void readMask(const LinkMaskPart& part, Table& links, Table& members, const QByteArray& bytes,
              int slot)
{
    const BitGroup mask = maskAt(slot);
    const int memberCount = members.recordCount();
    for (int member = 1; member <= MaskBytes * 8 && member <= memberCount; ++member) {
        if (!readBit(bytes, mask, member))
            continue;
        moveToRow(members, member);
        const int memberId = integerOf(members, u"_ID");
        const QString name = part.memberName(members);
        links.append();
        setField(links, u"_ID", memberId);
        setField(links, u"_Nome", name);
        links.post();
    }
}

// The owners of block `block`'s `_ID` range, from its first slot on; a ninth owner in the range
// has no slot.
void visitOwnersInRange(const LinkMaskPart& part, Table& owners, int block,
                        const std::function<void(int slot)>& visit)
{
    const int first = MasksPerBlock * block + 1;
    const IdRange range(owners, first, first + MasksPerBlock - 1);
    visitRows(owners, [&](int row) {
        if (row > MasksPerBlock)
            throw FieldError(owners, u"_ID",
                             QStringLiteral("more than %1 %2s have a number from %3 to %4")
                                 .arg(MasksPerBlock)
                                 .arg(part.ownerKind)
                                 .arg(first)
                                 .arg(first + MasksPerBlock - 1));
        visit(MasksPerBlock * block + row - 1);
    });
}

void encodeMasks(const LinkMaskPart& part, CodecContext& context, QByteArray& block,
                 int blockNumber)
{
    Table& owners = context.tables.table(part.owners);
    Table& links = context.tables.table(part.links);
    const auto writeOwner = [&](int slot) { writeMask(links, block, slot % MasksPerBlock); };
    if (part.placement == OwnerSlots::InRangeOrder) {
        visitOwnersInRange(part, owners, blockNumber, writeOwner);
        return;
    }
    const int slotCount = ownerCount(part, context);
    visitRows(owners, [&](int) {
        const int slot = idSlot(owners, slotCount, part.ownerKind);
        if (slot / MasksPerBlock == blockNumber)
            writeOwner(slot);
    });
}

// Every link is deleted before any is rebuilt, and only once every owner is known to have a
// slot, so that a refused read leaves the links as they were.
void decodeMasks(const LinkMaskPart& part, CodecContext& context, const QByteArray& bytes)
{
    Table& owners = context.tables.table(part.owners);
    Table& links = context.tables.table(part.links);
    Table& members = context.tables.table(part.members);
    const int slotCount = ownerCount(part, context);
    std::vector<int> ownerSlots;
    visitRows(owners, [&](int) { ownerSlots.push_back(idSlot(owners, slotCount, part.ownerKind)); });
    visitRows(owners, [&](int) { deleteAllRows(links); });
    visitRows(owners, [&](int row) {
        readMask(part, links, members, bytes, ownerSlots.at(static_cast<std::size_t>(row - 1)));
    });
}

// Every owner must have a slot before the first frame of a write.
void checkOwners(const LinkMaskPart& part, CodecContext& context)
{
    Table& owners = context.tables.table(part.owners);
    const int slotCount = ownerCount(part, context);
    visitRows(owners, [&](int) { idSlot(owners, slotCount, part.ownerKind); });
    if (part.placement == OwnerSlots::InRangeOrder)
        for (int block = 0; block * MasksPerBlock < slotCount; ++block)
            visitOwnersInRange(part, owners, block, [](int) {});
}

PartLayout linkMaskLayout(const LinkMaskPart& part)
{
    PartLayout layout;
    layout.tables = {
        {part.members, part.membersAfter}, {part.owners}, {part.links, RowAfterPart::Stay}};
    layout.gathered = true;
    layout.encode = [part](CodecContext& context, QByteArray& block, int blockNumber) {
        encodeMasks(part, context, block, blockNumber);
    };
    layout.decode = [part](CodecContext& context, const QByteArray& bytes, int) {
        decodeMasks(part, context, bytes);
    };
    layout.checkBeforeWrite = [part](CodecContext& context) { checkOwners(part, context); };
    return layout;
}

} // namespace

void addLinkMaskParts(PartLayouts& layouts)
{
    const LinkMaskPart linkedInputs{6,
                                    u"CDSet_Uscite",
                                    u"output",
                                    u"CDSet_InLink",
                                    u"CDSet_Ingressi",
                                    RowAfterPart::Restore,
                                    OwnerSlots::ByNumber,
                                    nameOnly};
    const LinkMaskPart linkedUsers{18,
                                   u"CDSet_Uscite",
                                   u"output",
                                   u"CDSet_UserLink",
                                   u"CDSet_Utenti",
                                   RowAfterPart::Stay,
                                   OwnerSlots::ByNumber,
                                   nameOnly};
    const LinkMaskPart partialInputs{19,
                                     u"CDSet_Parziali",
                                     u"partial",
                                     u"CDSet_Zone",
                                     u"CDSet_Ingressi",
                                     RowAfterPart::Stay,
                                     OwnerSlots::InRangeOrder,
                                     nameAndWords};
    for (const LinkMaskPart& part : {linkedInputs, linkedUsers, partialInputs})
        layouts.add(part.part, linkMaskLayout(part));
}

} // namespace kvr
