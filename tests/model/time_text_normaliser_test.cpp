/*
 * Checks the three text normalisers against tables of typed and stored texts. Each field is
 * clamped to its own maximum, and a field that is not two digits becomes "00". A text of the wrong
 * shape becomes all zeros. Every stored result must also come back unchanged when normalised
 * again. The last timer case shows that a separator already in the text is kept even when a
 * different one is passed.
 */
#include "rules/time_text_normaliser.h"

#include <gtest/gtest.h>

using namespace kvr;

namespace {

// One typed text and the text it must be stored as.
struct Case
{
    const char* typed;
    const char* stored;
    char separator = 0; // 0: the form's usual one
};

using Normaliser = QString (*)(const QString&, QChar);

// Runs each case with its separator and checks both the stored text and that normalising it again
// changes nothing; failures name the typed text.
void expectCases(Normaliser normalise, char usualSeparator, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // A case's separator of 0 falls back to the one passed for the whole form.
        const QChar separator = QLatin1Char(c.separator ? c.separator : usualSeparator);
        const QString stored = normalise(QString::fromUtf8(c.typed), separator);
        EXPECT_EQ(stored.toStdString(), c.stored) << '"' << c.typed << '"';
        // A stored value must be a fixed point, so passing it through again, as on a later edit,
        // keeps it as it is.
        EXPECT_EQ(normalise(stored, separator), stored) << '"' << c.typed << "\" settles";
    }
}

// Fields are clamped separately: "24:00" keeps its minutes and becomes "23:00", while " 7:30"
// loses only its hour; "7:30", one character short, is wholly zeroed.
TEST(TimeTextNormaliser, TimerTimesAreHoursUpTo23AndMinutesUpTo59)
{
    expectCases(normaliseTimerTime, ':',
                {
                    {"25:70", "23:59"},
                    {"23:59", "23:59"},
                    {"24:00", "23:00"},
                    {"07:60", "07:59"},
                    {"00:00", "00:00"},
                    {" 7:30", "00:30"},
                    {"12: 5", "12:00"},
                    {"  :  ", "00:00"},
                    {"ab:3x", "00:00"},
                    {"7:30", "00:00"},
                    {"", "00:00"},
                    {"", "00.00", '.'},
                    {"25.70", "23.59", '.'},
                    {"12:30", "12:30", '.'},
                });
}

// A day is not checked against its month, so "31/02"-like texts pass; "5/5" has the wrong length
// and becomes zeros.
TEST(TimeTextNormaliser, DatesAreDaysUpTo31AndMonthsUpTo12)
{
    expectCases(normaliseDayAndMonth, '/',
                {
                    {"40/13", "31/12"},
                    {"32/01", "31/01"},
                    {"31/12", "31/12"},
                    {"01/13", "01/12"},
                    {"00/00", "00/00"},
                    {"  /05", "00/05"},
                    {"5/5", "00/00"},
                    {"", "00/00"},
                    {"", "00.00", '.'},
                });
}

// The hours stop at 17, so "23:00:00" gives "17:00:00", and a two-field text such as "01:02" is
// wholly zeroed.
TEST(TimeTextNormaliser, PulsesAreAtMost17Hours59Minutes59Seconds)
{
    expectCases(normalisePulseTime, ':',
                {
                    {"20:75:80", "17:59:59"},
                    {"17:59:59", "17:59:59"},
                    {"18:00:00", "17:00:00"},
                    {"23:00:00", "17:00:00"},
                    {"00:60:00", "00:59:00"},
                    {"00:00:60", "00:00:59"},
                    {"  :30:  ", "00:30:00"},
                    {"01:02", "00:00:00"},
                    {"", "00:00:00"},
                    {"", "00.00.00", '.'},
                    {"20.75.80", "17.59.59", '.'},
                });
}

} // namespace
