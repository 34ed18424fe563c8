// The road that once froze the program: an installation open with its users grid scrolled to
// the end, then a new installation of another model made through the registry and the model
// dialog, which shows the main window again over grids whose rows are being replaced.
#include "support/new_installation_fixture.h"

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

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kvr::test {
namespace {

using namespace std::chrono_literals;

// Ends the test program with a message when the road has not come to its end in time: a
// frozen event loop never returns to the test to let it fail.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fputs("the program froze on the road\n", stderr);
                  std::abort();
              }
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

template <typename T> T* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return qobject_cast<T*>(widget);
    return nullptr;
}

class ModelSwitchRoadTest : public ::testing::TestWithParam<std::pair<ModelIndex, ModelIndex>>
{
protected:
    static void SetUpTestSuite() { InitLanguage(); }

    QTemporaryDir folder;
    ProgramWindows windows{[](int) {}};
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
    const Watchdog watchdog(60s);

    dm.AddDataSet(opened);
    registry->updateControls();
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    ASSERT_TRUE(main.isVisible());
    auto* users = main.findChild<QTableView*>(QStringLiteral("DBGrid6"));
    ASSERT_NE(users, nullptr);
    users->setFocus();
    QTest::keyClick(users, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(users->currentIndex().row(), users->model()->rowCount() - 1);

    main.action(1)->trigger(); // File > ANAGRAFICA
    QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
    ASSERT_TRUE(modelDialog->isVisible());
    modelDialog->ComboBox1->setCurrentIndex(created);
    QTest::mouseClick(modelDialog->OKBtn, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(registry->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPairOfModels, ModelSwitchRoadTest,
    ::testing::Values(std::pair{Tarn, Tarn}, std::pair{Tarn, Feld}, std::pair{Tarn, Gorm},
                      std::pair{Feld, Tarn}, std::pair{Feld, Feld}, std::pair{Feld, Gorm},
                      std::pair{Gorm, Tarn}, std::pair{Gorm, Feld}, std::pair{Gorm, Gorm}));

} // namespace
} // namespace kvr::test
