/*
 * Exercises DataSource, the Qt item model over one Table of a TableFixture holding sites, zones
 * and sensors. WatchedSource wraps a DataSource with a fatal QAbstractItemModelTester. It checks
 * that every about-to signal arrives while the rows still read as before, and it logs each
 * completed signal, so a test can compare both the final rows and the exact signal sequence. The
 * tests cover the column layout, reading by role, editing through setData with its validation and
 * editFailed signal, the row signals each table change emits, and the binding of
 * QItemSelectionModel grids to the table's current row.
 */
#include "table_fixture.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"

#include <QAbstractItemModelTester>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kvr;
using kvr::test::TableFixture;

namespace {

// A data source watched the way a grid uses it: Qt's own model checks stop the program on any
// inconsistency, and while Qt is being told about a change the rows must still read as they
// did before it. The row signals are logged in order.
class WatchedSource
{
public:
    // Members are built in declaration order. source therefore exists before tester_ attaches to
    // it and before before_ snapshots its rows.
    explicit WatchedSource(Table& table)
        : source(table), tester_(&source, QAbstractItemModelTester::FailureReportingMode::Fatal),
          before_(rows())
    {
        // Each check runs while the signal is being emitted, before the change reaches the model's
        // readers. It compares against the rows as they were after the last told change.
        const auto stillAsBefore = [this] {
            EXPECT_EQ(rows(), before_) << "the rows changed before Qt was told";
        };
        QObject::connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, &source,
                         stillAsBefore);
        QObject::connect(&source, &QAbstractItemModel::rowsAboutToBeMoved, &source, stillAsBefore);
        // The rows on their way out are gone from the table already; only the others count.
        QObject::connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, &source,
                         [this](const QModelIndex&, int first, int last) {
                             QStringList now = rows();
                             QStringList expected = before_;
                             // The span first..last is dropped from both the current and the saved
                             // rows, so only the rows outside it must be unchanged.
                             now.remove(first, last - first + 1);
                             expected.remove(first, last - first + 1);
                             EXPECT_EQ(now, expected) << "the rows changed before Qt was told";
                         });
        // Only the first row of each span is logged, so every expected entry names a single row.
        QObject::connect(&source, &QAbstractItemModel::rowsInserted, &source,
                         [this](const QModelIndex&, int first) { told(u"inserted %1", first); });
        QObject::connect(&source, &QAbstractItemModel::rowsRemoved, &source,
                         [this](const QModelIndex&, int first) { told(u"removed %1", first); });
        QObject::connect(&source, &QAbstractItemModel::rowsMoved, &source,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             told(u"moved %1 before %2", first, to);
                         });
        QObject::connect(&source, &QAbstractItemModel::modelReset, &source,
                         [this] { told(u"reset"); });
        // dataChanged is logged by its top-left row. rowSignals filters these entries out.
        QObject::connect(&source, &QAbstractItemModel::dataChanged, &source,
                         [this](const QModelIndex& from) { told(u"changed %1", from.row()); });
    }

    QModelIndex cell(int row, QStringView fieldName) const
    {
        // columnOfField gives -1 for a nested table, which yields an invalid index. A misspelt
        // name throws DatasetError instead.
        return source.index(row, source.columnOfField(fieldName));
    }

    QStringList column(QStringView fieldName) const
    {
        QStringList texts;
        for (int row = 0; row < source.rowCount(); ++row)
            texts << cell(row, fieldName).data().toString();
        return texts;
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < source.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < source.columnCount(); ++column)
                cells << source.index(row, column).data().toString();
            texts << cells.join(u'|');
        }
        return texts;
    }

    // Everything but the changes of values.
    QStringList rowSignals() const
    {
        QStringList kept = log;
        kept.removeIf([](const QString& entry) { return entry.startsWith(u"changed"); });
        return kept;
    }

    DataSource source;
    QStringList log;

