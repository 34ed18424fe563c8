#pragma once

#include <QString>

#include <array>

class QGroupBox;
class QLabel;

namespace kvr {

class Table;

// The connection picture of the current input's balancing type, under the functions and types
// grid: the picture, the input's name and words as the frame's caption, and the zone labels
// the picture's terminals take.
class InputPicture
{
public:
    static constexpr int ZoneLabelCount = 4;

    InputPicture(QGroupBox& frame, QLabel& picture, std::array<QLabel*, ZoneLabelCount> zoneLabels);

    // Shows the current row of CDSet_Ingressi. A balancing type that is not one of the sixteen
    // leaves picture, caption and labels as they were.
    void showInput(const Table& inputs);

    // The resource of the picture of a balancing type (its position in BalanceTexts16).
    static QString resourceOf(int balanceType);

private:
    QGroupBox& frame_;
    QLabel& picture_;
    std::array<QLabel*, ZoneLabelCount> zoneLabels_; // Label_Z, Label_Z1, Label_Z2, Label_Z3
};

} // namespace kvr
