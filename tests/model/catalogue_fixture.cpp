/*
 * Supplies the fixtures shared by the catalogue file tests. It builds the sample tree, creates a
 * file from a tree and reads one back, each time with a fresh CatalogueFile. It also runs work in
 * forked child processes: a save killed part-way, and several children released at the same moment
 * through a pipe. The constructor derives the file path from the temporary folder, which works
 * because folder is declared, and so built, before path.
 */
#include "catalogue_fixture.h"

#include "support/mini_schema.h"
#include "support/record_tree.h"

#include "dataset/change_journal.h"
#include "dataset/field_value.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace kvr::test {

namespace {

QString awkwardMemo()
{
    // Holds quotes, SQL-like text, newlines and an embedded NUL, and is padded with 70000
    // characters so the text spills onto overflow pages.
    return QStringLiteral("line 1\nline \"2\"; DROP TABLE \"Sites\"; --\n") + QChar(u'\0') +
           QStringLiteral("after a nul, ") + QString(70000, QLatin1Char('x'));
}

void addAlpha(const Schema& schema, RecordList& installations)
{
    auto site = newInstallation(
        schema,
        {{"_Name", QStringLiteral("Ünï'x")},
         {"_Number", INT_MAX},
         {"_Armed", false},
         {"_Installed", QDate(2024, 2, 29)},
         {"_OpensAt", QTime(0, 0)},
         {"_Serviced", FieldValue::zonelessDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999))},
         {"_Notes", awkwardMemo()}});
    Record& ground = appendRow(schema, *site, "Areas",
                               {{"_AreaNo", 1}, {"_AreaName", QStringLiteral("Ground")}});
    Record& entrance = appendRow(schema, ground, "Zones", {{"_ZoneNo", 1}, {"_Bypassed", true}});
    const QDateTime fitted = FieldValue::zonelessDateTime(QDate(2021, 6, 1), QTime(8, 15, 0, 1));
    // Two identical devices, and below two identical keypads, check that rows equal to their
    // neighbours stay separate rows.
    for (int copy = 0; copy < 2; ++copy)
        appendRow(schema, entrance, "Devices",
                  {{"_Serial", QStringLiteral("SN-1")},
                   {"_Fitted", fitted},
                   {"_Label", QStringLiteral("door")}});
    // A device with no values set.
    appendRow(schema, entrance, "Devices");
    appendRow(schema, ground, "Zones", {{"_ZoneNo", 2}, {"_Bypassed", false}});
    for (int copy = 0; copy < 2; ++copy)
        appendRow(schema, ground, "Keypads", {{"_KeypadNo", 1}, {"_Tamper", false}});
    appendRow(schema, ground, "Keypads");
    appendRow(schema, *site, "Areas", {{"_AreaNo", 2}});
    Record& week = appendRow(schema, *site, "Week");
    appendRow(schema, week, "Days", {{"_DayNo", 1}, {"_Start", QTime(7, 30)}});
    appendRow(schema, week, "Days", {{"_DayNo", 2}, {"_Start", QTime(23, 59, 59, 999)}});
    installations.push_back(std::move(site));
}

void addBeta(const Schema& schema, RecordList& installations)
{
    auto site = newInstallation(schema);
    Record& area = appendRow(schema, *site, "Areas");
    Record& zone = appendRow(schema, area, "Zones");
    appendRow(schema, zone, "Devices");
    installations.push_back(std::move(site));
}

// Sets the lowest int and the first possible date. The _Serviced value is one second past the
// largest 32-bit Unix time.
std::unique_ptr<Record> gamma(const Schema& schema)
{
    return newInstallation(schema, {{"_Name", QString(QLatin1String(""))},
                                    {"_Number", INT_MIN},
                                    {"_Armed", true},
                                    {"_Installed", QDate(1, 1, 1)},
                                    {"_OpensAt", QTime(23, 59, 59, 999)},
                                    {"_Serviced", FieldValue::zonelessDateTime(QDate(2038, 1, 19),
                                                                               QTime(3, 14, 8, 1))},
                                    {"_Notes", QString(QLatin1String(""))}});
}

} // namespace

RecordList sampleCatalogue(const Schema& schema)
{
    RecordList installations;
    addAlpha(schema, installations);
    addBeta(schema, installations);
    installations.push_back(gamma(schema));
    // Two identical installations, for the same reason as the duplicate rows in the alpha
    // installation.
    installations.push_back(gamma(schema));
    return installations;
}

void writeCatalogue(const QString& path, const Schema& schema, RecordList& installations)
{
    // ASSERT_TRUE in a void helper only returns from this function, so the caller's test goes on
    // after a failure here.
    ASSERT_TRUE(CatalogueFile::createEmpty(path, schema));
    CatalogueFile file(schema);
    file.open(path);
    // An empty journal is enough, since the new file holds no rows that could need deleting.
    ChangeJournal journal;
    file.save(installations, journal);
}

RecordList readCatalogue(const QString& path, const Schema& schema)
{
    CatalogueFile file(schema);
    file.open(path);
    RecordList installations = file.readInstallations();
    for (auto& installation : installations)
        file.readChildren(*installation);
    return installations;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int killLargeSavePartWay(const QString& path, const Schema& schema)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            // Kills the process at its 2500th write, part-way through the 3000 device inserts.
            CatalogueFile file(schema, [](int writes) {
                if (writes == 2500)
                    raise(SIGKILL);
            });
            file.open(path);
            RecordList installations = file.readInstallations();
            Record& site = *installations.front();
            file.readChildren(site);
            Record& zone =
                *childRows(schema, *childRows(schema, site, "Areas").front(), "Zones").front();
            // About 6 MB of labels, far more than SQLite's page cache holds, so pages reach the
            // file before the commit.
            for (int i = 0; i < 3000; ++i)
                appendRow(schema, zone, "Devices", {{"_Label", QString(2000, QLatin1Char('d'))}});
            site.unsavedChanges = true;
            ChangeJournal journal;
            file.save(installations, journal);
        } catch (...) {
        }
        // _exit skips the destructors and exit handlers copied from the parent. It is reached only
        // if the kill did not happen, and the parent then sees exit status 1.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::vector<int> runTogether(int count, const std::function<bool(int number)>& work)
{
    int gate[2];
    if (pipe(gate) != 0)
        return {};
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        const pid_t child = fork();
        if (child == 0) {
            // Each child closes its inherited write end; otherwise its own copy would keep the
            // pipe open and its read would never see end of file.
            close(gate[1]);
            char go = 0;
            // Every child waits here until the parent closes its end of the pipe.
            const bool released = read(gate[0], &go, 1) == 0;
            bool done = false;
            try {
                done = released && work(number);
            } catch (...) {
            }
            // A child succeeds only when it was released and its work returned true; an exception
            // counts as failure.
            _exit(done ? 0 : 1);
        }
        children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<int> succeeded;
    for (int number = 0; number < count; ++number) {
        int status = 0;
        waitpid(children[static_cast<std::size_t>(number)], &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            succeeded.push_back(number);
    }
    return succeeded;
}

CatalogueFileTest::CatalogueFileTest()
    : schema(miniSchema()), path(folder.filePath(QStringLiteral("catalogue.kvc")))
{}

QString CatalogueFileTest::fileDump() const
{
    return dumpTree(schema, readCatalogue(path, schema));
}

} // namespace kvr::test
