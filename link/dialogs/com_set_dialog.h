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
    // `connectPort` sets the chosen port up and answers the port's error text, or nothing.
    TComSet(const QStringList& portNames, const QString& caption,
            std::function<QString()> connectPort, QWidget* parent = nullptr);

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

private:
    std::function<QString()> connectPort_;
};

} // namespace kvr
