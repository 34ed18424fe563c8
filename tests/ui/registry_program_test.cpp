// The registry among the program's real windows: the model dialog's road, the questions as the
// user sees them and an installation opened in the real main window.
#include "support/catalogue_held_elsewhere.h"
#include "support/new_installation_fixture.h"

#include "engine/main_window_names.h"
#include "main/main_window.h"
#include "main/page_tab_widget.h"
#include "registry/registry_window.h"
#include "shell/program_windows.h"
#include "startup/type_central.h"
#include "status/canvas_image.h"
#include "status/led.h"
#include "status/status_frame.h"
#include "status/status_frame_display.h"
#include "texts/main_window_texts.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace kvr::test {
namespace {

// What one message box showed, captured by the answerers just before they click, so that a test
// can check the title, text, icon and buttons after the box's modal loop has returned.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Members are built in declaration order, and that order is needed: windows captures this for its
// quit callback, and dm is built from windows and from folder.path(), so both must exist before
// dm.
class RegistryProgramTest : public ::testing::Test
{
protected:
    // Language setup runs once for the whole suite, before any test's windows are made.
    static void SetUpTestSuite() { InitLanguage(); }

    // The windows are attached before DataModuleCreate runs. A start that is not Ready stops the
    // test here. After it, the registry and the model dialog are found among the top-level widgets
    // by object name.
    void SetUp() override
    {
        windows.attach(dm);
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        registry = topLevel<TForm_Anagrafica>("Form_Anagrafica");
        modelDialog = topLevel<TTypeCentral>("TypeCentral");
        ASSERT_NE(registry, nullptr);
        ASSERT_NE(modelDialog, nullptr);
    }

    // Returns the first top-level widget whose object name matches, cast to T. A matching name on
    // a widget of another type gives nullptr, and the search does not go on.
    template <typename T> static T* topLevel(const char* name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String(name))
                return qobject_cast<T*>(widget);
        return nullptr;
    }

    // Presses `button` on the next message box once it is up and notes what it showed.
    void answerNextBox(QMessageBox::StandardButton button)
    {
        // A zero-delay timer fires only once an event loop runs. Here that is the box's own modal
        // loop, started by the action the test performs next. So this must be called before the
        // click that opens the box.
        QTimer::singleShot(0, &boxAnswerer, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Inside the lambda, ASSERT_NE returns only from the lambda. The failure is still
            // recorded against the running test.
            ASSERT_NE(box, nullptr);
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            // The requested button must be one of the box's standard buttons, since button() is
            // looked up among them.
            box->button(button)->click();
        });
    }

    // Presses the buttons captioned `captions` on the boxes that come up next, one per box.
    void answerBoxesInTurn(QStringList captions)
    {
        // Polls every 10 ms. If no modal box is up yet, it reschedules itself with the same
        // captions. The list is captured by copy and the lambda is mutable, so takeFirst consumes
        // it one caption per box.
        QTimer::singleShot(10, &boxAnswerer, [this, captions]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                answerBoxesInTurn(captions);
                return;
            }
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            const QString caption = captions.takeFirst();
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(u'&') == caption) {
                    button->click();
                    break;
                }
            // It goes on only while captions remain. For example, {"OK", "Resta nel programma"}
            // answers the save error first and then the question that follows it.
            if (!captions.isEmpty())
                answerBoxesInTurn(captions);
        });
    }

    // Dereferences mainWindow() unchecked; the tests use it only after SetUp has started the data
    // module.
    TForm6& main() { return *windows.mainWindow(); }

    QTemporaryDir folder;
    // Each exit code the program asks to quit with is recorded here. An empty list means the
    // program kept running.
    QList<int> quitCodes;
    ProgramWindows windows{[this](int code) { quitCodes << code; }, [] { return QStringList(); }};
    TDM dm{windows, folder.path()};
    // Neither pointer owns its window; both are filled in SetUp.
    TForm_Anagrafica* registry = nullptr;
    TTypeCentral* modelDialog = nullptr;
    // Boxes are appended in the order they were shown.
    QList<ShownBox> boxes;
    QObject boxAnswerer; // a box never shown is not answered in a later test
};