private:
    // The fold applies arg once per number, each filling the lowest remaining placeholder: "moved
    // %1 before %2" with 3 and 0 gives "moved 3 before 0". Refreshing before_ afterwards makes the
    // next about-to check compare against the rows as they are now.
    template <typename... Numbers> void told(QStringView what, Numbers... numbers)
    {
        QString entry = what.toString();
        ((entry = entry.arg(numbers)), ...);
        log << entry;
        before_ = rows();
    }

    // Declared after source, so it is destroyed first and never outlives the model it watches.
    QAbstractItemModelTester tester_;
    QStringList before_;
};

// One site with zones a, b and c (_ID 1 to 3), the first zone current.
struct ThreeZones : TableFixture
{
    ThreeZones()
    {
        addSite(1, QStringLiteral("S"));
        addZone(1, QStringLiteral("a"));
        addZone(2, QStringLiteral("b"));
        addZone(3, QStringLiteral("c"));
        // Leaves zone a, record number 1 and model row 0, as the current zone.
        zones.first();
    }

    // Record numbers start at 1 while model rows start at 0. Posting finishes the edit, which is
    // what emits the signals of a completed change.
    void setZone(int recNo, QStringView fieldName, const QVariant& value)
    {
        zones.setRecNo(recNo);
        zones.edit();
        zones.fieldByName(fieldName).setValue(value);
        zones.post();
    }
};

} // namespace

TEST(DataSourceLayout, ShowsEveryValueFieldInOrderAndNoNestedTable)
{
    TableFixture f;
    DataSource sites(f.sites);
    DataSource zones(f.zones);

    EXPECT_EQ(sites.columnCount(), 2);
    // Zones show their five value fields. The nested _Sensors table gets no column.
    EXPECT_EQ(zones.columnCount(), 5);
    const QStringList zoneFields = {"_ID", "_Nome", "_Phone", "_Delay", "_Enable"};
    for (int column = 0; column < zoneFields.size(); ++column) {
        EXPECT_EQ(zones.headerData(column, Qt::Horizontal).toString(), zoneFields[column]);
        EXPECT_EQ(zones.fieldIndexOfColumn(column), column);
        EXPECT_EQ(zones.columnOfField(zoneFields[column]), column);
    }
    // Column numbers outside 0..4 map to -1 at both ends.
    EXPECT_EQ(zones.fieldIndexOfColumn(5), -1);
    EXPECT_EQ(zones.fieldIndexOfColumn(-1), -1);
    EXPECT_EQ(zones.columnOfField(u"_Sensors"), -1) << "a nested table has no column";
    EXPECT_EQ(sites.columnOfField(u"_Notes"), -1);
    EXPECT_THROW(zones.columnOfField(u"_Missing"), DatasetError) << "a misspelt name is no column";
    // The vertical header shows 1 for the first row.
    EXPECT_EQ(zones.headerData(0, Qt::Vertical).toInt(), 1) << "rows are numbered from one";
}

TEST(DataSourceLayout, IsNamedAfterTheTablesDataSource)
{
    TableDef def;
    def.name = QStringLiteral("CDSet_Ingressi");
    def.dataSourceName = QStringLiteral("DataSource_Ingressi");
    FieldDef id;
    id.name = QStringLiteral("_ID");
    def.fields.push_back(id);
    // Only the definition's dataSourceName decides the model's object name here. The table is
    // built with null pointers for both other arguments.
    Table table(def, nullptr, nullptr);
    EXPECT_EQ(DataSource(table).objectName(), QStringLiteral("DataSource_Ingressi"));
}

TEST(DataSourceLayout, ADestroyedDataSourceIsNoLongerTold)
{
    ThreeZones f;
    {
        DataSource gone(f.zones);
    }
    f.addZone(4, QStringLiteral("d")); // would reach freed memory if it were still listening
    EXPECT_EQ(f.zones.recordCount(), 4);
}

