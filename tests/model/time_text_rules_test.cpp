/*
 * Checks that the data module applies the same corrections when text is typed into the timer,
 * exclusion-date and output fields. It also checks that an empty text takes the separators the
 * system's locale gives.
 */
#include "rules_fixture.h"

#include "texts/locale_separators.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::RulesFixture;
using kvr::test::text;

namespace {

class TimeTextRulesTest : public RulesFixture
{
protected:
    // Types the text into the field of the current row and posts it; gives what is stored.
    QString type(Table& table, const char* field, const QString& typed)
    {
        // The text is read back before posting and again after, so the correction must already be
        // made while editing and posting must keep it.
        assign(table, field, typed);
        const QString whileEditing = text(table, field);
        table.post();
        EXPECT_EQ(text(table, field), whileEditing);
        return text(table, field);
    }
};

TEST_F(TimeTextRulesTest, TypedTimesAndDatesAreStoredCorrected)
{
    EXPECT_EQ(type(dm->CDSet_Time_Timers, "_Ora", "25:70"), "23:59");
    EXPECT_EQ(type(dm->CDSet_Time_Timers, "_Ora", "  :15"), "00:15");
    // A null string is treated like an empty one.
    EXPECT_EQ(type(dm->CDSet_Time_Timers, "_Ora", QString()), "00:00");
    EXPECT_EQ(type(dm->CDSet_Time_Esclusione_Data, "_Data1", "40/13"), "31/12");
    // Only the field holding a space is zeroed: the day 15 stays.
    EXPECT_EQ(type(dm->CDSet_Time_Esclusione_Data, "_Data2", "15/ 6"), "15/00");
    EXPECT_EQ(type(dm->CDSet_Uscite, "_PulseDuration", "20:75:80"), "17:59:59");
    // A text within the limits is stored as typed.
    EXPECT_EQ(type(dm->CDSet_Uscite, "_PulseDelay", "01:02:03"), "01:02:03");
}

TEST_F(TimeTextRulesTest, EmptyTextsTakeTheSystemsSeparators)
{
    // The first separator shows in times and pulses, the second in dates, as the expected texts
    // below bear out.
    overrideLocaleSeparators(QChar(u'.'), QChar(u'-'));
    EXPECT_EQ(type(dm->CDSet_Time_Timers, "_Ora", ""), "00.00");
    EXPECT_EQ(type(dm->CDSet_Time_Timers, "_Ora", "25.70"), "23.59");
    EXPECT_EQ(type(dm->CDSet_Time_Esclusione_Data, "_Data1", ""), "00-00");
    EXPECT_EQ(type(dm->CDSet_Uscite, "_PulseDelay", ""), "00.00.00");
}

} // namespace
