#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvr {

class StartupPrompts;

// The login window: the password kept in the settings, its first-run values and its change.
class TPW : public QDialog
{
    Q_OBJECT

public:
    // `createDataModule` builds the rest of the program after a correct login; `endProgram` ends
    // the process when the user leaves the login. The window shows itself and deletes itself.
    TPW(StartupPrompts& prompts, std::function<bool()> createDataModule,
        std::function<void()> endProgram, QWidget* parent = nullptr);

    void OKBtnClick();
    void CancelBtnClick();

    QLabel* Label1;
    QLineEdit* Password;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QCheckBox* CheckBox1;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    bool passwordAccepted();
    std::optional<QString> askNewPassword();
    void changePasswordIfAsked();
    void leave();

    StartupPrompts& prompts_;
    std::function<bool()> createDataModule_;
    std::function<void()> endProgram_;
    bool leaving_ = false;
};

} // namespace kvr
