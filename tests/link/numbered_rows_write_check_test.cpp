// Before a write, two rows of a table with one number are refused: the panel has one slot for the
// number, and the part that places rows by their number would write one over the other.

#include "codec_fixture.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// Adds one helper to the codec fixture that makes two rows share a number; the tests below then
// call checkBeforeWrite for the parts that read the table and expect a CodecError.
class NumberedRowsWriteCheckTest : public CodecTest
{
protected:
    // Gives row `row` of the table the number and the name of row `row` - 1.
    void copyNumberOfRowAbove(Table& table, int row)
    {
        // Row `row` takes row `row` - 1's _ID, so both rows ask the panel for one slot.
        setAt(table, row, "_ID", valueAt(table, row - 1, "_ID"));
        // The marker name lets the message be checked for the second row, and lets the clean-up
        // loop find the row again.
        setAt(table, row, "_Nome", QStringLiteral("DOPPIONE"));
    }
};

TEST_F(NumberedRowsWriteCheckTest, TwoRowsWithOneNumberAreRefusedNamingBoth)
{
    dm.AddDataSet(Gorm);
    struct Case
    {
        const char* part; // for the trace
        Table& table;
        std::initializer_list<int> parts;
    };
    const Case cases[] = {
        {"inputs", dm.CDSet_Ingressi, {3, 4, 5, 7, 8, 9, 10, 11, 12}},
        {"outputs", dm.CDSet_Uscite, {6, 13, 14, 15, 16, 17, 18}},
        {"users", dm.CDSet_Utenti, {24, 25, 26, 27, 28}},
        {"partials", dm.CDSet_Parziali, {19, 20, 21}},
        {"groups", dm.CDSet_Group, {22, 23}},
        {"radio devices", dm.CDSet_DeviceRadio, {37, 38, 39, 40, 41}},
        {"Contact ID events", dm.CDSet_ContactID_Eventi, {35, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Each part must pass on the untouched table, so a refusal further down can only come from
        // the copied number.
        for (const int part : c.parts)
            ASSERT_NO_THROW(codec->checkBeforeWrite(part)) << "part " << part;
        // Row 2's number and name are read before the copy, because the refusal has to quote both.
        const int number = valueAt(c.table, 2, "_ID").toInt();
        const QString name = valueAt(c.table, 2, "_Nome").toString();
        copyNumberOfRowAbove(c.table, 3);
        c.table.setRecNo(4);
        for (const int part : c.parts) {
            try {
                codec->checkBeforeWrite(part);
                // ADD_FAILURE, unlike FAIL, lets the loop go on to the table's other parts.
                ADD_FAILURE() << "part " << part << " was not refused";
            } catch (const CodecError& error) {
                const QString message = error.message();
                EXPECT_TRUE(message.contains(QStringLiteral("have one number, %1,").arg(number)))
                    << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(name)))
                    << message.toStdString();
                EXPECT_TRUE(message.contains(u"\"DOPPIONE\"")) << message.toStdString();
            }
            EXPECT_EQ(c.table.recNo(), 4) << "part " << part;
        }
        // The marked row gets row 2's number plus one, so the table holds one number per row again
        // before the next case.
        for (int row = 1; row <= c.table.recordCount(); ++row) // back to one number per row
            if (valueAt(c.table, row, "_Nome").toString() == u"DOPPIONE")
                setAt(c.table, row, "_ID", number + 1);
    }
}

TEST_F(NumberedRowsWriteCheckTest, TheRefusalSaysWhichRowsShareTheSlot)
{
    // Row 5 takes row 4's number, 4; part 16 is one of the parts that check the outputs.
    setAt(dm.CDSet_Uscite, 5, "_ID", 4);
    try {
        codec->checkBeforeWrite(16);
        FAIL();
    } catch (const CodecError& error) {
        // Only the end of the message is compared: it names the table, the later row and its
        // field, then both rows with their names, the shared number and the one slot.
        EXPECT_TRUE(error.message().endsWith(
            QStringLiteral("CDSet_Uscite, row 5, field _ID: rows 4 \"USCITA 4\" and 5 \"USCITA 5\" "
                           "have one number, 4, and the panel has one slot for it")))
            << error.message().toStdString();
    }
}

// A child table's rows are still checked while another parent row is current.
TEST_F(NumberedRowsWriteCheckTest, RowsBelowARowThatIsNotCurrentAreCheckedToo)
{
    dm.AddDataSet(Gorm);
    struct Case
    {
        const char* rows; // for the trace
        Table& parent;
        int parentRow;
        Table& table;
        int part;
    };
    const Case cases[] = {
        {"the LEDs of key socket 2", dm.CDSet_Prese, 2, dm.CDSet_Leds, 2},
        {"the timers of day 3", dm.CDSet_Time_Day, 3, dm.CDSet_Time_Timers, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const int parentRow = c.parentRow;
        // The duplicate is made while its parent row is current; then the parent moves to row 1
        // before the check.
        c.parent.setRecNo(parentRow);
        ASSERT_GE(c.table.recordCount(), 3);
        setAt(c.table, 3, "_ID", valueAt(c.table, 2, "_ID"));
        c.parent.setRecNo(1);
        EXPECT_THROW(codec->checkBeforeWrite(c.part), CodecError);
        c.parent.setRecNo(parentRow);
        setAt(c.table, 3, "_ID", valueAt(c.table, 2, "_ID").toInt() + 1);
        c.parent.setRecNo(1);
        // Once row 3 has its own number again the check passes, so the refusal came from that
        // pair.
        EXPECT_NO_THROW(codec->checkBeforeWrite(c.part));
    }
}

} // namespace

} // namespace kvr::test