TEST(DataSourceData, EachRoleReadsTheStoredValueOfItsType)
{
    ThreeZones f;
    // Zone a gets _Phone 3 and _Enable true, and b gets _Enable false. Zone c keeps _Phone and
    // _Enable unset and its _Delay as the fixture leaves it.
    f.setZone(1, u"_Phone", 3);
    f.setZone(1, u"_Enable", true);
    f.setZone(2, u"_Enable", false);
    WatchedSource w(f.zones);

    const QVariant none;
    const QVariant checked = static_cast<int>(Qt::Checked);
    const QVariant unchecked = static_cast<int>(Qt::Unchecked);
    struct Case
    {
        int row;
        const char16_t* field;
        QString display;
        QVariant edit;
        QVariant checkState;
    };
    // An unset value displays as empty text and reads as a null QVariant. Only the boolean column
    // has a check state, and an unset boolean still reads as Unchecked.
    const Case cases[] = {
        {0, u"_ID", "1", 1, none},
        {0, u"_Nome", "a", QStringLiteral("a"), none},
        {0, u"_Phone", "3", 3, none},
        {2, u"_Phone", "", none, none},
        {2, u"_Delay", "30", 30, none},
        {0, u"_Enable", "True", true, checked},
        {1, u"_Enable", "False", false, unchecked},
        {2, u"_Enable", "", none, unchecked},
    };
    for (const Case& c : cases) {
        const QModelIndex cell = w.cell(c.row, c.field);
        SCOPED_TRACE(QStringLiteral("row %1 %2").arg(c.row).arg(c.field).toStdString());
        EXPECT_EQ(cell.data(Qt::DisplayRole), c.display);
        EXPECT_EQ(cell.data(Qt::EditRole), c.edit);
        EXPECT_EQ(cell.data(Qt::CheckStateRole), c.checkState);
    }
}

TEST(DataSourceData, EveryCellReadsAsItsFieldDoesOnThatRow)
{
    ThreeZones f;
    f.setZone(2, u"_Enable", true);
    f.zones.first();
    f.addSensor(1, QStringLiteral("s1"));
    f.addSensor(2, QStringLiteral("s2"));
    f.sensors.edit();
    f.sensors.fieldByName(u"_Seen").setValue(QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9)));
    f.sensors.post();

    // Sensors first: walking the zones would take the sensors of the first zone out of view.
    for (Table* table : {&f.sensors, &f.zones}) {
        DataSource source(*table);
        ASSERT_GT(source.rowCount(), 1);
        for (int row = 0; row < source.rowCount(); ++row) {
            // setRecNo(row + 1) puts the table on the row the model reads, so the field is read
            // from that same row. Moving the zones table would swap which sensors are visible,
            // hence the comment above.
            table->setRecNo(row + 1);
            for (int column = 0; column < source.columnCount(); ++column) {
                const Field& field = table->field(source.fieldIndexOfColumn(column));
                SCOPED_TRACE(field.fieldName().toStdString());
                // Display text must equal Field::asString, and the edit role must equal
                // Field::value.
                EXPECT_EQ(source.index(row, column).data().toString(), field.asString());
                EXPECT_EQ(source.index(row, column).data(Qt::EditRole), field.value());
            }
        }
    }
}

TEST(DataSourceData, ARowBeingEditedShowsItsUnpostedValues)
{
    ThreeZones f;
    WatchedSource w(f.zones);
    f.zones.setRecNo(2);
    f.zones.edit();
    f.zones.fieldByName(u"_Nome").setValue(QStringLiteral("typed"));
    // The unposted value is visible through the model at once, and cancel brings back the stored
    // one.
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"a", "typed", "c"}));
    f.zones.cancel();
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"a", "b", "c"}));
}

TEST(DataSourceData, OnlyBooleanColumnsAreCheckableAndEveryColumnIsEditable)
{
    ThreeZones f;
    DataSource source(f.zones);
    for (int column = 0; column < source.columnCount(); ++column) {
        const Qt::ItemFlags flags = source.flags(source.index(0, column));
        EXPECT_TRUE(flags.testFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable));
        // Every column is editable, but only _Enable is user-checkable.
        EXPECT_EQ(flags.testFlag(Qt::ItemIsUserCheckable),
                  column == source.columnOfField(u"_Enable"));
    }
}

