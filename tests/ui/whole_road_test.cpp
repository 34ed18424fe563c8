// The whole program walked as a new user, on a real display: the program started in this
// process on a scratch folder, with a simulated panel on an in-process line as the only port, so
// that every transfer runs on the line's clock, one step straight after the other, and ends alike
// whatever the machine's load. For each panel model an installation is made, everything is
// received from a panel seeded with an earlier installation's work, every page is visited and
// one value edited on each through its own editor, everything is sent back and the panel's parts
// compared, the event log is read and exported, and the catalogue saved. Then the program is
// left through File > Exit, started again, and every edit is found in its installation.
//
// Each step is a test of its own, named after its model and what it does, all on one program
// start: a step that fails is reported by its name and the road goes on with the next, while a
// step that needs a failed one is reported as not run, naming it.
#include "modal_answers.h"
#include "road_seed.h"

#include "support/in_process_line.h"
#include "support/panel_responder.h"
#include "support/watchdog.h"

#include "dataset/data_source.h"
#include "dialogs/com_set_dialog.h"
#include "engine/transfer_engine.h"
#include "grid/cell_combo_box.h"
#include "grid/grid_fields.h"
#include "main/main_window.h"
#include "main/page_tab_widget.h"
#include "panel/panel_models.h"
#include "protocol/panel_link.h"
#include "protocol/panel_parts.h"
#include "registry/registry_grid.h"
#include "registry/registry_window.h"
#include "shell/program_start.h"
#include "startup/login_window.h"
#include "startup/type_central.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

using namespace std::chrono_literals;

// The time-out picked in the port dialog. The silence that ends each reply passes on the line's
// clock, so it costs no time of the machine's.
constexpr int ReplyTimeoutMs = 100;
constexpr int StepTimeoutMs = 20000;
// How often a wait looks again at what comes without an event of its own.
constexpr int WakeIntervalMs = 10;
// A whole configuration is some 300-400 exchanges, each only the program's own work here; the
// deadline is for a program that no longer ends its transfer.
constexpr int TransferTimeoutMs = 180000;

const QString Success = QStringLiteral("Operazione conclusa con successo");
const QString NoAnswer = QStringLiteral("La centrale non risponde");
const QString OverwriteQuestion = QStringLiteral("Vuoi Sovrascrivere la configurazione esistente");

const int Models[] = {1, 2, 3};

constexpr int GeneralParametersPart = 29;

// How the user changes a value.
enum class Editor
{
    Typed,  // the cell's editor opened, its text replaced, Enter
    Picked, // the cell's list opened and an item clicked
    Ticked, // a click on the cell's check box
};

// How the part carries the value: as its text, or coded (a number, a word's number, a flag).
enum class Sent
{
    AsText,
    Coded,
};

// One page's edit: where, how, the value, and the part that carries it to the panel.
struct PageEdit
{
    const char* page;
    const char* grid;
    int row; // from 1
    const char* field;
    Editor editor;
    const char* value; // typed, or the item picked; for a tick, what the cell holds after it
    Sent sent;
    int part;
    std::set<int> models = {1, 2, 3};
    // The row is a device the panel has learnt: the program lets it be edited once received.
    bool learnt = false;
};

// One edit on each page and sub-page, each in a part of its own where it can be; the seed's
// own edits are elsewhere, so each of these changes what the panel held.
const PageEdit PageEdits[] = {
    {"UTENTI", "DBGrid6", 5, "_Nome", Editor::Typed, "CUSTODE", Sent::AsText, 24},
    {"INGRESSI Messaggi", "DBGrid10", 1, "_Msg1", Editor::Typed, "GARAGE", Sent::Coded, 8},
    {"INGRESSI Funzioni / Tipo", "DBGrid15", 5, "_TimeInIngresso", Editor::Picked, "40",
     Sent::Coded, 10},
    {"INGRESSI Telefoni", "DBGrid11", 1, "_TipoChiamataTel3", Editor::Picked, "Voce", Sent::Coded,
     7},
    {"INGRESSI Adattamento",
     "DBGrid44",
     3,
     "_Adattamento",
     Editor::Picked,
     "-20",
     Sent::Coded,
     11,
     {3}},
    {"USCITE Messaggi", "DBGrid16", 2, "_Msg1", Editor::Typed, "CUCINA", Sent::Coded, 17},
    {"TELEFONI Rubrica", "DBGrid3", 4, "_Tel", Editor::Typed, "0471998877", Sent::AsText, 30},
    {"PROGRAMMI", "DBGrid4", 4, "_TempoUscita", Editor::Picked, "50", Sent::Coded, 20},
    {"EVENTI DI SISTEMA", "DBGrid32", 2, "_Tel1", Editor::Picked, "Voce", Sent::Coded, 32},
    {"CONTACT ID", "DBGrid30", 3, "_Tel", Editor::Typed, "0299887766", Sent::Coded, 33},
    {"CONTACT ID eventi", "DBGrid31", 4, "_CodiceIDC", Editor::Picked, "131", Sent::Coded, 35},
    {"CONTACT ID codici (4+2)", "DBGrid40", 3, "_Code", Editor::Picked, "5A", Sent::Coded, 49},
    {"RADIO",
     "DBGrid9",
     2,
     "_Nome",
     Editor::Typed,
     "FINESTRA BAGNO",
     Sent::AsText,
     37,
     {2, 3},
     true},
    {"PERIFERICHE", "DBGrid12", 1, "_Enable", Editor::Ticked, "True", Sent::Coded, 2},
    {"GRUPPI", "DBGrid25", 2, "_Msg1", Editor::Typed, "ALLARME", Sent::Coded, 23},
    {"TIMERS", "DBGrid34", 2, "_Ora", Editor::Typed, "21:37", Sent::Coded, 42},
    {"EDITA VOCABOLI", "DBGrid43", 20, "_Messaggio", Editor::Typed, "SOTTOTETTO", Sent::AsText, 52},
};

