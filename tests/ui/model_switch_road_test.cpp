// The road that once froze the program: an installation open with its users grid scrolled to
// the end, then a new installation of another model made through the registry and the model
// dialog, which shows the main window again over grids whose rows are being replaced.
#include "support/new_installation_fixture.h"
#include "support/watchdog.h"

#include "main/main_window.h"
#include "registry/registry_window.h"
#include "shell/program_windows.h"
#include "startup/type_central.h"
#include "texts/main_window_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace kvr::test {
namespace {

using namespace std::chrono_literals;

// Returns the first top-level widget named `name` as a T, or null if none has that name; if that
// widget is not a T, the cast makes it null too.
template <typename T> T* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return qobject_cast<T*>(widget);
    return nullptr;
}

// Each case pairs the model of the installation opened first with the model of the one created
// after it.
class ModelSwitchRoadTest : public ::testing::TestWithParam<std::pair<ModelIndex, ModelIndex>>
{
protected:
    static void SetUpTestSuite() { InitLanguage(); }

    // Declared before `dm`, which reads its path, since members are built in declaration order.
    QTemporaryDir folder;
    // Both callbacks do nothing, so no outside event reaches the windows.
    ProgramWindows windows{[](int) {}, [] { return QStringList(); }};
    TDM dm{windows, folder.path()};
};

TEST_P(ModelSwitchRoadTest, ANewInstallationOfAnotherModelOverAScrolledGridKeepsTheProgramGoing)
{
    const auto [opened, created] = GetParam();
    windows.attach(dm);
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    auto* registry = topLevel<TForm_Anagrafica>("Form_Anagrafica");
    auto* modelDialog = topLevel<TTypeCentral>("TypeCentral");
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(modelDialog, nullptr);
    TForm6& main = *windows.mainWindow();
    // Held until the test ends, so it covers every step of the road below.
    const Watchdog watchdog(60s);

    dm.AddDataSet(opened);
    registry->updateControls();
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    ASSERT_TRUE(main.isVisible());
    auto* users = main.findChild<QTableView*>(QStringLiteral("DBGrid6"));
    ASSERT_NE(users, nullptr);
    users->setFocus();
    // Ctrl+End moves the grid to its last row; the events are then processed so the current index
    // is settled before the check.
    QTest::keyClick(users, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(users->currentIndex().row(), users->model()->rowCount() - 1);

    main.action(1)->trigger(); // File > ANAGRAFICA
    QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
    ASSERT_TRUE(modelDialog->isVisible());
    // The model is chosen by its position in the combo, which this code takes to be its ModelIndex
    // value.
    modelDialog->ComboBox1->setCurrentIndex(created);
    QTest::mouseClick(modelDialog->OKBtn, Qt::LeftButton);
    QApplication::processEvents();

    // Two records: the installation added before the grid was scrolled and the one just created.
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(registry->isVisible());
}

// All nine ordered pairs of the three models, each model also followed by itself.
INSTANTIATE_TEST_SUITE_P(EveryPairOfModels, ModelSwitchRoadTest,
                         ::testing::Values(std::pair{Tarn, Tarn}, std::pair{Tarn, Feld},
                                           std::pair{Tarn, Gorm}, std::pair{Feld, Tarn},
                                           std::pair{Feld, Feld}, std::pair{Feld, Gorm},
                                           std::pair{Gorm, Tarn}, std::pair{Gorm, Feld},
                                           std::pair{Gorm, Gorm}));

} // namespace
} // namespace kvr::test
