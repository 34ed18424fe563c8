/*
 * Drives the login window TPW through fake prompts and the real QSettings, emptied before each
 * test. The scenarios are first starts, wrong passwords, Enter keys, leaving the login, changing
 * the password, upgrading a password stored as typed, and damaged, unwritable or unreadable
 * settings files. openLogin builds a new window with two callbacks: one counts data-module
 * creation and records what was on screen at that moment, the other counts program ends. logIn
 * opens a fresh window for every attempt while the settings persist, so each call acts as a
 * separate start. Results are read from the prompts' recorded messages and answers and from the
 * stored LogIn value.
 */
#include "fake_startup_prompts.h"
#include "settings/damaged_settings.h"
#include "startup/login_password.h"
#include "startup/login_settings.h"
#include "startup/login_window.h"
#include "startup/wait_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

namespace kvr {
namespace {

// The opening of the message shown when the settings cannot be used; the file name and the reason
// follow it, so tests match it with startsWith.
const QString SettingsFailure =
    QStringLiteral("Impossibile accedere nel registro di configurazione");

class LoginWindowTest : public ::testing::Test
{
protected:
    // The cleared settings are synced to disk and the damage flag is reset so no state carries
    // over from an earlier test.
    void SetUp() override
    {
        QSettings settings;
        settings.clear();
        settings.sync();
        setSettingsFileDamaged(false);
    }

    void TearDown() override
    {
        // login is a QPointer, so this is a no-op when the window has already been deleted.
        delete login;
        // Runs pending deleteLater calls so no window outlives the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ChiudiAttesa();
    }

    TPW* openLogin()
    {
        delete login;
        // Every call deletes the previous window first, so each window is a separate start against
        // the same settings.
        login = new TPW(
            prompts,
            [this] {
                ++dataModulesCreated;
                // Records whether the login was still visible while data modules were being
                // created; false if the window is gone.
                loginVisibleDuringCreation = login && login->isVisible();
                // The wait text is read only when a wait window exists; otherwise
                // waitTextDuringCreation stays empty.
                if (QWidget* wait = WaitWindow())
                    waitTextDuringCreation =
                        wait->findChild<QLabel*>(QStringLiteral("EtichettaAttesa"))->text();
                // Returning true reports the creation as successful, letting the login go on to
                // its end.
                return true;
            },
            [this] { ++programEnds; });
        return login;
    }

    void logIn(const QString& password, bool changePassword = false)
    {
        openLogin();
        login->Password->setText(password);
        // A ticked box asks for a new password after the login.
        login->CheckBox1->setChecked(changePassword);
        login->OKBtn->click();
    }

    bool loginDeleted()
    {
        // The window may delete itself with deleteLater, so pending deletes are run before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return login.isNull();
    }

    static QString storedLogIn() { return QSettings().value(QStringLiteral("LogIn")).toString(); }

