#pragma once

#include "protocol/port_choice.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace kvr {

// The port dialog: the COM port and the reply time-out, and the OK that sets the port up.
class TComSet : public QDialog, public PortChoice
{
    Q_OBJECT

public:
    // `portNames` lists the ports that exist now; `connectPort` sets the chosen port up and
    // answers the port's error text, or nothing; `portInUse` tells whether a transfer holds the
    // port open.
    TComSet(std::function<QStringList()> portNames, const QString& caption,
            std::function<QString()> connectPort, std::function<bool()> portInUse,
            QWidget* parent = nullptr);

    QString chosenPortName() const override;
    int replyTimeoutMs() const override;

    void ConnectClick();
    void ScrollBar1Change();

    QFrame* Bevel1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QScrollBar* ScrollBar1;
    QPushButton* Connect;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A port plugged in since the last opening is offered; the chosen one stays chosen.
    void readPortList();

    std::function<QStringList()> portNames_;
    std::function<QString()> connectPort_;
    std::function<bool()> portInUse_;
};

} // namespace kvr
