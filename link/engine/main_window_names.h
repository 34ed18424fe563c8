#pragma once

namespace kvr {

// The main window's actions Action1 .. Action22 by what they do; the number is the action's.
namespace MainAction {
constexpr int Registry = 1;          // shows the installation registry
constexpr int AddAssociation = 2;    // adds rows to an association grid
constexpr int RemoveAssociation = 3; // removes them
constexpr int Connect = 4;           // the live status; checked while it should go on
constexpr int ReceiveAll = 5;
constexpr int SendAll = 6;
constexpr int Exit = 7;
constexpr int SendTables = 8; // the active page's parts
constexpr int ExpansionOn = 9;
constexpr int ExpansionOff = 10;
constexpr int FilterEvents = 11; // by the event-log cell selected
constexpr int ClearEventFilter = 12;
constexpr int RefreshEvents = 13; // reads the event log
constexpr int Print = 14;
constexpr int PrintSetup = 15;
constexpr int SelectEvents = 16;  // checked: the event log selects rows
constexpr int Spare = 17;         // hidden and disabled
constexpr int ReceiveTables = 18; // the active page's parts
constexpr int ShowEvents = 19;    // hides or shows the event log
constexpr int Save = 20;
constexpr int Web = 21;
constexpr int ExportEvents = 22; // the event log as CSV
constexpr int Count = 22;
} // namespace MainAction

// The pictures the link shows on the main window, by their index in the window's image lists.
namespace MainImage {
constexpr int BusyConnect = 7;    // ImageList1: the connect action while a transfer runs
constexpr int IdleConnect = 8;    // ImageList1: the connect action at rest
constexpr int LinkLost = 13;      // ImageList1: the link panel after a failed transfer
constexpr int PanelUnknown = 14;  // ImageList2: the panel's type is not known yet
constexpr int PanelMatch = 15;    // ImageList2: the panel is of the installation's model
constexpr int PanelMismatch = 16; // ImageList2: the panel is of another model
} // namespace MainImage

} // namespace kvr
