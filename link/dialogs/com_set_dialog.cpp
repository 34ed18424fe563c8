/*
 * Builds a fixed-size port dialog with a combo of port names, a time-out scroll bar in
 * milliseconds and an OK button. The port list is read from portNames_ at construction and again
 * at each showing, keeping the current choice when it is still listed. chosenPortName and
 * replyTimeoutMs answer from the widgets as they stand. OK asks portInUse_, then connectPort_, and
 * hides the dialog only on an empty error text.
 */
#include "com_set_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace kvr {

TComSet::TComSet(std::function<QStringList()> portNames, const QString& caption,
                 std::function<QString()> connectPort, std::function<bool()> portInUse,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      portNames_(std::move(portNames)), connectPort_(std::move(connectPort)),
      portInUse_(std::move(portInUse))
{
    setObjectName(QStringLiteral("ComSet"));
    setWindowTitle(caption);
    setFixedSize(297, 150);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 281, 100);

    Label1 = new QLabel(QStringLiteral("COM:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(16, 16, 60, 24);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    // The installer chooses the port: a first transfer without one opens this dialog.
    readPortList();
    ComboBox1->setGeometry(80, 16, 200, 24);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 50, 264, 20);

    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // The time-out runs from 50 to 600 ms, moving 10 at a time by arrow or page, and starts at
    // 170.
    ScrollBar1->setRange(50, 600);
    ScrollBar1->setSingleStep(10);
    ScrollBar1->setPageStep(10);
    ScrollBar1->setValue(170);
    ScrollBar1->setGeometry(16, 76, 264, 18);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TComSet::ScrollBar1Change);

    Connect = new QPushButton(QStringLiteral("OK"), this);
    Connect->setObjectName(QStringLiteral("Connect"));
    Connect->setDefault(true);
    Connect->setGeometry(111, 116, 75, 26);
    connect(Connect, &QPushButton::clicked, this, &TComSet::ConnectClick);

    // Called once directly because setValue ran before the signal was connected, so the label
    // would otherwise stay empty until the first move.
    ScrollBar1Change();
}

QString TComSet::chosenPortName() const
{
    return ComboBox1->currentText();
}

int TComSet::replyTimeoutMs() const
{
    return ScrollBar1->value();
}

void TComSet::showEvent(QShowEvent* event)
{
    // The list is read before the base class shows the dialog, so a port plugged in while it was
    // hidden appears at once.
    readPortList();
    QDialog::showEvent(event);
}

void TComSet::readPortList()
{
    const QString chosen = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(portNames_());
    // findText gives -1 when the earlier choice is not among the new names, which leaves the combo
    // with no port selected.
    ComboBox1->setCurrentIndex(ComboBox1->findText(chosen));
}

void TComSet::ConnectClick()
{
    // The port belongs to the running transfer; a new choice is taken when it is next opened.
    if (portInUse_())
        return;
    // An empty text means the port was set up; any other text is the port's error, shown below.
    const QString error = connectPort_();
    if (error.isEmpty()) {
        hide();
        return;
    }
    // The dialog stays open for another choice.
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), error, QMessageBox::Ok, this);
    box.exec();
}

void TComSet::ScrollBar1Change()
{
    // The label always shows the bar's current value, for example "TIME OUT:  170 ms" at the
    // start.
    Label2->setText(QStringLiteral("TIME OUT:  %1 ms").arg(ScrollBar1->value()));
}

} // namespace kvr
