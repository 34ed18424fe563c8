#pragma once

#include <QDateTime>

namespace kvr {

// What the codec takes from the main window rather than from the tables, so that the link needs
// no widget: the window implements it.
class MainWindowValues
{
public:
    virtual ~MainWindowValues() = default;
    // The clock the parameters send to the panel: the computer's while "Ora Corrente" is ticked,
    // else the date and time pickers'.
    virtual QDateTime panelClock() const = 0;
};

// Values for a codec without a main window: the computer's clock.
const MainWindowValues& computerClock();

} // namespace kvr
