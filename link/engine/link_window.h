#pragma once

#include <QString>
#include <QStringView>

namespace kvr {

// The main window's actions a transfer enables, disables or checks, by their number.
namespace LinkActions {
constexpr int Registry = 1;
constexpr int Monitor = 4; // connects for the live status; checked while it should go on
constexpr int ReceiveAll = 5;
constexpr int SendAll = 6;
constexpr int Exit = 7;
constexpr int SendTables = 8;
constexpr int RefreshEvents = 13;
constexpr int ReceiveTables = 18;
constexpr int ShowEvents = 19;
} // namespace LinkActions

// The status-bar panels a transfer writes, by position.
namespace LinkPanels {
constexpr int LinkState = 0;
constexpr int Versions = 2;
constexpr int Model = 3;
constexpr int TypeId = 4;
} // namespace LinkPanels

// The pictures a transfer shows, by their index in the window's image lists.
namespace LinkImages {
constexpr int BusyConnect = 7;    // ImageList1: the monitor action while a transfer runs
constexpr int IdleConnect = 8;    // ImageList1: the monitor action at rest
constexpr int LinkLost = 13;      // ImageList1: the link panel after a failed transfer
constexpr int PanelMatch = 15;    // ImageList2: the panel is of the installation's model
constexpr int PanelMismatch = 16; // ImageList2: the panel is of another model
} // namespace LinkImages

// The link-state panel's texts.
constexpr QStringView ConnectedText = u"CONNESSO";
constexpr QStringView DisconnectedText = u"DISCONNESSO";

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
