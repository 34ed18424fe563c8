#pragma once

#include "main_window_names.h"

#include <QString>
#include <QStringView>

namespace kvr {

// The status-bar panels a transfer writes, by position.
namespace LinkPanels {
constexpr int LinkState = 0;
constexpr int Versions = 2;
constexpr int Model = 3;
constexpr int TypeId = 4;
} // namespace LinkPanels

// The link-state panel's texts.
constexpr QStringView ConnectedText = u"CONNESSO";
constexpr QStringView DisconnectedText = u"DISCONNESSO";

// What a transfer changes on the main window. Actions are named by their number (MainAction),
// status-bar panels by position 0 .. 6, pictures by their index (MainImage).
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