// A page's edit in one of its field controls: a switch clicked, or a value typed and Enter.
struct ControlEdit
{
    const char* page;
    const char* control;
    const char* value; // typed; none for a switch, which is found as the click left it
    Sent sent;
    int part;
    std::set<int> models = {1, 2, 3};
};

const ControlEdit ControlEdits[] = {
    {"PARAMETRI VARI", "DBCheckBox_Manutenzione", nullptr, Sent::Coded, GeneralParametersPart},
    {"BLOCCO INSERIMENTO", "DBCheckBox_BLKTamper", nullptr, Sent::Coded, GeneralParametersPart},
    {"PSTN", "DBCheckBox_PSTN_DialtoneControl", nullptr, Sent::Coded, 48},
    {"NETWORK SETUP", "DBEdit_Net_CloudName", "CASAROSSI", Sent::AsText, 51},
    {"TELEFONI Parametri", "DBSpinEdit_NumTentativiChiamate", "6", Sent::Coded, 31},
};

struct RoadStop
{};

template <typename T> T* visibleTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget); found != nullptr && found->isVisible())
            return found;
    return nullptr;
}

void clickAt(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

void click(QWidget& widget)
{
    clickAt(widget, widget.rect().center());
}

// A test's name made of a page's or a model's: its letters and digits, anything between them
// one underscore.
std::string nameOf(const QString& text)
{
    std::string name;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            name += static_cast<char>(c.toLatin1());
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

std::string firstRunSuite(int model)
{
    return "FirstRun_" + nameOf(PanelModelNames().at(model));
}

std::string editStep(int model, const char* page)
{
    return firstRunSuite(model) + ".Edits_" + nameOf(QString::fromLatin1(page));
}

class WholeRoad
{
public:
    // The program started from now on makes its port on the in-process line, and its transfers
    // step at once: the panel's replies come on the line's clock, so waiting between two steps
    // would only spend the machine's. A request it should never send fails the step that sent it.
    WholeRoad()
        : realPorts_(PanelLink::replaceProgramPortMaker(line_.portMaker())),
          programSteps_(TransferEngine::replaceProgramStepInterval(0ms))
    {
        panel_.expectMalformedRequests();
        for (const int model : Models)
            seeds_[model] = panelSeed(model);
    }

    ~WholeRoad()
    {
        program_.reset();
        PanelLink::replaceProgramPortMaker(realPorts_);
        TransferEngine::replaceProgramStepInterval(programSteps_);
    }

    WholeRoad(const WholeRoad&) = delete;
    WholeRoad& operator=(const WholeRoad&) = delete;

    // Each step begins with no answer armed by an earlier one.
    void beginStep() { answers_.clear(); }

    // A window nobody expected fails the step. A failed step leaves nothing open for the next:
    // neither a list or a menu nor a dialog.
    void endStep(const std::string& step, bool passed)
    {
        if (!answers_.surprises().isEmpty()) {
            ADD_FAILURE() << "unexpected windows: "
                          << answers_.surprises().join(QStringLiteral(" | ")).toStdString();
            passed = false;
        }
        const QStringList malformed = panel_.malformedRequests();
        if (malformed.size() > malformedSeen_) {
            ADD_FAILURE() << "the panel received what the program should never send:\n"
                          << malformed.mid(malformedSeen_).join(u'\n').toStdString();
            malformedSeen_ = int(malformed.size());
            passed = false;
        }
        passed_[step] = passed;
        if (passed)
            return;
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
             popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        answers_.clear();
    }

    bool passed(const std::string& step) const
    {
        const auto found = passed_.find(step);
        return found != passed_.end() && found->second;
    }

    void startAndLogIn()
    {
        exitCode_.reset();
        program_ = std::make_unique<ProgramStart>(
            programFolder_.path(), [] { return QStringList{InProcessLine::portName()}; },
            [this](int code) { exitCode_ = code; });
        logIn();
    }

    // File > Exit from the main window, which the registry's OK brings back when it is shown;
    // the program's windows and catalogue go with its end, as when its event loop returns.
    void leaveThroughFileExit()
    {
        if (registry().isVisible())
            openCurrent();
        TForm6& window = mainWindow();
        QMenuBar& menus = *window.menuBar();
        auto* file = window.findChild<QMenu*>(QStringLiteral("File1"));
        check(file != nullptr, QStringLiteral("no File menu"));
        clickAt(menus, menus.actionGeometry(file->menuAction()).center());
        waitUntil([file] { return file->isVisible(); }, "File menu");
        QAction* exit = file->findChild<QAction*>(QStringLiteral("Exit1"));
        check(exit != nullptr, QStringLiteral("no Exit item"));
        clickAt(*file, file->actionGeometry(exit).center());
        waitUntil([this] { return exitCode_.has_value(); }, "the program's end");
        EXPECT_EQ(*exitCode_, 0);
        program_.reset();
    }

    // A new installation of the model, made from the registry and opened.
    void makeInstallation(int model)
    {
        if (!registry().isVisible())
            backToRegistry();
        create(model);
    }

    // The panel seeded with an earlier installation's work, and all of it received.
    void receiveEverythingFrom(int model)
    {
        seeds_.at(model).loadInto(panel_);
        // An installation opened from the EVENTI page shows the users with the transfers still
        // off, as that page had them: another page and back turns them on.
        PageTabWidget& pages = *mainWindow().pageControl();
        clickTab(pages, 1);
        clickTab(pages, 0);
        receiveEverything();
        expectReceived(model);
    }

    void save() { click(toolButton(MainAction::Save)); }

    // Every edit whose own step passed, in the installation of the model opened again.
    void findEveryEdit(int model)
    {
        if (!registry().isVisible())
            backToRegistry();
        open(model);
        for (const PageEdit& edit : PageEdits)
            if (edit.models.contains(model) && passed(editStep(model, edit.page)))
                expectFound(edit, model);
        for (const ControlEdit& edit : ControlEdits)
            if (edit.models.contains(model) && passed(editStep(model, edit.page)))
                expectFound(edit, model);
    }

    // Every page the model shows, and every sub-page on it.
    void visitEveryPage()
    {
        PageTabWidget& pages = *mainWindow().pageControl();
        for (int page = 0; page < pages.count(); ++page) {
            if (!pages.tabBar()->isTabVisible(page))
                continue;
            clickTab(pages, page);
            for (QTabWidget* subPages : pages.widget(page)->findChildren<QTabWidget*>())
                for (int sub = 0; sub < subPages->count(); ++sub)
                    if (subPages->tabBar()->isTabVisible(sub))
                        clickTab(*subPages, sub);
        }
    }

    void make(const PageEdit& edit)
    {
        QTableView& view = grid(edit.grid);
        bringToFront(view);
        const QModelIndex cell = cellOf(view, edit.row, edit.field);
        check(cell.isValid(), QStringLiteral("%1 has no %2").arg(edit.grid, edit.field));
        view.scrollTo(cell);
        // A page brought to the front fits its grids once the events already queued have run:
        // the cell is where the user sees it only after that.
        QCoreApplication::processEvents();
        const QPoint at = view.visualRect(cell).center();
        clickAt(*view.viewport(), at);
        const QString where =
            QStringLiteral("%1 %2 row %3").arg(edit.page, edit.field).arg(edit.row);
        if (edit.editor == Editor::Ticked) {
            check(cell.data().toString() == QString::fromLatin1(edit.value),
                  where + QStringLiteral(" shows ") + cell.data().toString() + " after its click");
            return;
        }
        QWidget* editor = editorOf(view, cell);
        if (editor == nullptr) {
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
            editor = editorOf(view, cell);
        }
        check(editor != nullptr, where + QStringLiteral(": no editor opens"));
        const QString value = QString::fromLatin1(edit.value);
        auto* combo = qobject_cast<QComboBox*>(editor);
        check((edit.editor == Editor::Picked) == (combo != nullptr && !combo->isEditable()),
              where + QStringLiteral(": the editor is a ") +
                  QString::fromLatin1(editor->metaObject()->className()));
        if (edit.editor == Editor::Picked) {
            pick(*combo, value, where);
            // The list closed, the picked item stands in the cell until Enter.
            if (editorOf(view, cell) != nullptr)
                QTest::keyClick(combo, Qt::Key_Return);
        } else {
            type(*editor, value);
        }
        waitUntil([&] { return editorOf(view, cell) == nullptr; }, where + " editor to close");
        check(cell.data().toString() == value,
              where + QStringLiteral(" shows ") + cell.data().toString() + " after the edit");
    }

    void make(const ControlEdit& edit, int model)
    {
        QWidget& field = control(edit.control);
        bringToFront(field);
        const QString where = QStringLiteral("%1 %2").arg(edit.page, edit.control);
        check(field.isVisible() && field.isEnabled(), where + QStringLiteral(" is not at hand"));
        const QString before = shownIn(field);
        if (edit.value == nullptr) {
            click(field);
            switched_[{model, edit.control}] = shownIn(field);
            check(shownIn(field) != before, where + QStringLiteral(" still shows ") + before);
            return;
        }
        type(field, valueOf(edit));
        QApplication::processEvents();
        check(shownIn(field) == valueOf(edit),
              where + QStringLiteral(" shows ") + shownIn(field) + " after the edit");
    }

    // Every part the road's edits leave alone comes back as the seed; each edited one differs,
    // and carries a typed text's bytes. A part an edit failed on is left out: that edit's own
    // step tells of it.
    void expectSent(int model)
    {
        const PanelSeed& seed = seeds_.at(model);
        std::set<int> edited;
        std::set<int> failed;
        const auto note = [&](const auto& edit) {
            if (!edit.models.contains(model))
                return;
            edited.insert(edit.part);
            if (!passed(editStep(model, edit.page)))
                failed.insert(edit.part);
        };
        const auto expectChanged = [&](const auto& edit) {
            if (!edit.models.contains(model) || failed.contains(edit.part))
                return;
            const QByteArray sent = panel_.partImage(edit.part);
            const auto seeded = seed.parts.find(edit.part);
            EXPECT_TRUE(seeded != seed.parts.end()) << "the seed has no part " << edit.part;
            if (seeded != seed.parts.end()) {
                EXPECT_NE(withoutClock(edit.part, sent), withoutClock(edit.part, seeded->second))
                    << "part " << edit.part;
            }
            if (edit.sent == Sent::AsText) {
                EXPECT_TRUE(sent.contains(edit.value))
                    << "part " << edit.part << " lacks " << edit.value;
            }
        };
        for (const PageEdit& edit : PageEdits)
            note(edit);
        for (const ControlEdit& edit : ControlEdits)
            note(edit);
        for (const PageEdit& edit : PageEdits)
            expectChanged(edit);
        for (const ControlEdit& edit : ControlEdits)
            expectChanged(edit);
        for (const auto& [part, image] : seed.parts) {
            if (edited.contains(part))
                continue;
            const QByteArray sent = panel_.partImage(part);
            switch (part) {
            case 39: // levels and supervision go out as zeros, whatever was read
            case 41:
                EXPECT_EQ(sent, QByteArray(image.size(), '\0')) << "part " << part;
                break;
            case GeneralParametersPart:
                EXPECT_EQ(withoutClock(part, sent), withoutClock(part, image)) << "part 29";
                break;
            default:
                EXPECT_EQ(sent, image) << "part " << part;
            }
        }
    }

    void readEventLog()
    {
        TForm6& window = mainWindow();
        clickTab(*window.pageControl(), TForm6::EventsPage);
        QString ending;
        answers_.expect(QStringLiteral("the log's end"), [&ending](QWidget& box) {
            ending = ModalAnswers::textOf(box);
            static_cast<QDialog&>(box).accept();
            return ending.startsWith(Success) || ending.contains(NoAnswer);
        });
        click(eventButton(MainAction::RefreshEvents, "Aggiorna Eventi"));
        waitAnswered(QStringLiteral("end of the log's read"), TransferTimeoutMs);
        check(
            ending.startsWith(Success),
            QStringLiteral("the event log's read ended with: %1\n%2").arg(ending, lastRequests()));
        QTableView& log = window.components().get<QTableView>(u"DBGrid1");
        EXPECT_EQ(log.model()->rowCount(), SeededEvents);
    }

    void exportEventLog(int model)
    {
        clickTab(*mainWindow().pageControl(), TForm6::EventsPage);
        const QString file = programFolder_.filePath(QStringLiteral("eventi-%1.csv").arg(model));
        answers_.expect(QStringLiteral("the CSV file's name"), [&file](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            auto* name =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (name == nullptr)
                return false;
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, file);
            // The list of names that complete the typed one closes before the Enter, which
            // takes the dialog to the typed file's folder; then Save.
            if (QCompleter* completer = name->completer(); completer && completer->popup())
                completer->popup()->hide();
            QTest::keyClick(name, Qt::Key_Return);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (dialog->isVisible() && save != nullptr)
                click(*save);
            return !dialog->isVisible();
        });
        click(eventButton(MainAction::ExportEvents, "CSV export"));
        waitAnswered(QStringLiteral("the CSV export"));
        QFile csv(file);
        check(csv.open(QIODevice::ReadOnly), QStringLiteral("no CSV file ") + file);
        const QList<QByteArray> lines = csv.readAll().split('\n');
        // Titles, the rows, and nothing after the last line's end.
        EXPECT_EQ(lines.size(), SeededEvents + 2) << file.toStdString();
        for (const QByteArray& line : lines.mid(0, lines.size() - 1))
            EXPECT_TRUE(line.endsWith(";\r")) << line.toStdString();
    }

    void sendEverything() { transfer(MainAction::SendAll, QString()); }

private:
    // A button of the event log's tool bar.
    QWidget& eventButton(int action, const char* what)
    {
        TForm6& window = mainWindow();
        auto& bar = window.components().get<QToolBar>(u"ActionToolBar11");
        QWidget* button = bar.widgetForAction(window.action(action));
        check(button != nullptr, QStringLiteral("no %1 button").arg(QLatin1String(what)));
        return *button;
    }

    // The last requests the panel took, for a transfer that did not end as expected.
    QString lastRequests() const
    {
        QStringList frames;
        const QList<QByteArray> requests = panel_.requests();
        for (const QByteArray& frame : requests.mid(std::max(0, int(requests.size()) - 4)))
            frames << QString::fromLatin1(frame.toHex(' '));
        return QStringLiteral("last requests the panel took:\n  ") +
               frames.join(QStringLiteral("\n  "));
    }

    // The windows nobody expected are told at the step's end.
    [[noreturn]] void fail(const QString& what)
    {
        ADD_FAILURE() << what.toStdString();
        throw RoadStop{};
    }

    void check(bool ok, const QString& what)
    {
        if (!ok)
            fail(what);
    }

    // Runs the program until `done`, a window nobody expected or the deadline. It waits for the
    // program's next event each time round, never longer: a transfer's steps follow one another
    // at once, and what comes without an event of its own is looked at again at the next wake.
    void waitUntil(const std::function<bool()>& done, const QString& what,
                   int timeoutMs = StepTimeoutMs)
    {
        const auto stop = [&] { return !answers_.surprises().isEmpty() || done(); };
        const QDeadlineTimer deadline(timeoutMs);
        QTimer wake;
        wake.start(WakeIntervalMs);
        while (!stop() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const bool reached = stop();
        if (!answers_.surprises().isEmpty())
            fail(QStringLiteral("a window nobody expected, waiting for ") + what);
        check(reached, QStringLiteral("no ") + what);
    }

    void waitAnswered(const QString& what, int timeoutMs = StepTimeoutMs)
    {
        waitUntil([this] { return answers_.allAnswered(); }, what, timeoutMs);
    }

    TForm6& mainWindow()
    {
        auto* window = visibleTopLevel<TForm6>();
        check(window != nullptr, QStringLiteral("the main window is not shown"));
        return *window;
    }

    TForm_Anagrafica& registry()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TForm_Anagrafica*>(widget))
                return *found;
        fail(QStringLiteral("no registry window"));
    }

    QWidget& toolButton(int action)
    {
        TForm6& window = mainWindow();
        auto& bar = window.components().get<QToolBar>(u"ActionToolBar1");
        QWidget* button = bar.widgetForAction(window.action(action));
        check(button != nullptr && button->isEnabled(),
              QStringLiteral("no enabled tool button for action %1").arg(action));
        return *button;
    }

    void backToRegistry()
    {
        click(toolButton(MainAction::Registry));
        waitUntil([this] { return registry().isVisible(); }, "the registry");
    }

    void logIn()
    {
        waitUntil([] { return visibleTopLevel<TPW>() != nullptr; }, "login window");
        TPW& login = *visibleTopLevel<TPW>();
        login.Password->setFocus();
        QTest::keyClicks(login.Password, QStringLiteral("wosky"));
        click(*login.OKBtn);
        waitUntil([this] { return registry().isVisible(); }, "registry after the login");
    }

    void create(int model)
    {
        TForm_Anagrafica& window = registry();
        const int rows = window.DBGrid1->model()->rowCount();
        click(*window.Button_Crea);
        waitUntil([] { return visibleTopLevel<TTypeCentral>() != nullptr; }, "panel-model dialog");
        TTypeCentral& dialog = *visibleTopLevel<TTypeCentral>();
        const QString name = PanelModelNames().at(model);
        dialog.ComboBox1->setFocus();
        for (int key = 0; key < 5 && dialog.ComboBox1->currentText() != name; ++key)
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
        check(dialog.ComboBox1->currentText() == name, QStringLiteral("no model ") + name);
        click(*dialog.OKBtn);
        waitUntil([&] { return window.DBGrid1->model()->rowCount() == rows + 1; },
                  "new installation in the registry");
        openCurrent(model);
    }

    // Opens the registry's current installation, of the model when one is named.
    void openCurrent(int model = 0)
    {
        TForm_Anagrafica& window = registry();
        waitUntil([&] { return window.Button_Ok->isEnabled(); }, "registry's OK");
        click(*window.Button_Ok);
        const QString name = PanelModelNames().at(model);
        waitUntil(
            [&] {
                auto* main = visibleTopLevel<TForm6>();
                return main != nullptr && main->isEnabled() && !window.isVisible() &&
                       main->windowTitle().endsWith(name);
            },
            QStringLiteral("main window of ") + name);
    }

    // Opens the installation of the model from its row in the registry (one of each model).
    void open(int model)
    {
        TForm_Anagrafica& window = registry();
        QTableView& rows = *window.DBGrid1;
        const QString name = PanelModelNames().at(model);
        QModelIndex cell;
        QStringList seen;
        for (int row = 0; row < rows.model()->rowCount() && !cell.isValid(); ++row)
            for (int column = 0; column < rows.model()->columnCount(); ++column) {
                const QModelIndex at = rows.model()->index(row, column);
                seen << at.data().toString();
                if (at.data().toString() == name && !rows.isColumnHidden(column))
                    cell = at;
            }
        check(cell.isValid(), QStringLiteral("no registry row of %1 in: %2")
                                  .arg(name, seen.join(QStringLiteral(" | "))));
        rows.scrollTo(cell);
        clickAt(*rows.viewport(), rows.visualRect(cell).center());
        openCurrent(model);
    }

    // The first transfer without a port opens the port dialog; the user picks the only port,
    // the shortest time-out, and starts again.
    void choosePortIfAsked()
    {
        auto* dialog = visibleTopLevel<TComSet>();
        if (dialog == nullptr)
            return;
        dialog->ComboBox1->setFocus();
        QTest::keyClick(dialog->ComboBox1, Qt::Key_Down);
        check(dialog->ComboBox1->currentText() == InProcessLine::portName(),
              QStringLiteral("the port dialog does not offer ") + InProcessLine::portName());
        // The scroll bar's arrows, one step a click, from the shortest time-out.
        QScrollBar& timeout = *dialog->ScrollBar1;
        const QPoint lessArrow(4, timeout.height() / 2);
        const QPoint moreArrow(timeout.width() - 4, timeout.height() / 2);
        for (int step = 0; step < 60 && timeout.value() > timeout.minimum(); ++step)
            clickAt(timeout, lessArrow);
        for (int step = 0; step < 60 && dialog->replyTimeoutMs() < ReplyTimeoutMs; ++step)
            clickAt(timeout, moreArrow);
        check(dialog->replyTimeoutMs() == ReplyTimeoutMs,
              QStringLiteral("time-out of %1 ms").arg(dialog->replyTimeoutMs()));
        click(*dialog->Connect);
        waitUntil([dialog] { return !dialog->isVisible(); }, "port dialog to close");
    }

    // Presses a transfer's button (after the question, when it asks one, and the port dialog, when
    // it comes first) and fails the road with the end's text unless the transfer succeeds: a user
    // sees every failed transfer, so the road does too.
    void transfer(int action, const QString& question)
    {
        for (;;) {
            if (!question.isEmpty())
                answers_.expectBox(question, QStringLiteral("Yes"));
            QString ending;
            answers_.expect(QStringLiteral("the transfer's end"), [&ending](QWidget& window) {
                ending = ModalAnswers::textOf(window);
                if (!ending.startsWith(Success) && !ending.contains(NoAnswer))
                    return false;
                qobject_cast<QDialog*>(&window)->accept();
                return true;
            });
            click(toolButton(action));
            if (visibleTopLevel<TComSet>() != nullptr) {
                answers_.clear();
                choosePortIfAsked();
                continue;
            }
            waitAnswered(QStringLiteral("end of transfer"), TransferTimeoutMs);
            check(ending.startsWith(Success),
                  QStringLiteral("transfer of action %1 on %2 ended with: %3\n%4")
                      .arg(action)
                      .arg(mainWindow().windowTitle(), ending, lastRequests()));
            return;
        }
    }

    void receiveEverything() { transfer(MainAction::ReceiveAll, OverwriteQuestion); }

    QTableView& grid(const char* name)
    {
        return mainWindow().components().get<QTableView>(QString::fromLatin1(name));
    }

    static QModelIndex cellOf(const QTableView& view, int row, const char* field)
    {
        const DataSource* source = gridDataSource(view);
        return source == nullptr ? QModelIndex()
                                 : view.model()->index(
                                       row - 1, source->columnOfField(QString::fromLatin1(field)));
    }

    QString shown(const char* gridName, int row, const char* field)
    {
        QTableView& view = grid(gridName);
        const QModelIndex cell = cellOf(view, row, field);
        check(cell.isValid(), QStringLiteral("%1 has no %2").arg(gridName, field));
        return cell.data(Qt::DisplayRole).toString();
    }

    // What the seed's installation sent, as the pages show it once received.
    void expectReceived(int model)
    {
        EXPECT_EQ(shown("DBGrid6", 3, "_Nome"), QStringLiteral("PORTINAIO"));
        EXPECT_EQ(shown("DBGrid3", 2, "_Tel"), QStringLiteral("+390123456"));
        if (model != 1) {
            EXPECT_EQ(shown("DBGrid9", 2, "_Nome"), QStringLiteral("SENSORE CUCINA"));
        }
    }

    // Clicks the tabs that bring the widget to the front, outermost first.
    void bringToFront(QWidget& shownWidget)
    {
        std::vector<std::pair<QTabWidget*, int>> tabs;
        for (QWidget* widget = &shownWidget; widget != nullptr; widget = widget->parentWidget()) {
            QWidget* stack = widget->parentWidget();
            if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
                tabs.emplace_back(pages, pages->indexOf(widget));
        }
        for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab)
            clickTab(*tab->first, tab->second);
    }

    void clickTab(QTabWidget& pages, int index)
    {
        if (pages.currentIndex() == index)
            return;
        QTabBar& bar = *pages.tabBar();
        check(bar.isTabVisible(index),
              QStringLiteral("tab %1 of %2 is hidden").arg(index).arg(pages.objectName()));
        // The main page control lays its tabs out on rows of its own.
        auto* rows = qobject_cast<PageTabWidget*>(&pages);
        clickAt(bar, (rows != nullptr ? rows->tabArea(index) : bar.tabRect(index)).center());
        waitUntil([&] { return pages.currentIndex() == index; },
                  QStringLiteral("tab %1 of %2").arg(pages.tabText(index), pages.objectName()));
    }

    QWidget* editorOf(QTableView& view, const QModelIndex& cell)
    {
        QApplication::processEvents();
        return view.indexWidget(cell);
    }

    QWidget& control(const char* name)
    {
        auto* found = mainWindow().findChild<QWidget*>(QString::fromLatin1(name));
        check(found != nullptr, QStringLiteral("no control ") + QString::fromLatin1(name));
        return *found;
    }

    // The value a field control shows, as the user reads it.
    static QString shownIn(QWidget& control)
    {
        if (auto* box = qobject_cast<QCheckBox*>(&control))
            return box->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF");
        if (auto* spin = qobject_cast<QSpinBox*>(&control))
            return QString::number(spin->value());
        if (auto* line = qobject_cast<QLineEdit*>(&control))
            return line->text();
        return QStringLiteral("(a %1)").arg(control.metaObject()->className());
    }

    static QString valueOf(const ControlEdit& edit) { return QString::fromLatin1(edit.value); }

    void expectFound(const ControlEdit& edit, int model)
    {
        QWidget& field = control(edit.control);
        bringToFront(field);
        const QString expected =
            edit.value == nullptr ? switched_[{model, edit.control}] : valueOf(edit);
        EXPECT_EQ(shownIn(field), expected) << edit.page << ' ' << edit.control << " of "
                                            << PanelModelNames().at(model).toStdString();
    }

    void type(QWidget& editor, const QString& value)
    {
        auto* combo = qobject_cast<QComboBox*>(&editor);
        QWidget* line = combo != nullptr ? combo->lineEdit() : &editor;
        line->setFocus();
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, value);
        QTest::keyClick(line, Qt::Key_Return);
    }

    // The item is reached with the arrow keys in the open list and taken with Enter: a click
    // on the list right after it opened would be taken for the end of the click that opened it.
    void pick(QComboBox& combo, const QString& value, const QString& where)
    {
        const int item = combo.findText(value);
        check(item >= 0, where + QStringLiteral(": no item ") + value);
        if (!combo.view()->isVisible())
            click(combo);
        QAbstractItemView& list = *combo.view();
        waitUntil([&] { return list.isVisible(); }, where + " list");
        for (int key = 0; key < combo.count() && list.currentIndex().row() != item; ++key)
            QTest::keyClick(&list, list.currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
        check(list.currentIndex().row() == item, where + QStringLiteral(": item not reached"));
        QTest::keyClick(&list, Qt::Key_Return);
    }

    void expectFound(const PageEdit& edit, int model)
    {
        QTableView& view = grid(edit.grid);
        bringToFront(view);
        EXPECT_EQ(cellOf(view, edit.row, edit.field).data().toString(),
                  QString::fromLatin1(edit.value))
            << edit.page << ' ' << edit.field << " row " << edit.row << " of "
            << PanelModelNames().at(model).toStdString();
    }

    // The panel clock, bytes 29 to 35 of the general parameters, is the computer's at each
    // write: zeroed, so that only what the road changed tells the parts apart.
    static QByteArray withoutClock(int part, QByteArray image)
    {
        if (part == GeneralParametersPart)
            image.replace(29, 7, QByteArray(7, '\0'));
        return image;
    }

    const QTemporaryDir programFolder_;
    PanelResponder panel_;
    InProcessLine line_{panel_};
    PanelLink::PortMaker realPorts_;
    std::chrono::milliseconds programSteps_;
    int malformedSeen_ = 0;
    std::map<int, PanelSeed> seeds_;
    // What each switch showed after its click, by model.
    std::map<std::pair<int, std::string>, QString> switched_;
    // Each step's test that has run, and whether it passed.
    std::map<std::string, bool> passed_;
    ModalAnswers answers_;
    std::optional<int> exitCode_;
    std::unique_ptr<ProgramStart> program_;
};

