#pragma once

#include <QString>

namespace kvr {

// What a transfer changes on the main window. Actions are named by their number
// (Action1 .. Action22); status-bar panels by position 0 .. 6.
class LinkWindow
{
public:
    virtual ~LinkWindow() = default;

    virtual void setActionEnabled(int action, bool enabled) = 0;
    virtual bool isActionChecked(int action) const = 0;
    virtual void setActionChecked(int action, bool checked) = 0;
    virtual void setActionImageIndex(int action, int imageIndex) = 0;
    virtual void repaintActionToolBar() = 0;
    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual void showPanelTypeImage(int imageIndex) = 0; // Image2, from ImageList2
    virtual void showLinkImage(int imageIndex) = 0;      // Image1, from ImageList1
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual void runPageChange() = 0; // what a change of page does to the transfer actions
};

} // namespace kvr
