#pragma once

namespace kvr {

class TForm6;

// Brings the users' page of the main window and the first Contact ID sub-page to the front,
// each with its tab highlighted. It is a change by code, so the main window's page-change rule
// does not run: the actions keep the enabling they had on the page shown before.
void showFirstPages(TForm6& mainWindow);

} // namespace kvr