// The road every step walks on, from the first step to the end of the test program.
class RoadEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { road_ = std::make_unique<WholeRoad>(); }
    void TearDown() override { road_.reset(); }

    static WholeRoad& road() { return *road_; }

private:
    static inline std::unique_ptr<WholeRoad> road_;
};

// Long enough for a whole configuration's transfer; a step still going then has frozen.
constexpr auto StepLimit = 600s;

struct Step
{
    std::string suite;
    std::string name;
    // The steps this one builds on: when one of them has not passed, this one is not run.
    std::vector<std::string> needs;
    std::function<void(WholeRoad&)> walk;

    std::string fullName() const { return suite + '.' + name; }
};

class RoadStep : public ::testing::Test
{
public:
    explicit RoadStep(Step step) : step_(std::move(step)) {}

protected:
    void SetUp() override
    {
        for (const std::string& need : step_.needs)
            if (!RoadEnvironment::road().passed(need))
                GTEST_SKIP() << "not run: it needs " << need << ", which did not pass";
    }

    void TestBody() override
    {
        WholeRoad& road = RoadEnvironment::road();
        const Watchdog watchdog(StepLimit, "the program froze at " + step_.fullName());
        road.beginStep();
        try {
            step_.walk(road);
        } catch (const RoadStop&) {
            // Already reported where the road stopped.
        }
    }

