#include "cell_combo_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>

namespace kvr {

namespace {

bool keepsItsMeaning(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

CellComboBox::CellComboBox(Style style, DropDownFit fitDropDown, QWidget* parent)
    : QComboBox(parent), style_(style), fitDropDown_(std::move(fitDropDown))
{
    if (style != Style::TypedText)
        return;
    setEditable(true);
    // Typed text never becomes an item; it is resolved against the items when it is taken.
    setInsertPolicy(QComboBox::NoInsert);
    // While typing, the list stays below the text without taking the keys from it.
    completer()->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

bool CellComboBox::isListOpen() const
{
    return view()->isVisible() || (completer() != nullptr && completer()->popup()->isVisible());
}

void CellComboBox::openList()
{
    if (isTyped())
        completer()->complete();
    else
        showPopup();
}

void CellComboBox::showPopup()
{
    if (fitDropDown_)
        fitDropDown_(*this);
    QComboBox::showPopup();
}

// Any key other than Enter, Escape and Tab opens the list of a typed combo or a lookup when it
// is closed.
void CellComboBox::keyPressEvent(QKeyEvent* event)
{
    // The list shown while typing hands its keys to the combo past the grid, which then never
    // sees that Enter: the combo's own text commit has to take it.
    const bool typingListOpen = completer() != nullptr && completer()->popup()->isVisible();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !typingListOpen)
        enterReachedCombo_ = true;
    if (style_ == Style::PickList || isListOpen() || keepsItsMeaning(event->key())) {
        QComboBox::keyPressEvent(event);
        return;
    }
    openList();
    // A typed key still goes into the text; in a pick list it only opened the list.
    if (isTyped())
        QComboBox::keyPressEvent(event);
}

} // namespace kvr
