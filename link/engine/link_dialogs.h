#pragma once

#include <QString>

namespace kvr {

// The boxes and dialogs a transfer opens.
class LinkDialogs
{
public:
    virtual ~LinkDialogs() = default;
    virtual void showWarning(const QString& text) = 0; // warning box, OK button
    virtual void showMessage(const QString& text) = 0; // plain box, OK button
    // Yes/No confirmation; No and closing the box give false.
    virtual bool confirm(const QString& text) = 0;
    virtual void showPortDialog() = 0;
};

// The progress dialog of a transfer.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    virtual void showProgress() = 0; // a dialog shown after being hidden starts with an empty list
    virtual void hideProgress() = 0;
    virtual void appendProgressLine(const QString& line) = 0; // and selects it
    virtual void setPartProgress(int maximum, int position) = 0;
    virtual void setBlockProgress(int maximum, int position) = 0;
};

} // namespace kvr