TEST_F(RegistryProgramTest, NewInstallationThroughTheModelDialog)
{
    ASSERT_TRUE(registry->isVisible());
    // With no records yet, the main window stays hidden.
    EXPECT_FALSE(main().isVisible()) << "an empty catalogue has nothing to show";
    // Crea opens the model dialog and disables the registry while the dialog is up.
    QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
    EXPECT_TRUE(modelDialog->isVisible());
    EXPECT_FALSE(registry->isEnabled());

    // Choosing a model and pressing OK adds exactly one record. It also resets the combo to -1 and
    // re-enables the registry. The main window is shown but stays disabled while the registry is
    // up.
    modelDialog->ComboBox1->setCurrentIndex(Gorm);
    QTest::mouseClick(modelDialog->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(modelDialog->isVisible());
    EXPECT_EQ(modelDialog->ComboBox1->currentIndex(), -1) << "the next one asks afresh";
    EXPECT_TRUE(registry->isEnabled());
    EXPECT_TRUE(registry->Button_Ok->isEnabled());
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isEnabled()) << "while the registry is up";

    // A second Crea that is cancelled restores the registry and leaves the count at one.
    QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
    QTest::mouseClick(modelDialog->CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(registry->isEnabled());
    EXPECT_TRUE(registry->GroupBox6->isEnabled());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
}

TEST_F(RegistryProgramTest, OkOpensTheInstallationInTheShapedMainWindow)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    // updateControls lets Button_Ok reflect the two records just added.
    registry->updateControls();
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    EXPECT_FALSE(registry->isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(main().isEnabled());
    // The caption is a fixed prefix, the version text, the current record's _NomeCliente and its
    // model name. The current record is the Gorm, added last.
    EXPECT_EQ(main().windowTitle(), QStringLiteral("KVR for (Q9Z SERIES) ") + AppVersionText() +
                                        QStringLiteral("   (") +
                                        dm.CDSet_Kelvaro.fieldByName(u"_NomeCliente").asString() +
                                        QStringLiteral(")  MODEL GORM V2"));
    EXPECT_EQ(main().pageControl()->currentIndex(), 0);
    EXPECT_TRUE(main().pageControl()->isTabVisible(TForm6::PstnPage));
    auto* users = main().findChild<QTableView*>(QStringLiteral("DBGrid6"));
    ASSERT_NE(users, nullptr);
    const QHeaderView& header = *users->horizontalHeader();
    // Column positions go through the header's visual-to-logical mapping, because columns may have
    // been moved. Visual column 8 is shown for the Gorm.
    EXPECT_FALSE(users->isColumnHidden(header.logicalIndex(8)));

    // Action 1 brings the registry back and disables the main window.
    main().action(1)->trigger();
    EXPECT_TRUE(registry->isVisible());
    EXPECT_FALSE(main().isEnabled());
    registry->DBGrid1->setCurrentIndex(registry->DBGrid1->model()->index(
        0, registry->DBGrid1->horizontalHeader()->logicalIndex(0)));
    // Closing the registry with row 0 selected opens that row, the Tarn. That switches the hidden
    // column, the caption and the panel limits together.
    registry->close();
    EXPECT_TRUE(users->isColumnHidden(header.logicalIndex(8))) << "the Tarn has four partials";
    EXPECT_TRUE(main().windowTitle().endsWith(QStringLiteral("MODEL TARN V2")));
    EXPECT_EQ(dm.panelLimits().MaxInputs, 12);
}

// The TEST page may still show the last status of the installation open before, its panel's:
// opening an installation shows the status frame as before any status.
TEST_F(RegistryProgramTest, OpeningAnInstallationEmptiesTheStatusFrame)
{
    // Every kind of status display is filled by hand. Then an installation is reopened, and the
    // frame must be back to its initial look.
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    registry->updateControls();
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    auto& frame = main().components().get<TPannello>(u"Pannello1");
    // The GSM image taken before any level is shown serves as the empty picture for both the GSM
    // and the battery images.
    const QImage noLevel = frame.Image_GSM_SIGNAL->canvas();
    StatusFrameDisplay display(frame, *main().action(MainAction::Connect));
    display.setInputLed(2, true);
    display.setOutputLed(16, true);
    display.setStateLed(1, true);
    display.setDeviceLed(5, 0, true);
    display.showGsmLevel(50);
    display.showBatteryLevel(80);
    display.setOperatorName(QStringLiteral("Oper"));
    display.setCredit(QStringLiteral("012,50"));
    // This makes sure the battery level really changed the image. Otherwise the later equality
    // would prove nothing.
    ASSERT_NE(frame.Image_BATTERY->canvas(), noLevel);
    ASSERT_FALSE(frame.isStatusLive()) << "no live status runs";

    main().action(MainAction::Registry)->trigger();
    registry->DBGrid1->setCurrentIndex(registry->DBGrid1->model()->index(
        0, registry->DBGrid1->horizontalHeader()->logicalIndex(0)));
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    ASSERT_TRUE(main().windowTitle().endsWith(QStringLiteral("MODEL TARN V2")));

    // Every led on the frame must be off, whatever the earlier calls set.
    for (const ThhALed* led : frame.findChildren<ThhALed*>())
        ASSERT_FALSE(led->Value());
    EXPECT_EQ(frame.Label_NomeOperatore->text(), QStringLiteral("-----------------"));
    EXPECT_EQ(frame.Label_Credito->text(), QStringLiteral("-----------------"));
    EXPECT_EQ(frame.Image_GSM_SIGNAL->canvas(), noLevel);
    EXPECT_EQ(frame.Image_BATTERY->canvas(), noLevel);
    EXPECT_TRUE(frame.isStatusLive()) << "nothing greyed is left";
}

// A click on the selected cell opens its editor a moment later, after OK may already have hidden
// the registry; the next installation is made all the same.
TEST_F(RegistryProgramTest, ANewInstallationIsMadeWhateverTheGridWasDoing)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    registry->updateControls();
    // The registry is made active so the clicks reach the grid as they would in a focused window.
    QApplication::setActiveWindow(registry);
    QTableView& grid = *registry->DBGrid1;
    const QPoint firstName =
        grid.visualRect(grid.model()->index(0, grid.horizontalHeader()->logicalIndex(0))).center();
    // The second click lands on the already selected cell. This starts the delayed editor, which
    // is still pending when OK hides the registry.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, firstName);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, firstName);
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    ASSERT_FALSE(registry->isVisible());
    // The editor is due once no double click can follow, on the grid's own timer.
    const auto editorDue = [&grid] {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&grid);
        return std::any_of(timers.begin(), timers.end(), [](const auto& timer) {
            return timer.interval == QApplication::doubleClickInterval();
        });
    };
    ASSERT_TRUE(editorDue());
    // qWaitFor spins the event loop until that timer is gone, so the delayed editor has had its
    // chance to open.
    ASSERT_TRUE(QTest::qWaitFor([&editorDue] { return !editorDue(); }));

    main().action(1)->trigger();
    // On reopening the registry, no editor widget sits on the current cell.
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr) << "no editor opened unseen";
    QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
    modelDialog->ComboBox1->setCurrentIndex(Feld);
    // Return on the combo accepts the dialog the same way OK does.
    QTest::keyClick(modelDialog->ComboBox1, Qt::Key_Return);
    // Two records plus the new one make three. The new record is current and is not left in edit
    // mode.
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 3);
    EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_TipoCentrale").asString(),
              QStringLiteral("MODEL FELD V2"));
    EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing());
    EXPECT_TRUE(registry->isEnabled());
}