    test::FakeStartupPrompts prompts;
    QPointer<TPW> login;
    int dataModulesCreated = 0;
    int programEnds = 0;
    // Starts true so a test expecting false also fails when the creation callback never runs.
    bool loginVisibleDuringCreation = true;
    QString waitTextDuringCreation;
};

TEST_F(LoginWindowTest, ShowsItsFormAtOnce)
{
    openLogin();
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->windowTitle(), QStringLiteral("KVR for (Q9Z SERIES)"));
    EXPECT_EQ(login->Label1->text(), QStringLiteral("Immettere la password"));
    EXPECT_EQ(login->OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(login->CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(login->CheckBox1->text(), QStringLiteral("Cambia password"));
    EXPECT_EQ(login->Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->Password->maxLength(), 64);
    EXPECT_TRUE(login->OKBtn->isDefault());
    EXPECT_EQ(login->size(), QSize(295, 143));
    // Each control must also be found by its object name, not only through its member pointer.
    for (const char* name : {"Label1", "Password", "OKBtn", "CancelBtn", "CheckBox1"})
        EXPECT_NE(login->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(LoginWindowTest, FirstStartWritesTheFirstRunValuesAndLogsInWithWosky)
{
    logIn(QStringLiteral("wosky"));

    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    QSettings settings;
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Top and Left are an eighth of the desktop's height and width, rounded half to even: a
    // 1080-pixel-high desktop gives Top 135.
    EXPECT_EQ(settings.value(QStringLiteral("Top")).toInt(),
              eighthRoundedHalfToEven(desktop.height()));
    EXPECT_EQ(settings.value(QStringLiteral("Left")).toInt(),
              eighthRoundedHalfToEven(desktop.width()));
    EXPECT_EQ(settings.value(QStringLiteral("Height")).toInt(), 800);
    EXPECT_EQ(settings.value(QStringLiteral("Width")).toInt(), 1190);
    EXPECT_TRUE(storedLogIn().startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(loginPasswordMatches(QStringLiteral("wosky"), storedLogIn()));
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw file is searched so the plain password is absent in every form, not just from the
    // LogIn value.
    EXPECT_FALSE(file.readAll().contains("wosky"));

    EXPECT_EQ(dataModulesCreated, 1);
    // During creation the login is hidden and the wait window shows its text; afterwards both are
    // gone and the program has not ended.
    EXPECT_FALSE(loginVisibleDuringCreation);
    EXPECT_EQ(waitTextDuringCreation, QStringLiteral("ATTENDERE PREGO..."));
    EXPECT_EQ(WaitWindow(), nullptr);
    EXPECT_TRUE(loginDeleted());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(LoginWindowTest, FirstRunPasswordComesFromTheSettingsWhenGiven)
{
    QSettings().setValue(QStringLiteral("FirstRunPassword"), QStringLiteral("Altra"));
    logIn(QStringLiteral("wosky"));
    // A given FirstRunPassword replaces wosky, so wosky is refused at the first start.
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Password errata")});
    login->Password->setText(QStringLiteral("Altra"));
    login->OKBtn->click();
    EXPECT_EQ(dataModulesCreated, 1);
}

TEST_F(LoginWindowTest, WrongPasswordIsRefusedAndTheWindowStaysForAnotherTry)
{
    logIn(QStringLiteral("wosky"));
    const QString stored = storedLogIn();

    // The first start has stored a hash; each near miss is then tried in a new window against it.
    for (const char* wrong : {"Wosky", "", "wosky "}) {
        prompts.messages.clear();
        logIn(QString::fromUtf8(wrong));
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Password errata")}) << wrong;
        EXPECT_TRUE(login->isVisible());
        // A refused password stays in the field for another try.
        EXPECT_EQ(login->Password->text(), QString::fromUtf8(wrong));
    }
    EXPECT_EQ(dataModulesCreated, 1);
    EXPECT_EQ(WaitWindow(), nullptr);
    // Failed attempts leave the stored form untouched.
    EXPECT_EQ(storedLogIn(), stored);

    login->Password->setText(QStringLiteral("wosky"));
    login->OKBtn->click();
    EXPECT_EQ(dataModulesCreated, 2);
}

TEST_F(LoginWindowTest, MissingPasswordWithOtherValuesPresentIsAFirstRunNotAnEmptyPassword)
{
    QSettings().setValue(QStringLiteral("Top"), 10);
    // Settings holding other keys but no LogIn still count as a first start, so the empty password
    // is refused and wosky is accepted.
    logIn(QString());
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Password errata")});
    EXPECT_EQ(dataModulesCreated, 0);
    login->Password->setText(QStringLiteral("wosky"));
    login->OKBtn->click();
    EXPECT_EQ(dataModulesCreated, 1);
}

TEST_F(LoginWindowTest, EnterInThePasswordFieldLogsInAlsoWithAModifier)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& [key, modifiers] : presses) {
        // A new window per key press; each press must log in exactly once.
        openLogin()->Password->setText(QStringLiteral("wosky"));
        QTest::keyClick(login->Password, key, modifiers);
    }
    EXPECT_EQ(dataModulesCreated, 4) << "each Enter logs in once";
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(LoginWindowTest, LeavingTheLoginEndsTheProgramOnceAndWritesNothing)
{
    // The fourth way clicks Cancel and then closes, which must still end the program only once.
    const std::function<void(TPW*)> ways[] = {
        [](TPW* window) { QTest::keyClick(window, Qt::Key_Escape); },
        [](TPW* window) { window->CancelBtn->click(); },
        [](TPW* window) { window->close(); },
        [](TPW* window) {
            window->CancelBtn->click();
            window->close();
        },
    };
    int way = 0;
    for (const auto& leave : ways) {
        // Reset per way so each is counted on its own.
        programEnds = 0;
        openLogin()->Password->setText(QStringLiteral("wosky"));
        leave(login);
        EXPECT_EQ(programEnds, 1) << "way " << way;
        EXPECT_TRUE(loginDeleted()) << "way " << way;
        ++way;
    }
    EXPECT_EQ(dataModulesCreated, 0);
    // Leaving before a login writes not even the first-run values.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

const QString NewPasswordPrompt = QStringLiteral("Digitare la nuova password");
const QString AgainPrompt = QStringLiteral("Digitare di nuovo la nuova password");
const QString PasswordsDiffer = QStringLiteral("Le due password non coincidono: riprovare.");

TEST_F(LoginWindowTest, ChangedPasswordIsStoredHashedAndCountsFromTheNextStart)
{
    // The two answers are taken in order by the new-password box and the confirmation box.
    prompts.answers = {QStringLiteral("Nuova#1"), QStringLiteral("Nuova#1")};
    logIn(QStringLiteral("wosky"), true);
    EXPECT_EQ(prompts.askedCaptions, QStringList(2, QStringLiteral("KVR for (Q9Z SERIES)")));
    EXPECT_EQ(prompts.askedPrompts, (QStringList{NewPasswordPrompt, AgainPrompt}));
    EXPECT_EQ(dataModulesCreated, 1);
    EXPECT_TRUE(storedLogIn().startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(storedLogIn().contains(QStringLiteral("Nuova")));

    // The change takes effect at the next start: the old password is refused there.
    logIn(QStringLiteral("wosky"));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Password errata")});
    logIn(QStringLiteral("Nuova#1"));
    EXPECT_EQ(dataModulesCreated, 2);
}

TEST_F(LoginWindowTest, CancelledChangeKeepsTheOldPasswordAndStillLogsIn)
{
    logIn(QStringLiteral("wosky"));
    const QString stored = storedLogIn();
    // No answers are queued, so the first box gets none and the change ends there; the login still
    // goes on and the stored form stays as it was.
    logIn(QStringLiteral("wosky"), true);
    EXPECT_EQ(prompts.askedPrompts.size(), 1) << "asked once, not again and again";
    EXPECT_EQ(dataModulesCreated, 2);
    EXPECT_EQ(storedLogIn(), stored);
}

// The new password is typed unseen: it changes only once typed the same twice, and a typo is
// asked for again rather than locking the user out at the next start.
TEST_F(LoginWindowTest, TheNewPasswordChangesOnlyWhenTypedTheSameTwice)
{
    using Answers = std::deque<std::optional<QString>>;
    const QString typo = QStringLiteral("Nuvoa#1");
    const QString wanted = QStringLiteral("Nuova#1");
    struct Case
    {
        const char* name;
        Answers answers;
        QStringList asked;
        int mismatches;
        QString loggingIn; // the password of the next start
    };
    // In the first case the confirmation differs, the mismatch is reported and the first box is
    // asked again with nothing left to answer, so the old password is kept. In the third case a
    // missing answer in the second box ends the change without a mismatch message.
    const Case cases[] = {
        {"a typo, then cancelled",
         Answers{wanted, typo},
         {NewPasswordPrompt, AgainPrompt, NewPasswordPrompt},
         1,
         QStringLiteral("wosky")},
        {"a typo, then typed the same twice",
         Answers{wanted, typo, wanted, wanted},
         {NewPasswordPrompt, AgainPrompt, NewPasswordPrompt, AgainPrompt},
         1,
         wanted},
        {"the second box cancelled",
         Answers{wanted, std::nullopt},
         {NewPasswordPrompt, AgainPrompt},
         0,
         QStringLiteral("wosky")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings and prompts are reset per case so each starts as a first start with only its
        // own answers.
        QSettings().clear();
        prompts = {};
        prompts.answers = c.answers;
        // dataModulesCreated accumulates across cases, so counts are checked against the value at
        // the case's start.
        const int created = dataModulesCreated;
        logIn(QStringLiteral("wosky"), true);
        EXPECT_EQ(prompts.askedPrompts, c.asked);
        EXPECT_EQ(prompts.messages, QStringList(c.mismatches, PasswordsDiffer));
        EXPECT_EQ(dataModulesCreated, created + 1) << "logged in whatever the change";

        prompts.messages.clear();
        logIn(c.loggingIn);
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
        EXPECT_EQ(dataModulesCreated, created + 2);
    }
}

TEST_F(LoginWindowTest, EmptyNewPasswordIsAccepted)
{
    // Two empty answers store the empty password, which the next start then accepts.
    prompts.answers = {QString(), QString()};
    logIn(QStringLiteral("wosky"), true);
    logIn(QString());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(dataModulesCreated, 2);
}

// A password kept as it is, as a hand-written or older settings value holds it, logs in once and
// is kept hashed from then on.
TEST_F(LoginWindowTest, APasswordKeptAsItIsLogsInAndIsThenStoredHashed)
{
    // A null string is also a valid password kept as typed.
    for (const QString& password : {QStringLiteral("Segreta 1"), QString()}) {
        SCOPED_TRACE(password.toStdString());
        QSettings().setValue(QStringLiteral("LogIn"), password);
        prompts.messages.clear();
        // The appended character ensures a mismatch, and a refused attempt must not rewrite the
        // plain value.
        logIn(password + QStringLiteral("x"));
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Password errata")});
        EXPECT_EQ(storedLogIn(), password);

        const int created = dataModulesCreated;
        prompts.messages.clear();
        logIn(password);
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
        EXPECT_EQ(dataModulesCreated, created + 1);
        // After the first successful login the plain value has been replaced by a stored form of
        // the same password.
        EXPECT_TRUE(isStoredLoginForm(storedLogIn())) << storedLogIn().toStdString();
        EXPECT_TRUE(loginPasswordMatches(password, storedLogIn()));

        logIn(password);
        EXPECT_EQ(dataModulesCreated, created + 2);
        // Typing the stored form itself is refused, so the hash cannot stand in for the password.
        logIn(storedLogIn());
        EXPECT_EQ(dataModulesCreated, created + 2) << "the stored form is no password";
    }
}

// Qt would write back only the part of a damaged file it could read: the file stays as the user
// left it, also when the login goes on with the password it holds.
class DamagedSettingsTest : public LoginWindowTest
{
protected:
    // The settings file with `values` as Qt writes them, then a line it cannot read.
    void writeDamagedSettings(const QList<std::pair<QString, QString>>& values)
    {
        {
            // The scope ends the QSettings object so its values reach the file before the
            // unreadable lines are appended.
            QSettings settings;
            for (const auto& [key, value] : values)
                settings.setValue(key, value);
        }
        QFile file(QSettings().fileName());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("[[[\n\x01\x02=\nkept by hand\n");
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The exact bytes are kept so later checks can prove the file was not rewritten.
        damaged = file.readAll();
    }

    QByteArray settingsFile() const
    {
        QFile file(QSettings().fileName());
        // Empty when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray damaged;
};

TEST_F(DamagedSettingsTest, ALoginWithTheStoredPasswordGoesOnAndTellsTheFileIsLeftAsItIs)
{
    writeDamagedSettings({{QStringLiteral("LogIn"), hashLoginPassword(QStringLiteral("wosky"))}});
    prompts.answers = {QStringLiteral("Nuova#1"), QStringLiteral("Nuova#1")};
    logIn(QStringLiteral("wosky"), true);
    EXPECT_EQ(dataModulesCreated, 1);
    // The first message reports the damaged file by name; the second says the new password could
    // not be saved.
    ASSERT_EQ(prompts.messages.size(), 2) << prompts.messages.join('|').toStdString();
    EXPECT_TRUE(prompts.messages[0].startsWith(
        QStringLiteral("Il file delle impostazioni è danneggiato:\n") + QSettings().fileName()));
    EXPECT_TRUE(prompts.messages[1].startsWith(SettingsFailure)) << "the new password is not kept";
    EXPECT_TRUE(prompts.messages[1].contains(
        QStringLiteral("il file è danneggiato o non contiene impostazioni")));
    EXPECT_TRUE(settingsFileDamaged());
    // Byte-equal to the damaged file, so neither the login nor the change wrote anything.
    EXPECT_EQ(settingsFile(), damaged);
}

TEST_F(DamagedSettingsTest, AFirstStartIsRefusedAndWritesNothing)
{
    writeDamagedSettings({{QStringLiteral("Top"), QStringLiteral("10")}});
    logIn(QStringLiteral("wosky"));
    // A second attempt is refused for the same reason, and no first-run values are written.
    logIn(QStringLiteral("wosky"));
    ASSERT_EQ(prompts.messages.size(), 2);
    for (const QString& message : prompts.messages)
        EXPECT_TRUE(
            message.contains(QStringLiteral("il file è danneggiato o non contiene impostazioni")));
    EXPECT_EQ(dataModulesCreated, 0);
    EXPECT_EQ(settingsFile(), damaged);
}

TEST_F(DamagedSettingsTest, APasswordKeptAsItIsLogsInButStaysAsItIs)
{
    writeDamagedSettings({{QStringLiteral("LogIn"), QStringLiteral("Segreta")}});
    logIn(QStringLiteral("Segreta"));
    EXPECT_EQ(dataModulesCreated, 1);
    // Only the damage notice is shown; the plain password is not upgraded, since the file must
    // stay unchanged.
    EXPECT_EQ(prompts.messages.size(), 1) << "told of the damage only";
    EXPECT_EQ(settingsFile(), damaged);
}

// Settings that cannot be written: their folder would have to be made inside a plain file,
// which fails also for the superuser.
class UnwritableSettingsTest : public LoginWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A plain file whose name the settings path uses as a folder.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        // QSettings objects created after this point look under the blocker file, where their
        // folder cannot be created.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           blocker.fileName() + QStringLiteral("/config"));
    }

    void TearDown() override
    {
        // Puts the path back to the folder named by XDG_CONFIG_HOME before the base teardown runs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
        LoginWindowTest::TearDown();
    }

    QTemporaryDir folder;
};

TEST_F(UnwritableSettingsTest, FirstStartIsRefusedWithItsMessageEveryTime)
{
    logIn(QStringLiteral("wosky"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(SettingsFailure));
    EXPECT_TRUE(prompts.messages[0].contains(QSettings().fileName()));
    // The same refusal repeats on every OK, also with an empty password, giving three identical
    // messages.
    login->OKBtn->click();
    login->Password->setText(QString());
    login->OKBtn->click();
    EXPECT_EQ(prompts.messages, QStringList(3, prompts.messages[0]));
    EXPECT_EQ(dataModulesCreated, 0);
    EXPECT_TRUE(login->isVisible());
    // The refused first start leaves no LogIn value.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("LogIn")));
}

// A settings file that cannot be read keeps the login refused until the user mends or deletes
// it, so the message names the file and what is wrong with it.
TEST_F(LoginWindowTest, UnreadableSettingsNameTheirFileAndWhy)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& path)> spoil;
        QString reason;
    };
    // One case puts a folder where the file should be, the other writes lines that are not
    // settings; each expects its own reason in the message.
    const Case cases[] = {
        {"a folder in its place", [](const QString& path) { QDir().mkpath(path); },
         QStringLiteral("il file non si può leggere o scrivere")},
        {"not settings",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[[[\n\x01\x02=\n");
         },
         QStringLiteral("il file è danneggiato o non contiene impostazioni")},
    };
    const QString path = QSettings().fileName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before spoiling so each case starts from nothing but its own damage.
        QFile::remove(path);
        c.spoil(path);
        prompts.messages.clear();
        logIn(QStringLiteral("wosky"));
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(SettingsFailure));
        EXPECT_TRUE(prompts.messages[0].contains(path));
        EXPECT_TRUE(prompts.messages[0].contains(c.reason));
        EXPECT_EQ(dataModulesCreated, 0);
        // Both removals run so that a folder or a file, whichever the case made, is gone before
        // the next case and later tests.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

} // namespace
} // namespace kvr
