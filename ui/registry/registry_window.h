#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QTableView;

namespace kvr {

class TDM;

// The installation registry: the list of installations with the commands to create, delete and
// open one. Opening an installation shows it in the main window.
class TForm_Anagrafica : public QDialog
{
    Q_OBJECT

public:
    struct Commands
    {
        std::function<void()> askPanelModel;   // the model dialog, which then creates it
        std::function<bool()> confirmDeletion; // Yes to deleting the current installation
        std::function<void()> showMainWindow;  // made visible, enabled and captioned
        std::function<void(bool)> enableMainWindow;
        std::function<bool()> confirmQuit;     // Yes to ending the program
        std::function<void()> closeMainWindow; // which ends the program
    };

    TForm_Anagrafica(TDM& dm, const QString& caption, Commands commands, QWidget* parent = nullptr);

    // After the model dialog: a new installation of that model, made current.
    void Button_CreaClick(int modelIndex);
    void Button_EliminaClick();
    void Button_OkClick();
    // Enables the commands that need an installation.
    void updateButtons();

    QTableView* DBGrid1;
    QPushButton* Button_Crea;
    QPushButton* Button_Elimina;
    QPushButton* Button_Ok;

protected:
    // Closing opens the current installation; with none there is nothing to go back to, so it
    // offers to end the program instead of leaving it without a window.
    void closeEvent(QCloseEvent* event) override;
    void reject() override { close(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TDM& dm_;
    Commands commands_;
};

} // namespace kvr
