/*
 * Gives a codec that has no main window the computer's current date and time as its panel clock.
 */
#include "main_window_values.h"

namespace kvr {

namespace {

class ComputerClock : public MainWindowValues
{
public:
    QDateTime panelClock() const override { return QDateTime::currentDateTime(); }
};

} // namespace

const MainWindowValues& computerClock()
{
    static const ComputerClock clock;
    return clock;
}

} // namespace kvr
