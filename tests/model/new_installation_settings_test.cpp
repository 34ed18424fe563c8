/*
 * Tests AddDataSet when the separators or the Defaults group of QSettings differ from the built-in
 * ones. It also tests how installations are numbered, that a new installation survives Save and a
 * fresh TDM start, and the RingPauseTexts list. Default codes are read from keys under
 * "Defaults/". A value that is not six digits is replaced by the factory code and reported once in
 * host.warnings. After an installation is added with valid settings, the same wrong values are
 * reported again. ChangedDefaultCodes limits a settings change to one scope.
 */
#include "support/new_installation_fixture.h"

#include "texts/locale_separators.h"
#include "texts/ring_pause_texts.h"

#include <QSettings>

using namespace kvr;
using namespace kvr::test;

namespace {

// Reads one field of the row at position, counted from 1, as text.
QString text(const Table& table, int position, const char* field)
{
    return valueAt(table, position, field).toString();
}

// Replaces the built-in codes for one test.
class ChangedDefaultCodes
{
public:
    // Writes each code under "Defaults/" in the application's default QSettings store, where
    // AddDataSet reads it.
    ChangedDefaultCodes(std::initializer_list<std::pair<const char*, const char*>> codes)
    {
        QSettings settings;
        for (const auto& [key, code] : codes)
            settings.setValue(QStringLiteral("Defaults/") + QLatin1String(key),
                              QString::fromLatin1(code));
    }
    // Removes the whole group, not only the keys written, so any Defaults value already in the
    // store goes too.
    ~ChangedDefaultCodes() { QSettings().remove(QStringLiteral("Defaults")); }
};

} // namespace

TEST_F(NewInstallationTest, TheNumberIsTheCountOfInstallationsPlusOneEvenWhenTaken)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Feld);
    dm.AddDataSet(Gorm);
    dm.CDSet_Kelvaro.setRecNo(2);
    // Deletes the second of the three installations, leaving numbers 1 and 3.
    dm.DeleteConfiguration();

    dm.AddDataSet(Feld);
    // Worked: two installations remain, so the new one gets 2 + 1 = 3, the same number the last
    // remaining one already has.
    EXPECT_EQ(valueAt(dm.CDSet_Kelvaro, dm.CDSet_Kelvaro.recNo(), "_ID"), QVariant(3));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, dm.CDSet_Kelvaro.recNo(), "_TipoCentrale"),
              QStringLiteral("MODEL FELD V2"))
        << "the new installation is current";
    ASSERT_EQ(dm.CDSet_Kelvaro.recordCount(), 3);
    QList<int> numbers;
    for (int position = 1; position <= 3; ++position)
        numbers << valueAt(dm.CDSet_Kelvaro, position, "_ID").toInt();
    EXPECT_EQ(numbers, QList<int>({1, 3, 3}));
    // 1712 is the Feld total from the row-count test, so only the current installation's nested
    // rows are counted.
    EXPECT_EQ(totalOf(nestedRowCounts(dm)), 1712);
}

TEST_F(NewInstallationTest, TimesAndDatesUseTheSystemsSeparators)
{
    // Time fields then join their parts with '.' and date fields with '-', whatever the machine's
    // locale.
    overrideLocaleSeparators(QLatin1Char('.'), QLatin1Char('-'));
    dm.AddDataSet(Tarn);
    EXPECT_EQ(text(dm.CDSet_Uscite, 1, "_PulseDuration"), QStringLiteral("00.00.00"));
    EXPECT_EQ(text(dm.CDSet_Uscite, 5, "_PulseDelay"), QStringLiteral("00.00.00"));
    // The timer rows below are read with the last day current.
    dm.CDSet_Time_Day.last();
    EXPECT_EQ(text(dm.CDSet_Time_Timers, 4, "_Ora"), QStringLiteral("00.00"));
    // Dates keep two-digit day and month, so the empty date reads "00-00".
    EXPECT_EQ(text(dm.CDSet_Time_Esclusione_Data, 8, "_Data2"), QStringLiteral("00-00"));
}

TEST_F(NewInstallationTest, CodesComeFromTheSettingsWhenTheyAreChanged)
{
    // All four codes are valid six-digit values and replace the factory codes.
    const ChangedDefaultCodes changed({{"RemoteManagementCode", "111111"},
                                       {"InstallerCode", "222222"},
                                       {"ResetCode", "333333"},
                                       {"MasterUserCode", "444444"}});
    dm.AddDataSet(Gorm);
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswTeleGestione"), QStringLiteral("111111"));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswInstallatore"), QStringLiteral("222222"));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswReset"), QStringLiteral("333333"));
    EXPECT_EQ(text(dm.CDSet_Utenti, 1, "_Codice"), QStringLiteral("444444"));
    // Only user 1 takes the master code; user 2 keeps the "------" placeholder.
    EXPECT_EQ(text(dm.CDSet_Utenti, 2, "_Codice"), QStringLiteral("------"));
}

TEST_F(NewInstallationTest, AnUnsetCodeKeepsItsFactoryValue)
{
    const ChangedDefaultCodes changed({{"InstallerCode", "222222"}});
    dm.AddDataSet(Tarn);
    // Keys missing from the group fall back to their factory values one by one.
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswTeleGestione"), QStringLiteral("582914"));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswInstallatore"), QStringLiteral("222222"));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 1, "_PswReset"), QStringLiteral("250837"));
    EXPECT_EQ(text(dm.CDSet_Utenti, 1, "_Codice"), QStringLiteral("690425"));
}