TEST(DataSourceEditing, AnEditRunsTheChangeHandlerAndIsPosted)
{
    ThreeZones f;
    WatchedSource w(f.zones);
    int handled = 0;
    // The handler changes another field of the same row during the edit, so the test can check
    // that this change is posted as well.
    f.zones.fieldByName(u"_Nome").setOnChange([&](Field& field) {
        ++handled;
        field.dataSet().fieldByName(u"_Delay").setValue(45);
    });

    ASSERT_TRUE(w.source.setData(w.cell(1, u"_Nome"), QStringLiteral("renamed")));
    EXPECT_EQ(handled, 1);
    // setData edits and posts in one step, leaving the table in Browse on the edited row.
    EXPECT_EQ(f.zones.state(), Table::State::Browse);
    EXPECT_EQ(f.zones.recNo(), 2);
    const Record& stored = *f.zones.recordAt(1);
    // Record values are indexed in field order: 1 is _Nome, 3 is _Delay.
    EXPECT_EQ(stored.values[1], QStringLiteral("renamed"));
    EXPECT_EQ(stored.values[3], 45) << "what the handler set is posted with the edit";
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"a", "renamed", "c"}));
}

TEST(DataSourceEditing, ValuesFromAGridAreReadAsTheFieldsType)
{
    struct Case
    {
        const char16_t* field;
        QVariant value;
        int role;
        QVariant stored; // null: refused without touching the row
    };
    // Text " 5 " is stored as the integer 5. Check states and the text "true" set the boolean. A
    // check state on a text field is refused, and so is anything sent with DisplayRole.
    const Case cases[] = {
        {u"_Phone", QStringLiteral(" 5 "), Qt::EditRole, 5},
        {u"_Phone", 6, Qt::EditRole, 6},
        {u"_Enable", static_cast<int>(Qt::Checked), Qt::CheckStateRole, true},
        {u"_Enable", static_cast<int>(Qt::Unchecked), Qt::CheckStateRole, false},
        {u"_Enable", QStringLiteral("true"), Qt::EditRole, true},
        {u"_Nome", QStringLiteral("x"), Qt::EditRole, QStringLiteral("x")},
        {u"_Nome", static_cast<int>(Qt::Checked), Qt::CheckStateRole, QVariant()},
        {u"_Nome", QStringLiteral("x"), Qt::DisplayRole, QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringView(c.field).toString().toStdString() + " " +
                     c.value.toString().toStdString());
        // Each case gets a fresh fixture, so a refused value is compared with row 0 as ThreeZones
        // made it.
        ThreeZones f;
        WatchedSource w(f.zones);
        const QModelIndex cell = w.cell(0, c.field);
        const QVariant before = cell.data(Qt::EditRole);
        EXPECT_EQ(w.source.setData(cell, c.value, c.role), !c.stored.isNull());
        EXPECT_EQ(cell.data(Qt::EditRole), c.stored.isNull() ? before : c.stored);
        EXPECT_EQ(f.zones.state(), Table::State::Browse);
    }
}

TEST(DataSourceEditing, ARefusedValueIsReportedOnceAndLeavesTheRowAsItWas)
{
    struct Case
    {
        QVariant value;
        QString message;
    };
    // Out-of-range values, whether numbers or text, give the range message with 1 to 8. Text that
    // is not a number gives the integer message instead.
    const Case cases[] = {
        {9, "9 is not a valid value for field '_Phone'. The allowed range is 1 to 8"},
        {QStringLiteral("0"),
         "0 is not a valid value for field '_Phone'. The allowed range is 1 to 8"},
        {QStringLiteral("two"), "'two' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        ThreeZones f;
        // Zone b gets _Phone 3 first, so "left as it was" is checked against a real value, both
        // through the model and in the stored record.
        f.setZone(2, u"_Phone", 3);
        WatchedSource w(f.zones);
        QSignalSpy failures(&w.source, &DataSource::editFailed);

        EXPECT_FALSE(w.source.setData(w.cell(1, u"_Phone"), c.value));
        ASSERT_EQ(failures.count(), 1);
        EXPECT_EQ(failures.at(0).at(0).toString(), c.message);
        EXPECT_EQ(f.zones.state(), Table::State::Browse);
        EXPECT_EQ(w.cell(1, u"_Phone").data(Qt::EditRole), 3);
        EXPECT_EQ(f.zones.recordAt(1)->values[2], 3);
    }
}

TEST(DataSourceEditing, ANewRowIsFilledInWithoutBeingPosted)
{
    ThreeZones f;
    WatchedSource w(f.zones);
    QSignalSpy failures(&w.source, &DataSource::editFailed);
    f.zones.append();
    // append adds the row at the end, record number 4, which is model row 3.
    const int newRow = f.zones.recNo() - 1;

    EXPECT_TRUE(w.source.setData(w.cell(newRow, u"_ID"), 0));
    EXPECT_TRUE(w.source.setData(w.cell(newRow, u"_Nome"), QStringLiteral("new")));
    // The refused value is reported once, but unlike an edit of a posted row the table stays in
    // Insert with the new row kept.
    EXPECT_FALSE(w.source.setData(w.cell(newRow, u"_Phone"), 9));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(f.zones.state(), Table::State::Insert) << "a refused value keeps the new row";
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"a", "b", "c", "new"}));

    w.log.clear();
    f.zones.post();
    // The new row's _ID 0 sorts it ahead of a. The post is told as one move of row 3 to before row
    // 0, not as a removal and an insertion.
    EXPECT_EQ(w.rowSignals(), QStringList({"moved 3 before 0"}));
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"new", "a", "b", "c"}));
}

