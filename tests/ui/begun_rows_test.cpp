// Rows the user begins in the main window's grids, on each panel model: a begun row gets a
// number no other row of its table holds and that the panel has a slot for, or it is refused;
// an output expansion switched on brings every one of its outputs.

#include "page_window_fixture.h"

#include "dataset/table.h"
#include "panel/panel_limits.h"

#include <QSet>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

struct Model
{
    ModelIndex index;
    int typeCode;
    const char* name;
};

void PrintTo(const Model& model, std::ostream* out)
{
    *out << model.name;
}

const QString NewRowName = QStringLiteral("NUOVA RIGA");

// Every grid of the window in which a row can be begun.
const char* const EditableGrids[] = {
    "DBGrid2",  "DBGrid3",  "DBGrid4",  "DBGrid6",  "DBGrid9",  "DBGrid10", "DBGrid11", "DBGrid12",
    "DBGrid13", "DBGrid14", "DBGrid15", "DBGrid16", "DBGrid17", "DBGrid18", "DBGrid19", "DBGrid20",
    "DBGrid21", "DBGrid22", "DBGrid23", "DBGrid24", "DBGrid25", "DBGrid26", "DBGrid27", "DBGrid28",
    "DBGrid29", "DBGrid30", "DBGrid31", "DBGrid32", "DBGrid33", "DBGrid34", "DBGrid35", "DBGrid36",
    "DBGrid37", "DBGrid38", "DBGrid39", "DBGrid40", "DBGrid41", "DBGrid42", "DBGrid43", "DBGrid44",
};

class BegunRowsTest : public PageWindowTest, public ::testing::WithParamInterface<Model>
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(GetParam().index, GetParam().typeCode);
    }

    static Table& tableOf(const QTableView& grid) { return gridDataSource(grid)->table(); }

    // Begins a row below the last one of the grid with `key` (or before row `row` with Insert),
    // names it and leaves it, as a user does. The new row's `_ID`, or nothing when none was made.
    std::optional<int> beginRow(QTableView& grid, Qt::Key key = Qt::Key_Down, int row = 0)
    {
        Table& table = tableOf(grid);
        showWidget(grid);
        grid.setFocus();
        if (row > 0)
            table.setRecNo(row);
        else
            table.last();
        QTest::keyClick(&grid, key);
        if (table.state() != Table::State::Insert)
            return std::nullopt;
        const QModelIndex number = cellOf(grid, table.recNo(), u"_ID");
        if (!grid.isColumnHidden(number.column())) {
            EXPECT_FALSE(number.flags() & Qt::ItemIsEditable) << "the number is never typed";
        }
        const bool named = table.def().findFieldIndex(u"_Nome") >= 0;
        table.fieldByName(named ? u"_Nome" : u"_Messaggio").setAsString(NewRowName);
        QTest::keyClick(&grid, Qt::Key_Up);
        EXPECT_EQ(table.state(), Table::State::Browse);
        if (!table.locate(named ? u"_Nome" : u"_Messaggio", NewRowName))
            return std::nullopt;
        return table.fieldByName(u"_ID").asInteger();
    }

    void switchOutputExpansionOn(int expansion)
    {
        QTableView& DBGrid13 = grid(u"DBGrid13");
        showWidget(DBGrid13);
        ASSERT_FALSE(valueAt(dm.CDSet_ExpUscite, expansion, "_Enable").toBool());
        click(DBGrid13, expansion, u"_Enable");
        ASSERT_TRUE(valueAt(dm.CDSet_ExpUscite, expansion, "_Enable").toBool());
    }

    static QList<int> numbers(int first, int last)
    {
        QList<int> list;
        for (int number = first; number <= last; ++number)
            list << number;
        return list;
    }
};

// Whatever grid the row is begun in, no two rows of its table end up with one number and none
// without one; a row refused below the table's limit is refused with a message.
TEST_P(BegunRowsTest, EveryGridGivesABegunRowANumberOfItsOwnOrRefusesIt)
{
    for (const char* name : EditableGrids) {
        SCOPED_TRACE(name);
        QTableView& view = grid(QString::fromLatin1(name));
        Table& table = tableOf(view);
        const int rows = table.recordCount();
        const bool belowLimit = dm.BeforeInsert(table);
        const qsizetype errors = dialogs.errors.size();

        const std::optional<int> number = beginRow(view);

        if (number) {
            EXPECT_EQ(table.recordCount(), rows + 1);
            EXPECT_TRUE(belowLimit);
        } else {
            EXPECT_EQ(table.recordCount(), rows);
            EXPECT_EQ(dialogs.errors.size(), errors + (belowLimit ? 1 : 0))
                << "a refusal below the limit says why, one at the limit is silent";
        }
        const int id = table.def().fieldIndex(u"_ID");
        QSet<int> held;
        for (int position = 0; position < table.recordCount(); ++position) {
            const QVariant value = table.valueAt(position, id);
            EXPECT_FALSE(value.isNull()) << "row " << position + 1;
            EXPECT_FALSE(held.contains(value.toInt())) << "number " << value.toInt();
            held.insert(value.toInt());
        }
    }
}