// A value that is no code of six digits would be cut to the field's six characters, or be
// refused by the panel, without a word: the factory code is used instead, and the user is told.
TEST_F(NewInstallationTest, CodesThatAreNoCodesGiveWayToTheFactoryCodesAndAreToldOnce)
{
    struct Case
    {
        const char* value;
        const char* shown;
    };
    // Each value breaks the rule in its own way: letters, a sign, too long, too short, a blank,
    // empty, a comma. The warning quotes each value as it was written.
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghijkl"},
        {"-1", "-1"},
        {"12345678901234567890", "12345678901234567890"},
        {"12345", "12345"},
        {"12 456", "12 456"},
        {"", ""},
        {"1,23456", "1,23456"},
    };
    // Installations are only added in this loop, never deleted, so the row just added is at
    // position installations.
    int installations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each pass sets a different wrong value, which counts as a change, so one fresh warning
        // is expected every time.
        host.warnings.clear();
        // The valid ResetCode next to the wrong one is still used, and it is not listed in the
        // warning.
        const ChangedDefaultCodes changed({{"InstallerCode", c.value}, {"ResetCode", "333333"}});
        dm.AddDataSet(Tarn);
        ++installations;
        EXPECT_EQ(text(dm.CDSet_Kelvaro, installations, "_PswInstallatore"),
                  QStringLiteral("473618"));
        EXPECT_EQ(text(dm.CDSet_Kelvaro, installations, "_PswReset"), QStringLiteral("333333"));
        ASSERT_EQ(host.warnings.size(), 1);
        EXPECT_EQ(host.warnings.at(0),
                  QStringLiteral("Nelle impostazioni, gruppo Defaults, questi valori\nnon sono "
                                 "codici di 6 cifre:\nInstallerCode = \"%1\"\nAl loro posto "
                                 "la nuova configurazione usa\ni codici di fabbrica.")
                      .arg(QString::fromLatin1(c.shown)));
    }
}

TEST_F(NewInstallationTest, WrongCodesAreToldOnceUntilTheSettingsChange)
{
    // Returning the object by value is elided in C++17. Only one object lives in each block, and
    // its destructor clears the group once, when the block ends.
    const auto wrongCodes = [] {
        return ChangedDefaultCodes({{"RemoteManagementCode", "-1"}, {"MasterUserCode", "1234567"}});
    };
    {
        const ChangedDefaultCodes changed = wrongCodes();
        dm.AddDataSet(Tarn);
        // Two installations with the same wrong values still give a single warning.
        dm.AddDataSet(Gorm);
    }
    ASSERT_EQ(host.warnings.size(), 1) << "not again at the next new installation";
    // Both wrong keys are listed in the one warning, one line each.
    EXPECT_TRUE(host.warnings.at(0).contains(
        QStringLiteral("RemoteManagementCode = \"-1\"\nMasterUserCode = \"1234567\"\n")));
    EXPECT_EQ(text(dm.CDSet_Kelvaro, 2, "_PswTeleGestione"), QStringLiteral("582914"));
    EXPECT_EQ(text(dm.CDSet_Utenti, 1, "_Codice"), QStringLiteral("690425"));

    // Added while the group is cleared, so the settings are valid again and the same wrong values
    // count as new.
    dm.AddDataSet(Feld); // mended
    {
        const ChangedDefaultCodes changed = wrongCodes();
        dm.AddDataSet(Feld);
    }
    EXPECT_EQ(host.warnings.size(), 2) << "met anew after being mended";
}

TEST_F(NewInstallationTest, ANewInstallationSurvivesSavingAndLoading)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    const QString lastInputEvent = text(dm.CDSet_ContactID_Eventi, 92, "_Nome");
    // Save must succeed before DataModuleDestroy, so the reopened TDM finds the catalogue in
    // folder.
    ASSERT_TRUE(dm.Save());
    dm.DataModuleDestroy(); // the program ends, leaving the catalogue to the next start

    // A fresh host and TDM on the same folder stand for the next start of the program.
    RecordingHost again;
    TDM reopened(again, folder.path());
    ASSERT_EQ(reopened.DataModuleCreate(), TDM::StartResult::Ready);
    ASSERT_EQ(reopened.CDSet_Kelvaro.recordCount(), 2);
    reopened.CDSet_Kelvaro.setRecNo(2);
    // 5136 and 1667 are the Gorm and Tarn totals, so every nested row was written and read back
    // with its own installation.
    EXPECT_EQ(totalOf(nestedRowCounts(reopened)), 5136);
    EXPECT_EQ(text(reopened.CDSet_ContactID_Eventi, 92, "_Nome"), lastInputEvent);
    EXPECT_EQ(text(reopened.CDSet_Utenti, 1, "_Codice"), QStringLiteral("690425"));
    reopened.CDSet_Kelvaro.setRecNo(1);
    EXPECT_EQ(totalOf(nestedRowCounts(reopened)), 1667);
    // "4,5 Sec." is entry 45 of RingPauseTexts.
    EXPECT_EQ(text(reopened.CDSet_Kelvaro, 1, "_PSTN_PauseRingB"), QStringLiteral("4,5 Sec."));
}

TEST(RingPauseTexts, GoInStepsOfATenthOfASecond)
{
    const QStringList& texts = RingPauseTexts();
    // Index i stands for i tenths of a second. Worked: 1 to 9 give milliseconds ("100 msec."), 10
    // and above give seconds with a decimal comma ("4,5 Sec."), whole seconds have no comma ("2
    // Sec."), and 0 is a bare "0".
    ASSERT_EQ(texts.size(), 100);
    const std::pair<int, const char*> samples[] = {
        {0, "0"},         {1, "100 msec."}, {9, "900 msec."}, {10, "1 Sec."},
        {11, "1,1 Sec."}, {20, "2 Sec."},   {45, "4,5 Sec."}, {99, "9,9 Sec."},
    };
    for (const auto& [index, expected] : samples)
        EXPECT_EQ(texts.at(index), QLatin1String(expected)) << "index " << index;
}
