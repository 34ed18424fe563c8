#pragma once

#include <QComboBox>

#include <functional>

namespace kvr {

// The in-place combo over a grid cell. Its drop-down list is fitted to its items each time it
// opens.
class CellComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum class Style
    {
        PickList,   // a list to pick from, its keys those of any combo
        TypedText,  // takes text, showing the items below while the user types
        LookupList, // a list to pick from that any key opens
    };

    using DropDownFit = std::function<void(QComboBox&)>;

    CellComboBox(Style style, DropDownFit fitDropDown, QWidget* parent = nullptr);

    bool isTyped() const { return isEditable(); }
    // An Enter pressed on the combo itself, rather than in a list open over it: the grid
    // commits the combo for it (the item delegates' rule), so the combo does not take its text
    // itself.
    bool enterReachedCombo() const { return enterReachedCombo_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isListOpen() const; // its own list, or the one shown while typing
    void openList();

    Style style_;
    DropDownFit fitDropDown_;
    bool enterReachedCombo_ = false;
};

} // namespace kvr
