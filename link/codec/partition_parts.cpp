#include "partition_parts.h"

#include "codec_error.h"
#include "message_words.h"
#include "part_layout.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"

#include <vector>

namespace kvr {

namespace {

constexpr QStringView PartialTable = u"CDSet_Parziali";
constexpr QStringView GroupTable = u"CDSet_Group";
constexpr QStringView GroupPartialTable = u"CDSet_Partial";
constexpr QStringView WordTable = u"CDSet_Messaggi";

constexpr int PartialSlots = 8;
constexpr int GroupSlots = 4;
constexpr int WordRecordBytes = 8; // a message record: the first word, then six reserved bytes

// ---- exit times --------------------------------------------------------------------------------

PartLayout exitTimes()
{
    PartLayout layout;
    layout.tables = {{PartialTable}};
    layout.blockSize = PartialSlots;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& partials = context.tables.table(PartialTable);
        visitRows(partials, [&](int) {
            writeByte(block, idSlot(partials, PartialSlots, u"partial"),
                      static_cast<std::uint8_t>(integerOf(partials, u"_TempoUscita")));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& partials = context.tables.table(PartialTable);
        rewriteRows(partials, [&](int row) {
            setField(partials, u"_TempoUscita", int(readByte(block, row - 1)));
        });
    };
    return layout;
}

// ---- message words -----------------------------------------------------------------------------

// Only the first message word travels: written by row number, read by `_ID`. The vocabulary is
// left where the read leaves it, or put back, as `vocabularyAfter` says.
PartLayout firstMessageWords(QStringView owners, QStringView kind, int slotCount,
                             RowAfterPart vocabularyAfter)
{
    PartLayout layout;
    layout.tables = {{owners}, {WordTable, vocabularyAfter}};
    layout.blockSize = WordRecordBytes * slotCount;
    layout.encode = [owners](CodecContext& context, QByteArray& block, int) {
        Table& rows = context.tables.table(owners);
        visitRows(rows,
                  [&](int row) { writeMessageWord(rows, block, WordRecordBytes * (row - 1), 1); });
    };
    layout.decode = [owners, kind, slotCount](CodecContext& context, const QByteArray& block, int) {
        Table& rows = context.tables.table(owners);
        Table& vocabulary = context.tables.table(WordTable);
        readMessageWords(rows, vocabulary, block, 1,
                         [&](int) { return WordRecordBytes * idSlot(rows, slotCount, kind); });
    };
    return layout;
}

// ---- the partials of each group ----------------------------------------------------------------

// The smaller panels keep four partials per group; the others eight.
int partialBitsPerGroup(int panelType)
{
    return panelType == 10 || panelType == 11 ? 4 : PartialSlots;
}

// A group holds a partial by having a nested row of its number; no flag of the row counts.
std::uint8_t partialsByte(Table& groupPartials)
{
    std::uint8_t bits = 0;
    visitRows(groupPartials, [&](int) {
        const int partial = integerOf(groupPartials, u"_ID");
        if (partial < 1)
            throw FieldError(groupPartials, u"_ID",
                             QStringLiteral("partial %1 has no bit").arg(partial));
        bits = withBit(bits, (partial - 1) % PartialSlots, true);
    });
    return bits;
}

// The partial numbers each group's byte holds, in ascending order, group by group in row order.
// A partial the installation has no row for is refused before any group changes.
std::vector<std::vector<int>> partialsOfGroups(Table& groups, Table& partials,
                                               const QByteArray& block, int bitsPerGroup)
{
    std::vector<std::vector<int>> held;
    visitRows(groups, [&](int row) {
        const std::uint8_t bits = readByte(block, row - 1);
        std::vector<int>& numbers = held.emplace_back();
        for (int partial = 1; partial <= bitsPerGroup; ++partial) {
            if (!bitOf(bits, partial - 1))
                continue;
            if (partial > partials.recordCount())
                throw FieldError(groups, u"_Parzial",
                                 QStringLiteral("partial %1 does not exist (there are %2)")
                                     .arg(partial)
                                     .arg(partials.recordCount()));
            numbers.push_back(partial);
        }
    });
    return held;
}

void appendGroupPartial(Table& groupPartials, Table& partials, int partial)
{
    moveToRow(partials, partial);
    if (!groupPartials.append())
        throw CodecError(QStringLiteral("%1 refused a new row").arg(groupPartials.name()));
    setField(groupPartials, u"_ID", integerOf(partials, u"_ID"));
    setField(groupPartials, u"_Nome", textOf(partials, u"_Nome"));
    groupPartials.post();
}

// Every group's rows are rebuilt from the block alone: the rows of all groups go first, so
// none is left over from before, whatever the groups held.
void readGroupPartials(CodecContext& context, const QByteArray& block)
{
    Table& groups = context.tables.table(GroupTable);
    Table& groupPartials = context.tables.table(GroupPartialTable);
    Table& partials = context.tables.table(PartialTable);
    const std::vector<std::vector<int>> held = partialsOfGroups(
        groups, partials, block, partialBitsPerGroup(context.tables.GetPanelType()));
    visitRows(groups, [&](int) {
        while (!groupPartials.isEmpty()) {
            groupPartials.first();
            groupPartials.deleteRecord();
        }
    });
    visitRows(groups, [&](int row) {
        for (const int partial : held.at(static_cast<std::size_t>(row - 1)))
            appendGroupPartial(groupPartials, partials, partial);
    });
}

PartLayout groupPartials()
{
    PartLayout layout;
    layout.tables = {{GroupTable}, {GroupPartialTable}, {PartialTable}};
    layout.blockSize = GroupSlots;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& groups = context.tables.table(GroupTable);
        Table& nested = context.tables.table(GroupPartialTable);
        visitRows(groups,
                  [&](int) { writeByte(block, idSlot(groups, GroupSlots, u"group"), partialsByte(nested)); });
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        readGroupPartials(context, block);
    };
    return layout;
}

} // namespace

void addPartitionParts(PartLayouts& layouts)
{
    layouts.add(20, exitTimes());
    layouts.add(21, firstMessageWords(PartialTable, u"partial", PartialSlots, RowAfterPart::Stay));
    layouts.add(22, groupPartials());
    layouts.add(23, firstMessageWords(GroupTable, u"group", GroupSlots, RowAfterPart::Restore));
}

} // namespace kvr
