#pragma once

#include <QStringView>

#include <optional>

namespace kvr {

// The panel's vocabulary has a fixed number of words whatever the model: 0 to 186.
inline constexpr int VocabularyWordCount = 187;

// The capacity counters of the panel model last loaded: how many rows of each kind an
// installation has. Until the first load they hold the initial values below.
struct PanelLimits
{
    int MaxUsers = 64;
    int MaxBoardInputs = 8;
    int MaxOutputs = 5;
    int MaxInputs = 64;
    int MaxAdaptations = 8;
    int MaxPhones = 8;
    int MaxInputExpansions = 7;
    int MaxOutputExpansions = 4;
    int MaxRadioExpansions = 2;
    int MaxGsmModules = 1;
    int MaxLanModules = 1;
    int MaxKeypads = 8;
    int MaxKeySockets = 8;
    int MaxSocketLeds = 8;
    int MaxPartials = 8;
    int MaxPrograms = 8;
    int MaxGroups = 4;
    int MaxRadioDevices = 64;
    int MaxContactIdPhones = 8;
    int MaxContactIdSystemEvents = 23;
    int MaxSystemEvents = 16;
    int MaxDays = 7;
    int MaxTimersPerDay = 8;
    int MaxExclusionPeriods = 8;
    int MaxFptCodes = 15;

    // Loads the column of a panel type code 1 to 12; other codes change nothing, and the cells
    // a type leaves open keep what an earlier load put there.
    void load(int typeCode);

    // The board's outputs and the three of each output expansion.
    int allOutputs() const { return MaxOutputs + 3 * MaxOutputExpansions; }

    // The number of rows at which the table refuses a new row the user begins; none for the
    // tables without a limit.
    std::optional<int> insertLimit(QStringView tableName) const;
};

} // namespace kvr
