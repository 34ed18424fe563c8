#pragma once

#include "engine/link_dialogs.h"

#include <QDialog>

class QGroupBox;
class QListWidget;
class QProgressBar;

namespace kvr {

class TransferState;

// The progress dialog of a transfer: one line per block, the blocks of the current part and
// the parts done so far.
class TSendingDlg : public QDialog, public TransferProgress
{
    Q_OBJECT

public:
    TSendingDlg(const QString& caption, const TransferState& transfer, QWidget* parent = nullptr);

    void showProgress() override;
    void hideProgress() override;
    void appendProgressLine(const QString& line) override;
    void setPartProgress(int maximum, int position) override;
    void setBlockProgress(int maximum, int position) override;

    QGroupBox* GroupBox1;
    QListWidget* ListBox1;
    QProgressBar* ProgressBar2; // blocks of the current part
    QProgressBar* ProgressBar1; // parts

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape, which closes a dialog without a close event

private:
    // Selects the last line and scrolls to it, if lines came since it was last done.
    void showLastLine();

    const TransferState& transfer_;
    bool lastLineShown_ = true;
};

} // namespace kvr
