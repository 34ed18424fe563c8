#include "sending_dialog.h"

#include "kept_line_pictures.h"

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
    ListBox1->setItemDelegate(new KeptLinePictures(ListBox1));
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

// A block's line goes into the list at once; selecting it makes the list lay out all its lines
// and scroll, which is done when the dialog is next painted, once for all lines added since. The
// transfer paints while it waits for the panel, so that work never holds up the next request.
void TSendingDlg::appendProgressLine(const QString& line)
{
    ListBox1->addItem(line);
    lastLineShown_ = false;
    ListBox1->viewport()->update();
}

void TSendingDlg::showLastLine()
{
    if (lastLineShown_)
        return;
    lastLineShown_ = true;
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

bool TSendingDlg::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        showLastLine();
    return QDialog::event(event);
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