    void TearDown() override
    {
        if (!IsSkipped())
            RoadEnvironment::road().endStep(step_.fullName(), !HasFailure());
    }

private:
    Step step_;
};

std::vector<Step> firstRunSteps(int model)
{
    const std::string suite = firstRunSuite(model);
    const std::string made = suite + ".MakesAnInstallation";
    const std::string received = suite + ".ReceivesEverything";
    const std::string sent = suite + ".SendsEverything";
    const std::string logRead = suite + ".ReadsTheEventLog";
    std::vector<Step> steps{
        {suite,
         "MakesAnInstallation",
         {"Start.LogsIn"},
         [model](WholeRoad& road) { road.makeInstallation(model); }},
        {suite,
         "ReceivesEverything",
         {made},
         [model](WholeRoad& road) { road.receiveEverythingFrom(model); }},
    };
    const auto addEdit = [&](const auto& edit, const std::string& needed, auto make) {
        if (edit.models.contains(model))
            steps.push_back({suite,
                             editStep(model, edit.page).substr(suite.size() + 1),
                             {needed},
                             [&edit, make](WholeRoad& road) { make(road, edit); }});
    };
    for (const PageEdit& page : PageEdits)
        addEdit(page, page.learnt ? received : made,
                [](WholeRoad& road, const PageEdit& edit) { road.make(edit); });
    for (const ControlEdit& control : ControlEdits)
        addEdit(control, made,
                [model](WholeRoad& road, const ControlEdit& edit) { road.make(edit, model); });
    steps.insert(
        steps.end(),
        {
            {suite, "VisitsEveryPage", {made}, [](WholeRoad& road) { road.visitEveryPage(); }},
            {suite, "SendsEverything", {received}, [](WholeRoad& road) { road.sendEverything(); }},
            {suite,
             "PanelHoldsTheEdits",
             {sent},
             [model](WholeRoad& road) { road.expectSent(model); }},
            {suite, "ReadsTheEventLog", {made}, [](WholeRoad& road) { road.readEventLog(); }},
            {suite,
             "ExportsTheEventLog",
             {logRead},
             [model](WholeRoad& road) { road.exportEventLog(model); }},
            {suite, "Saves", {made}, [](WholeRoad& road) { road.save(); }},
        });
    return steps;
}

