#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace kvr {

class StartupPrompts;

// The panel-model dialog, opened by the registry's create command when no model is chosen yet.
class TTypeCentral : public QDialog
{
    Q_OBJECT

public:
    // `createInstallation` runs on OK with the chosen model's index into PanelModelNames (1..3);
    // `cancelled` runs on Cancel, after the selection has been cleared.
    TTypeCentral(StartupPrompts& prompts, std::function<void(int modelIndex)> createInstallation,
                 std::function<void()> cancelled, QWidget* parent = nullptr);

    // The chosen entry of PanelModelNames, or -1 when the text shown is none of them.
    int selectedIndex() const;

    void OKBtnClick();
    void CancelBtnClick();

    QFrame* Bevel1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    StartupPrompts& prompts_;
    std::function<void(int)> createInstallation_;
    std::function<void()> cancelled_;
};

} // namespace kvr
