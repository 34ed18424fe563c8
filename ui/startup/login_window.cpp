/*
 * Runs the login dialog that gates the rest of the program. OK, or Enter in the field, goes
 * through passwordAccepted, which opens the settings, writes first-run values when no password is
 * stored yet, and checks the typed text against the stored one, hashed or plain. Then
 * changePasswordIfAsked may replace the password, and the dialog hides, shows the wait window
 * while createDataModule_ runs, and deletes itself. Cancel, Escape and the close button all end in
 * leave, and the leaving_ flag lets it run only once.
 */
#include "login_window.h"

#include "centre_on_screen.h"
#include "login_password.h"
#include "login_settings.h"
#include "startup_icon.h"
#include "startup_prompts.h"
#include "wait_window.h"

#include "settings/damaged_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace kvr {

TPW::TPW(StartupPrompts& prompts, std::function<bool()> createDataModule,
         std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Label1(new QLabel(this)), Password(new QLineEdit(this)), OKBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this)), CheckBox1(new QCheckBox(this)), prompts_(prompts),
      createDataModule_(std::move(createDataModule)), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("PW"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Password->setObjectName(QStringLiteral("Password"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(drawStartupIcon(32)));
    Label1->setText(QStringLiteral("Immettere la password"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    CheckBox1->setText(QStringLiteral("Cambia password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(64);
    OKBtn->setDefault(true);

    setFixedSize(295, 143);
    Label1->setGeometry(16, 12, 263, 17);
    Password->setGeometry(16, 34, 263, 23);
    CheckBox1->setGeometry(16, 66, 263, 21);
    OKBtn->setGeometry(118, 104, 75, 25);
    CancelBtn->setGeometry(204, 104, 75, 25);

    connect(OKBtn, &QPushButton::clicked, this, &TPW::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPW::CancelBtnClick);
    Password->installEventFilter(this);

    // The dialog centres and shows itself while it is built, and repaint paints it at once, so the
    // caller does not call show or exec.
    centreOnScreen(*this);
    show();
    repaint();
}

void TPW::OKBtnClick()
{
    if (!passwordAccepted())
        return;
    changePasswordIfAsked();
    hide();
    // The wait window is parented to this dialog and stays up while createDataModule_ runs.
    MostraAttesa(this, QStringLiteral("ATTENDERE PREGO..."));
    createDataModule_();
    // Closed and deleted whatever the data module's creation made of the program.
    ChiudiAttesa();
    // deleteLater rather than delete, because this runs inside one of the dialog's own slots or
    // its event filter.
    deleteLater();
}

void TPW::CancelBtnClick()
{
    leave();
}

void TPW::reject()
{
    CancelBtnClick();
}

void TPW::closeEvent(QCloseEvent* event)
{
    event->accept();
    leave();
}

bool TPW::eventFilter(QObject* watched, QEvent* event)
{
    // Enter confirms the login from the password field whatever modifier keys are held.
    if (watched == Password && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OKBtnClick();
            // Returning true keeps the key from reaching the field and the dialog, so one press
            // runs OKBtnClick once.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TPW::passwordAccepted()
{
    QSettings settings;
    // A file QSettings could not parse sets the process-wide damaged flag, which makes
    // writeFirstRunValues and storeLoginPassword refuse and switches the messages to the damage
    // text.
    if (settings.status() == QSettings::FormatError)
        setSettingsFileDamaged(true);
    // No stored password means a first start, never an empty password.
    if (!settings.contains(LogInKey) &&
        !writeFirstRunValues(settings, QGuiApplication::primaryScreen()->virtualGeometry())) {
        // Also reached on a damaged file with no stored password, because writeFirstRunValues then
        // refuses; the login stops here.
        prompts_.showMessage(this, settingsFailureText(settings));
        return false;
    }
    const QString typed = Password->text();
    const QString stored = settings.value(LogInKey).toString();
    const bool hashed = isStoredLoginForm(stored);
    // A stored value that isStoredLoginForm does not recognise is compared as plain text.
    if (hashed ? !loginPasswordMatches(typed, stored) : typed != stored) {
        prompts_.showMessage(this, QStringLiteral("Password errata"));
        return false;
    }
    // On a damaged file only the damage is reported and nothing is rewritten. Otherwise a plain
    // stored password is rewritten in hashed form; if that fails, the failure is reported, the
    // login still succeeds and the plain value stays to be tried again at the next login.
    if (settingsFileDamaged())
        prompts_.showMessage(this, damagedSettingsText(settings));
    else if (!hashed && !storeLoginPassword(settings, typed)) // kept hashed from now on
        prompts_.showMessage(this, settingsFailureText(settings));
    return true;
}

std::optional<QString> TPW::askNewPassword()
{
    // Typed unseen, so a typo is caught only by typing it twice; until both agree the user is
    // asked again. A cancelled box keeps the old password.
    const QString caption = QCoreApplication::applicationName();
    for (;;) {
        const std::optional<QString> first =
            prompts_.askPassword(this, caption, QStringLiteral("Digitare la nuova password"));
        if (!first)
            return std::nullopt;
        const std::optional<QString> second = prompts_.askPassword(
            this, caption, QStringLiteral("Digitare di nuovo la nuova password"));
        if (!second)
            return std::nullopt;
        if (*first == *second)
            return first;
        prompts_.showMessage(this, QStringLiteral("Le due password non coincidono: riprovare."));
    }
}

void TPW::changePasswordIfAsked()
{
    if (!CheckBox1->isChecked())
        return;
    // The new password counts from the next start.
    const std::optional<QString> answer = askNewPassword();
    if (!answer)
        return;
    // storeLoginPassword refuses on a damaged file, so the new password is then reported as not
    // saved.
    QSettings settings;
    if (!storeLoginPassword(settings, *answer))
        prompts_.showMessage(this, settingsFailureText(settings));
}

void TPW::leave()
{
    // Closing the window after Cancel would otherwise end the program a second time.
    if (leaving_)
        return;
    // Set before endProgram_, so that a close event arriving while it runs returns early.
    leaving_ = true;
    hide();
    deleteLater();
    endProgram_();
}

} // namespace kvr