// GORM with output expansion 2 on holds outputs 1 to 5 and 9 to 11: a row begun below them takes
// the first free slot, 6. A model with one expansion has all its outputs then, and the row is
// refused silently as any row beyond a table's limit.
TEST_P(BegunRowsTest, AnOutputBegunBelowAnExpansionsOutputsTakesAFreeSlot)
{
    const int expansion = std::min(2, dm.panelLimits().MaxOutputExpansions);
    switchOutputExpansionOn(expansion);
    const QList<int> withExpansion = numbers(1, 5) + numbers(3 * expansion + 3, 3 * expansion + 5);
    ASSERT_EQ(idsOf(dm.CDSet_Uscite), withExpansion);

    const std::optional<int> number = beginRow(grid(u"DBGrid16"));

    if (dm.panelLimits().MaxOutputExpansions == 1) {
        EXPECT_EQ(number, std::nullopt);
        EXPECT_EQ(idsOf(dm.CDSet_Uscite), withExpansion);
        EXPECT_TRUE(dialogs.errors.isEmpty());
    } else {
        EXPECT_EQ(number, 6);
        EXPECT_EQ(idsOf(dm.CDSet_Uscite), numbers(1, 6) + numbers(9, 11));
    }
}

// A row begun with Insert above output 2 cannot take the number of its place: output 2 has it.
TEST_P(BegunRowsTest, AnOutputInsertedAmongOthersTakesAFreeSlot)
{
    EXPECT_EQ(beginRow(grid(u"DBGrid16"), Qt::Key_Insert, 2), 6);
    EXPECT_EQ(idsOf(dm.CDSet_Uscite), numbers(1, 6));
}

// Output 6 begun by the user stays, and switching expansion 1 on still brings outputs 7 and 8.
TEST_P(BegunRowsTest, AnExpansionSwitchedOnAfterABegunOutputBringsItsOtherOutputs)
{
    ASSERT_EQ(beginRow(grid(u"DBGrid16")), 6);
    switchOutputExpansionOn(1);
    EXPECT_EQ(idsOf(dm.CDSet_Uscite), numbers(1, 8));
    EXPECT_EQ(valueAt(dm.CDSet_Uscite, 6, "_Nome").toString(), NewRowName);
    EXPECT_EQ(valueAt(dm.CDSet_Uscite, 8, "_Nome").toString(), "USCITA 8  (ExpOut 1)");
}

// A timer's outputs stand for the installation's outputs 1 to 5, whose expansions are off: a row
// begun below them is refused, saying why, though the panel has slots for expansion outputs, and
// once the timer lacks one of its outputs the begun row stands for that one.
TEST_P(BegunRowsTest, ATimersOutputBegunBelowItsOutputsStandsForAnOutputTheInstallationHas)
{
    QTableView& DBGrid38 = grid(u"DBGrid38");
    Table& timerOutputs = dm.CDSet_Time_Uscite;
    ASSERT_EQ(idsOf(dm.CDSet_Uscite), numbers(1, 5));
    ASSERT_EQ(idsOf(timerOutputs), numbers(1, 5));

    EXPECT_EQ(beginRow(DBGrid38), std::nullopt);
    EXPECT_EQ(idsOf(timerOutputs), numbers(1, 5));
    EXPECT_EQ(dialogs.errors, QStringList{"CDSet_Time_Uscite: every row of CDSet_Uscite has one "
                                          "here already, a new row would stand for none"});

    timerOutputs.setRecNo(3);
    timerOutputs.deleteRecord();
    EXPECT_EQ(beginRow(DBGrid38), 3);
    EXPECT_EQ(idsOf(timerOutputs), numbers(1, 5));
}

// Tables whose every slot is taken though they have no row limit, and links, whose number is the
// row they link to: the row is not begun, and the user is told why.
TEST_P(BegunRowsTest, ARowThatCouldGetNoNumberIsRefusedSayingWhy)
{
    const struct
    {
        const char* grid;
        const char* message;
    } cases[] = {
        {"DBGrid42", "CDSet_ExpIP: every number from 1 to 1 is taken, a new row would have none"},
        {"DBGrid40", "CDSet_FPT: every number from 1 to 15 is taken, a new row would have none"},
        {"DBGrid28", "CDSet_Leds: every number from 1 to %1 is taken, a new row would have none"},
        {"DBGrid20", "CDSet_InLink: its rows are made by the program, none can be added here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        QTableView& view = grid(QString::fromLatin1(c.grid));
        const QList<int> before = idsOf(tableOf(view));
        dialogs.errors.clear();
        EXPECT_EQ(beginRow(view), std::nullopt);
        EXPECT_EQ(idsOf(tableOf(view)), before);
        QString message = QString::fromUtf8(c.message);
        if (message.contains(u"%1"))
            message = message.arg(dm.panelLimits().MaxSocketLeds);
        EXPECT_EQ(dialogs.errors, QStringList{message});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, BegunRowsTest,
                         ::testing::Values(Model{Tarn, 10, "Tarn"}, Model{Feld, 11, "Feld"},
                                           Model{Gorm, 12, "Gorm"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvr::test
