// The names the program finds its windows' components, tables, fields and data rules by, checked
// on a new installation of each panel model opened as the program opens it. Every binding stops
// at a name that does not exist, so a misspelt name fails here instead of when a user reaches
// the page, the rule or the transfer that uses it.
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"
#include "support/recording_link_views.h"

#include "codec/block_codec.h"
#include "codec/configuration_part_layouts.h"
#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "errors/error.h"
#include "grid/combo_change.h"
#include "grid/grid_fields.h"
#include "main/main_window.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"
#include "registry/registry_window.h"
#include "shell/program_windows.h"
#include "texts/main_window_texts.h"

#include "dataset/data_source.h"
#include "dataset/table.h"
#include "panel/row_numbers.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace kvr::test {
namespace {

// A panel that answers every read with the block last written to the same place, so that what
// a part writes is read back through the same layout; a block never written (a part whose
// write sends nothing) is read as zeros.
class EchoPanel : public PanelExchange
{
public:
    int Transact(int part, int block, const QByteArray& data, bool write) override
    {
        if (write) {
            written_.insert({part, block}, data);
            return ExchangeResult::Done;
        }
        reply_ = written_.value({part, block}, QByteArray(RxDataSize, '\0'));
        replyLength_ = static_cast<int>(reply_.size());
        reply_.append(RxDataSize - reply_.size(), '\0');
        return ExchangeResult::Done;
    }
    const QByteArray& RxData() const override { return reply_; }
    int RxDataLength() const override { return replyLength_; }
    void flush() override {}
    QString lastErrorText() const override { return QString(); }

private:
    static constexpr int RxDataSize = 132;
    QHash<std::pair<int, int>, QByteArray> written_;
    QByteArray reply_;
    int replyLength_ = 0;
};

struct ModelCase
{
    const char* name;
    ModelIndex model;
};

void PrintTo(const ModelCase& c, std::ostream* out)
{
    *out << c.name;
}

class NamesTest : public ::testing::TestWithParam<ModelCase>
{
protected:
    static void SetUpTestSuite() { InitLanguage(); }

    // The data module binds its rules when it is made, the main window its grids, controls and
    // pages when the catalogue is there; opening the installation shapes the window for its
    // model.
    void SetUp() override
    {
        windows.attach(dm);
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        dm.AddDataSet(GetParam().model);
        auto* registry = topLevel<TForm_Anagrafica>("Form_Anagrafica");
        ASSERT_NE(registry, nullptr);
        registry->updateControls();
        registry->Button_Ok->click();
        ASSERT_TRUE(main().isVisible());
    }

    template <typename T> static T* topLevel(const char* name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String(name))
                return qobject_cast<T*>(widget);
        return nullptr;
    }

    TForm6& main() { return *windows.mainWindow(); }

    QTemporaryDir folder;
    ProgramWindows windows{[](int) {}, [] { return QStringList(); }};
    TDM dm{windows, folder.path()};
};

// The change rules of the in-place combos find the grids they copy a change over by name, when
// a change comes: each grid is there, shows the table the rules take it for and has the field
// whose changes the rules send to it.
TEST_P(NamesTest, EveryGridTheComboChangesCopyOverShowsItsTableAndField)
{
    for (const ComboChangeGrid& target : comboChangeGrids()) {
        SCOPED_TRACE(target.grid.toStdString());
        const auto& grid = main().components().get<QTableView>(target.grid);
        DataSource* source = gridDataSource(grid);
        ASSERT_NE(source, nullptr);
        if (!target.table.isEmpty()) {
            EXPECT_EQ(source->table().name(), target.table);
        }
        if (!target.field.isEmpty()) {
            EXPECT_NO_THROW(source->table().fieldByName(target.field));
        }
    }
}

// A table without numbers is one whose rows the program numbers itself: a misspelt name would
// leave the user's rows of that table unnumbered.
TEST_P(NamesTest, EveryNumberedTableIsATableOfTheCatalogue)
{
    for (const QString& name : numberedTableNames())
        EXPECT_NO_THROW(dm.table(name)) << name.toStdString();
}

// Each part is written from the new installation and read back into it, block by block, after
// its check before a write: every table and field its coding names is looked up on the way.
TEST_P(NamesTest, EveryPartLayoutFindsItsTablesAndFields)
{
    const PartLayouts layouts = configurationPartLayouts();
    EchoPanel panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    BlockCodec codec(dm, panel, state, window, display, configurationPartLayouts());
    const int panelType = dm.GetPanelType();
    for (const int part : layouts.parts()) {
        SCOPED_TRACE(testing::Message() << "part " << part);
        for (const PartTable& table : layouts.find(part)->tables)
            EXPECT_NO_THROW(dm.table(table.name)) << table.name.toStdString();
        try {
            codec.checkBeforeWrite(part);
            for (const int direction : {1, 0})
                for (int block = 0; block < PartBlockCounts(part, panelType); ++block)
                    EXPECT_EQ(codec.TransferPart(part, block, direction), ExchangeResult::Done);
        } catch (const std::exception& error) {
            ADD_FAILURE() << errorText(error).toStdString();
        }
    }
}

const ModelCase Models[] = {{"Tarn", Tarn}, {"Feld", Feld}, {"Gorm", Gorm}};

INSTANTIATE_TEST_SUITE_P(PanelModels, NamesTest, ::testing::ValuesIn(Models),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvr::test