// A cell editor opened while another window had the focus has never had it, so no loss of focus
// closes it; making the installation closes it first.
TEST_F(RegistryProgramTest, ANewInstallationIsMadePastACellEditorWithoutTheFocus)
{
    dm.AddDataSet(Tarn);
    registry->updateControls();
    // The main window is active, so the editor opened next never gets the focus.
    QApplication::setActiveWindow(&main());
    QTableView& grid = *registry->DBGrid1;
    grid.setCurrentIndex(grid.model()->index(0, grid.horizontalHeader()->logicalIndex(0)));
    grid.edit(grid.currentIndex());
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    // panelModelChosen is called directly, without the dialog. It must close the open editor
    // before adding the record.
    registry->panelModelChosen(Feld);
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
}

TEST_F(RegistryProgramTest, DeletionIsAskedWithoutAnIconAndOnlyYesDeletes)
{
    dm.AddDataSet(Feld);
    registry->updateControls();
    // Cancel keeps the single record; only the later Yes empties the catalogue.
    answerNextBox(QMessageBox::Cancel);
    QTest::mouseClick(registry->Button_Elimina, Qt::LeftButton);
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    answerNextBox(QMessageBox::Yes);
    QTest::mouseClick(registry->Button_Elimina, Qt::LeftButton);
    EXPECT_TRUE(dm.CDSet_Kelvaro.isEmpty());

    // Both questions look the same: no icon, Yes and Cancel, and the registry's title.
    ASSERT_EQ(boxes.size(), 2);
    for (const ShownBox& box : boxes) {
        EXPECT_EQ(box.text, QStringLiteral("Eliminare la configurazione selezionata?"));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_EQ(box.title, registry->windowTitle());
    }
    // Once the catalogue is empty, the main window hides again and Crea stays available.
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(registry->Button_Crea->isEnabled());
}