TEST(DataSourceEditing, AnEditWhileANewRowIsPendingReachesTheRowItWasMadeOn)
{
    ThreeZones f;
    WatchedSource w(f.zones);
    f.zones.insert(); // an untouched new row in front: leaving it drops it and shifts the rest
    ASSERT_EQ(w.column(u"_Nome"), QStringList({"", "a", "b", "c"}));

    // The edit is aimed at model row 2, which shows b while the pending row sits in front. Leaving
    // the pending row drops it and moves b to row 1, yet the edit still lands on b.
    EXPECT_TRUE(w.source.setData(w.cell(2, u"_Nome"), QStringLiteral("B")));
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"a", "B", "c"}));
}

TEST(DataSourceSignals, EachRowChangeIsToldAsTheMatchingRowSignal)
{
    struct Case
    {
        const char* name;
        std::function<void(ThreeZones&)> prepare;
        std::function<void(ThreeZones&)> act;
        QStringList rowSignals;
        QStringList names;
    };
    const auto onSecondRow = [](ThreeZones& f) { f.zones.setRecNo(2); };
    // Moves use Qt's destination, counted before the row is taken out: moving a to the end is
    // "before 3", and one place down is "before 2". An _ID edit that keeps the row's place emits
    // no row signal.
    const Case cases[] = {
        {"append",
         onSecondRow,
         [](ThreeZones& f) { f.zones.append(); },
         {"inserted 3"},
         {"a", "b", "c", ""}},
        {"insert",
         onSecondRow,
         [](ThreeZones& f) { f.zones.insert(); },
         {"inserted 1"},
         {"a", "", "b", "c"}},
        {"cancel of a new row",
         [](ThreeZones& f) { f.zones.insert(); },
         [](ThreeZones& f) { f.zones.cancel(); },
         {"removed 0"},
         {"a", "b", "c"}},
        {"delete",
         onSecondRow,
         [](ThreeZones& f) { f.zones.deleteRecord(); },
         {"removed 1"},
         {"a", "c"}},
        {"_ID edit moving down",
         {},
         [](ThreeZones& f) { f.setZone(1, u"_ID", 10); },
         {"moved 0 before 3"},
         {"b", "c", "a"}},
        {"_ID edit moving one down",
         {},
         [](ThreeZones& f) { f.setZone(1, u"_ID", 2); },
         {"moved 0 before 2"},
         {"b", "a", "c"}},
        {"_ID edit moving up",
         {},
         [](ThreeZones& f) { f.setZone(3, u"_ID", 0); },
         {"moved 2 before 0"},
         {"c", "a", "b"}},
        {"_ID edit keeping its place",
         {},
         [](ThreeZones& f) { f.setZone(2, u"_ID", 2); },
         {},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeZones f;
        if (c.prepare)
            c.prepare(f);
        // The watcher is built after prepare, so only the signals of act are logged.
        WatchedSource w(f.zones);
        c.act(f);
        EXPECT_EQ(w.rowSignals(), c.rowSignals);
        EXPECT_EQ(w.column(u"_Nome"), c.names);
        // f.names reads the table itself, so the model and the table must agree.
        EXPECT_EQ(f.names(f.zones), c.names);
    }
}

TEST(DataSourceSignals, AnotherParentRowResetsToItsRows)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("one"));
    f.addZone(1, QStringLiteral("one-a"));
    f.addZone(2, QStringLiteral("one-b"));
    f.addSite(2, QStringLiteral("two"));
    f.addZone(1, QStringLiteral("two-a"));
    // Watching starts with site two current, the last site added.
    WatchedSource w(f.zones);

    // Changing the parent row resets the model onto site one's zones.
    f.sites.first();
    EXPECT_EQ(w.rowSignals(), QStringList({"reset"}));
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"one-a", "one-b"}));

    w.log.clear();
    // Deleting the current site moves to the remaining site and resets again.
    f.sites.deleteRecord();
    EXPECT_EQ(w.rowSignals(), QStringList({"reset"}));
    EXPECT_EQ(w.column(u"_Nome"), QStringList({"two-a"}));

    w.log.clear();
    f.sites.deleteRecord();
    // With no site left there are no zone rows, and the change is still told as a reset.
    EXPECT_EQ(w.source.rowCount(), 0);
    EXPECT_EQ(w.rowSignals(), QStringList({"reset"}));
}