// In the order they are walked: each model's steps in a suite of their own, so that the road
// runs in this order and not gathered by suite.
std::vector<Step> roadSteps()
{
    std::vector<Step> steps{
        {"Start", "LogsIn", {}, [](WholeRoad& road) { road.startAndLogIn(); }},
    };
    for (const int model : Models)
        for (Step& step : firstRunSteps(model))
            steps.push_back(std::move(step));
    steps.insert(steps.end(), {
                                  {"Restart",
                                   "LeavesThroughFileExit",
                                   {"Start.LogsIn"},
                                   [](WholeRoad& road) { road.leaveThroughFileExit(); }},
                                  {"Restart",
                                   "StartsAgainAndLogsIn",
                                   {"Restart.LeavesThroughFileExit"},
                                   [](WholeRoad& road) { road.startAndLogIn(); }},
                              });
    for (const int model : Models) {
        const std::string suite = "SecondRun_" + nameOf(PanelModelNames().at(model));
        steps.push_back({suite,
                         "FindsEveryEdit",
                         {"Restart.StartsAgainAndLogsIn", firstRunSuite(model) + ".Saves"},
                         [model](WholeRoad& road) { road.findEveryEdit(model); }});
    }
    steps.push_back(
        {"End", "LeavesThroughFileExit", {"Restart.StartsAgainAndLogsIn"}, [](WholeRoad& road) {
             road.leaveThroughFileExit();
         }});
    return steps;
}

// Registered as the program loads, as TEST registers its tests.
[[maybe_unused]] const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new RoadEnvironment);
    for (const Step& step : roadSteps())
        ::testing::RegisterTest(step.suite.c_str(), step.name.c_str(), nullptr, nullptr, __FILE__,
                                __LINE__, [step]() -> RoadStep* { return new RoadStep(step); });
    return true;
}();

} // namespace
} // namespace kvr::test