TEST_F(RegistryProgramTest, QuestionsKeepTheProgramsCaptionOnceAnInstallationIsOpen)
{
    dm.AddDataSet(Feld);
    registry->updateControls();
    QTest::mouseClick(registry->Button_Ok, Qt::LeftButton);
    main().action(1)->trigger();
    answerNextBox(QMessageBox::Cancel);
    QTest::mouseClick(registry->Button_Elimina, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    // With an installation open, boxes use the program's caption rather than the main window's
    // title, which names the installation.
    EXPECT_EQ(boxes.at(0).title, mainWindowTexts().windowCaption);
    EXPECT_NE(main().windowTitle(), mainWindowTexts().windowCaption) << "it names the installation";
}

TEST_F(RegistryProgramTest, AnEmptyCatalogueTellsThereIsNothingToDeleteAndAsksBeforeQuitting)
{
    answerNextBox(QMessageBox::Ok);
    // The click handler is called directly on an empty catalogue. It only tells the user there is
    // nothing to delete.
    registry->Button_EliminaClick();
    answerNextBox(QMessageBox::No);
    // Closing the registry asks whether to quit. No keeps it on screen and records no exit code.
    registry->close();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0).text, QStringLiteral("Non ci sono configurazioni attive"));
    EXPECT_EQ(boxes.at(0).buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes.at(1).text, QStringLiteral("Vuoi uscire da programma?"));
    EXPECT_EQ(boxes.at(1).buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(boxes.at(1).icon, QMessageBox::NoIcon);
    EXPECT_TRUE(registry->isVisible());
    EXPECT_TRUE(quitCodes.isEmpty());
}

// A close while the catalogue cannot be saved keeps the program and its edits until the user
// chooses to quit without saving.
TEST_F(RegistryProgramTest, ClosingWhileTheSaveFailsLetsTheUserStayAndSaveLater)
{
    dm.AddDataSet(Tarn);
    // The first save must succeed. The post after it leaves a change that only a later save can
    // write.
    ASSERT_TRUE(dm.Save());
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(u"_NomeCliente").setValue(QStringLiteral("Rossi"));
    dm.CDSet_Kelvaro.post();

    // Another program holding the file locked makes the save fail.
    const QString path = dm.catalogue().path();
    {
        // The lock lasts only for this scope. The close inside it meets the failed save: OK
        // dismisses the error, and the next answer chooses to stay.
        const CatalogueHeldElsewhere other(path);
        ASSERT_TRUE(other.held());
        answerBoxesInTurn({QStringLiteral("OK"), QStringLiteral("Resta nel programma")});
        main().close();
    }

    EXPECT_TRUE(quitCodes.isEmpty());
    ASSERT_EQ(boxes.size(), 2);
    // The error names the file with native separators.
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Il catalogo non è stato salvato: uscendo ora le "
                                            "modifiche andranno perse."));

    // With the lock gone, a second close saves and quits with code 0. Reading the file through
    // sqlite directly shows the posted name was written.
    main().close();
    EXPECT_EQ(quitCodes, QList<int>{0});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT \"_NomeCliente\" FROM \"CDSet_Kelvaro\"", -1,
                                 &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), "Rossi");
    sqlite3_finalize(select);
    sqlite3_close(other);
}

// The export copies the file: the user is asked before unsaved work is left out of it, and a save
// that fails exports nothing.
TEST_F(RegistryProgramTest, ExportWithUnsavedWorkAsksWhetherToSaveFirst)
{
    // The record was added but never saved, so the export finds unsaved work.
    dm.AddDataSet(Tarn);
    registry->updateControls();
    // Annulla cancels the export and leaves the changes unsaved.
    answerBoxesInTurn({QStringLiteral("Annulla")});
    registry->Action1->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, mainWindowTexts().windowCaption);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Il catalogo ha modifiche non salvate,\nche il file esportato "
                             "non conterrebbe.\n\nSalvare il catalogo prima "
                             "di esportarlo?"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(dm.catalogue().hasUnsavedChanges());

    const QString path = dm.catalogue().path();
    {
        const CatalogueHeldElsewhere other(path);
        ASSERT_TRUE(other.held());
        // Sì asks for a save first. With the file locked the save fails, OK dismisses its error,
        // and nothing is exported.
        answerBoxesInTurn({QStringLiteral("Sì"), QStringLiteral("OK")});
        registry->Action1->trigger();
    }
    ASSERT_EQ(boxes.size(), 3) << "no file dialog after the failed save";
    EXPECT_EQ(boxes[1].text, boxes[0].text);
    EXPECT_TRUE(boxes[2].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(dm.catalogue().hasUnsavedChanges());
}

} // namespace
} // namespace kvr::test