TEST(DataSourceSignals, ADisabledStretchIsToldAsOneResetAtItsEnd)
{
    ThreeZones f;
    WatchedSource w(f.zones);
    QSignalSpy current(&w.source, &DataSource::currentRowChanged);
    {
        // While quiet lives, no signal reaches the log. Its destruction emits one reset and one
        // currentRowChanged for the row the table ended on.
        ControlsDisabler quiet(f.zones);
        f.addZone(0, QStringLiteral("new"));
        f.setZone(2, u"_ID", 9);
        f.zones.setRecNo(2);
        f.zones.deleteRecord();
        EXPECT_TRUE(w.log.isEmpty());
    }
    EXPECT_EQ(w.log, QStringList({"reset"}));
    EXPECT_EQ(w.column(u"_Nome"), f.names(f.zones));
    ASSERT_EQ(current.count(), 1);
    // currentRowChanged carries the model row, which is the record number minus 1.
    EXPECT_EQ(current.at(0).at(0).toInt(), f.zones.recNo() - 1);
}

// A grid on five zones a to e, its selection bound to the table.
class DataSourceSelection : public ::testing::Test
{
protected:
    DataSourceSelection()
    {
        f.addZone(4, QStringLiteral("d"));
        f.addZone(5, QStringLiteral("e"));
        f.zones.first();
        // The binding is made after the table is on zone a, so the grid starts on row 0.
        w.source.bindSelection(&selection);
    }

