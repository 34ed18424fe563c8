/*
 * Tests the error log. errorRecordLines builds a record: a stamp in 12-hour time using the
 * overridden separators, the exception's class and message, and the context. LogError appends
 * records to LogError.txt in the given folder with CRLF line ends, keeping what was there before,
 * and returns false when the folder cannot be written to.
 */
#include "errorlog/error_log.h"
#include "texts/locale_separators.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace kvr;

namespace {

// A type of its own, so that the record's class line shows its name.
class LoadFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Sets the time and date separators for one test and restores the locale's own by passing nullopt,
// even when an assertion ends the test early.
struct SeparatorsOverride
{
    SeparatorsOverride(QChar time, QChar date) { overrideLocaleSeparators(time, date); }
    ~SeparatorsOverride() { overrideLocaleSeparators(std::nullopt, std::nullopt); }
};

} // namespace

TEST(ErrorLog, RecordNamesTimeClassMessageAndContext)
{
    const SeparatorsOverride separators(u'.', u'-');
    const LoadFailure failure("bad header");
    struct Case
    {
        QTime time;
        QString stamp;
    };
    // Hour 0 prints as 12 am, hour 12 as 12 pm and hour 23 as 11 pm. The date is printed as month,
    // day and two-digit year with '-' between them.
    const Case cases[] = {
        {QTime(0, 5), "Error Time Stamp: 12.05 am on 03-07-26"},
        {QTime(12, 30), "Error Time Stamp: 12.30 pm on 03-07-26"},
        {QTime(23, 59), "Error Time Stamp: 11.59 pm on 03-07-26"},
    };
    for (const Case& c : cases) {
        // The context keeps its double space, and the record adds two spaces after "Error
        // String:".
        const QStringList lines = errorRecordLines(&failure, QStringLiteral("CDSet_Kelvaro  Open"),
                                                   QDateTime(QDate(2026, 3, 7), c.time));
        EXPECT_EQ(lines,
                  QStringList({c.stamp, "Error Class: (anonymous namespace)::LoadFailure",
                               "Error Message: bad header", "Error String:  CDSet_Kelvaro  Open"}));
    }
    // With no exception, the class and message lines are left out, leaving only the stamp and the
    // context.
    EXPECT_EQ(errorRecordLines(nullptr, QStringLiteral("x"), QDateTime::currentDateTime()).size(),
              2);
}

TEST(ErrorLog, AppendsRecordsWithCarriageReturnLineFeedAndKeepsEarlierOnes)
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("LogError.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier record\r\n");
    existing.close();

    const LoadFailure failure("broken");
    ASSERT_TRUE(LogError(folder.path(), &failure, QStringLiteral("first")));
    ASSERT_TRUE(LogError(folder.path(), nullptr, QStringLiteral("second")));

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    // Splitting on '\n' alone leaves each '\r' in place, so the CR half of every CRLF can be
    // checked.
    const QList<QByteArray> lines = existing.readAll().split('\n');
    ASSERT_EQ(lines.size(), 8); // seven lines and the empty rest after the last line end
    EXPECT_EQ(lines[0], "earlier record\r");
    // Index 4 is the first record's context: one earlier line, then stamp, class and message. The
    // second record, with no exception, has only its stamp at 5 and its context at 6.
    EXPECT_TRUE(lines[4].startsWith("Error String:  first\r"));
    EXPECT_EQ(lines[6], "Error String:  second\r");
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
}

TEST(ErrorLog, ReportsAFolderItCannotWriteTo)
{
    // A folder that does not exist makes the write fail, and LogError reports it by returning
    // false.
    EXPECT_FALSE(LogError(QStringLiteral("/nonexistent/folder"), nullptr, QStringLiteral("x")));
}
