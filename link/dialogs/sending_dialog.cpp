#include "sending_dialog.h"

#include "datamodule/transfer_state.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kvr {

namespace {

QProgressBar* makeBar(const QString& name, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

TSendingDlg::TSendingDlg(const QString& caption, const TransferState& transfer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      transfer_(transfer)
{
    setObjectName(QStringLiteral("SendingDlg"));
    setWindowTitle(caption);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Every line is one line of text: measuring one for all keeps a line added at every block
    // from measuring the whole list again.
    ListBox1->setUniformItemSizes(true);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(ListBox1);

    ProgressBar2 = makeBar(QStringLiteral("ProgressBar2"), this);
    ProgressBar1 = makeBar(QStringLiteral("ProgressBar1"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(ProgressBar2);
    layout->addWidget(ProgressBar1);
    resize(420, 300);
}

void TSendingDlg::showProgress()
{
    show();
}

void TSendingDlg::hideProgress()
{
    hide();
}

void TSendingDlg::appendProgressLine(const QString& line)
{
    ListBox1->addItem(line);
    ListBox1->setCurrentRow(ListBox1->count() - 1);
}

void TSendingDlg::setPartProgress(int maximum, int position)
{
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
}

void TSendingDlg::setBlockProgress(int maximum, int position)
{
    ProgressBar2->setMaximum(maximum);
    ProgressBar2->setValue(position);
}

void TSendingDlg::showEvent(QShowEvent* event)
{
    // A window restored by the system keeps its lines; a dialog shown again starts afresh.
    if (!event->spontaneous())
        ListBox1->clear();
    QDialog::showEvent(event);
}

void TSendingDlg::reject()
{
    if (!transfer_.transferActive())
        QDialog::reject();
}

void TSendingDlg::closeEvent(QCloseEvent* event)
{
    if (transfer_.transferActive())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace kvr