    QModelIndex cell(int row, int column = 0) const { return w.source.index(row, column); }
    QString currentName() { return f.zones.fieldByName(u"_Nome").asString(); }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < w.source.rowCount(); ++row)
            if (selection.isRowSelected(row))
                rows << row;
        return rows;
    }
    void click(QItemSelectionModel& grid, int row)
    {
        // ClearAndSelect with Rows makes the call behave as a click on a grid row.
        grid.setCurrentIndex(cell(row),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Each member is built from the one before it, so this declaration order is required.
    ThreeZones f;
    WatchedSource w{f.zones};
    QItemSelectionModel selection{&w.source};
};

TEST_F(DataSourceSelection, TheGridShowsWhereTheTableMovesAndKeepsItsColumn)
{
    EXPECT_EQ(selection.currentIndex(), cell(0)) << "bound on the table's current row";
    EXPECT_EQ(selectedRows(), QList<int>({0}));
    // NoUpdate moves the current cell to column 2 without touching the selection. The later table
    // move must keep that column.
    selection.setCurrentIndex(cell(0, 2), QItemSelectionModel::NoUpdate);

    f.zones.setRecNo(4);
    EXPECT_EQ(selection.currentIndex(), cell(3, 2));
    EXPECT_EQ(selectedRows(), QList<int>({3}));
}

TEST_F(DataSourceSelection, PickingARowMovesTheTableOnceWithoutEcho)
{
    QSignalSpy gridMoves(&selection, &QItemSelectionModel::currentRowChanged);
    QSignalSpy tableMoves(&w.source, &DataSource::currentRowChanged);
    // The click must move the grid once and the table once, with no echo back to the grid.
    click(selection, 2);
    EXPECT_EQ(currentName(), QStringLiteral("c"));
    EXPECT_EQ(gridMoves.count(), 1);
    ASSERT_EQ(tableMoves.count(), 1);
    EXPECT_EQ(tableMoves.at(0).at(0).toInt(), 2);
}

TEST_F(DataSourceSelection, RowsTheUserSelectedSurviveMovesOfTheTable)
{
    // Only the current index follows table moves. The user's two-row selection stays as it was.
    selection.select(QItemSelection(cell(0), cell(1)),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection.setCurrentIndex(cell(1), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(currentName(), QStringLiteral("b"));

    f.zones.setRecNo(5);
    EXPECT_EQ(selection.currentIndex(), cell(4));
    EXPECT_EQ(selectedRows(), QList<int>({0, 1}));
}

TEST_F(DataSourceSelection, EveryBoundGridFollowsAndAGoneOneIsForgotten)
{
    QItemSelectionModel second(&w.source);
    w.source.bindSelection(&second);
    auto third = std::make_unique<QItemSelectionModel>(&w.source);
    w.source.bindSelection(third.get());
    // The third grid is destroyed after binding, so later clicks must leave it alone.
    third.reset();

    click(selection, 3);
    EXPECT_EQ(currentName(), QStringLiteral("d"));
    EXPECT_EQ(second.currentIndex(), cell(3));
    click(second, 1);
    EXPECT_EQ(currentName(), QStringLiteral("b"));
    EXPECT_EQ(selection.currentIndex(), cell(1));
}

TEST_F(DataSourceSelection, AGridOverAProxyOfItsOwnFollowsTheTableBothWays)
{
    QIdentityProxyModel titled;
    titled.setSourceModel(&w.source);
    QItemSelectionModel grid(&titled);
    // Bound through a proxy, so rows are mapped between the proxy's indexes and the source's in
    // both directions.
    w.source.bindSelection(&grid);

    f.zones.setRecNo(3);
    EXPECT_EQ(grid.currentIndex(), titled.index(2, 0));
    grid.setCurrentIndex(titled.index(4, 1),
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(currentName(), QStringLiteral("e"));
}

TEST_F(DataSourceSelection, AfterADeleteTheGridShowsTheRowTheTableWentTo)
{
    QSignalSpy tableMoves(&w.source, &DataSource::currentRowChanged);
    f.zones.setRecNo(2);
    // Deleting b leaves the table on c, which is now model row 1.
    f.zones.deleteRecord();
    EXPECT_EQ(currentName(), QStringLiteral("c"));
    EXPECT_EQ(selection.currentIndex(), cell(1));
    EXPECT_EQ(selectedRows(), QList<int>({1}));

    while (!f.zones.isEmpty())
        f.zones.deleteRecord();
    // Once the table is empty, the last currentRowChanged carries -1 and the grid has no current
    // index.
    EXPECT_EQ(tableMoves.last().at(0).toInt(), -1);
    EXPECT_FALSE(selection.currentIndex().isValid());
}

TEST_F(DataSourceSelection, PickingARowWhileANewRowIsPendingGoesToThatRow)
{
    f.zones.insert(); // untouched, in front of a: leaving it drops it
    EXPECT_EQ(selection.currentIndex(), cell(0));
    // Model row 2 shows b while the pending row sits at 0. Leaving the pending row drops it, so
    // the count returns to 5 and b ends up at row 1.
    click(selection, 2);
    EXPECT_EQ(currentName(), QStringLiteral("b"));
    EXPECT_EQ(f.zones.recordCount(), 5);
    EXPECT_EQ(selection.currentIndex(), cell(1));
    EXPECT_EQ(selectedRows(), QList<int>({1}));
}
