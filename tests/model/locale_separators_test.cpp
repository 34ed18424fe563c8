/*
 * Checks that separatorInFormat takes the first character found between the fields of a short time
 * or date format, and returns its second argument when no such character stands outside quotes.
 * Also checks that overrideLocaleSeparators replaces what GetTimeSeparator and GetDateSeparator
 * return until both are reset with nullopt.
 */
#include "texts/locale_separators.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace kvr;

TEST(LocaleSeparators, AreTheFirstCharacterBetweenTheFieldsOfTheLocalesFormats)
{
    struct Case
    {
        QLocale locale;
        QChar time;
        QChar date;
    };
    const Case cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), u':', u'/'},
        {QLocale(QLocale::German, QLocale::Germany), u':', u'.'},
        {QLocale(QLocale::Finnish, QLocale::Finland), u'.', u'.'},
        {QLocale(QLocale::English, QLocale::UnitedStates), u':', u'/'},
        {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u':', u'.'},
        {QLocale(QLocale::Swedish, QLocale::Sweden), u':', u'-'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(separatorInFormat(c.locale.timeFormat(QLocale::ShortFormat), u':'), c.time)
            << c.locale.name().toStdString();
        EXPECT_EQ(separatorInFormat(c.locale.dateFormat(QLocale::ShortFormat), u'/'), c.date)
            << c.locale.name().toStdString();
    }
    // Only a quoted word stands outside the field here, so the default ':' comes back, not a
    // letter of "at".
    EXPECT_EQ(separatorInFormat(QStringLiteral("'at'HH"), u':'), u':') << "quoted text is skipped";
}

TEST(LocaleSeparators, CanBeOverriddenAndRestored)
{
    overrideLocaleSeparators(u'.', u'-');
    EXPECT_EQ(GetTimeSeparator(), u'.');
    EXPECT_EQ(GetDateSeparator(), u'-');
    // Resetting both keeps the '.' and '-' set above from reaching later tests.
    overrideLocaleSeparators(std::nullopt, std::nullopt);
    EXPECT_EQ(GetTimeSeparator(),
              separatorInFormat(QLocale::system().timeFormat(QLocale::ShortFormat), u':'));
}
