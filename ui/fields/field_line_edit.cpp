/*
 * Binds a line edit to one field of the current row through a FieldBinding, whose showNeeded
 * reloads the text and whose refused becomes editFailed. Typed text reaches the field only through
 * writeTypedText, which runs on Enter and on any focus loss not caused by a popup; after Enter the
 * record may then be posted.
 */
#include "field_line_edit.h"

#include "field_binding.h"
#include "typing_limit.h"

#include "dataset/field.h"
#include "dataset/table.h"
#include "texts/locale_separators.h"

#include <QKeyEvent>

namespace kvr {

FieldLineEdit::FieldLineEdit(DataSource& source, const QString& fieldName, QWidget* parent)
    : QLineEdit(parent), binding_(new FieldBinding(source, fieldName, this))
{
    const FieldDef& def = field().def();
    // An edit mask wins over the length limit, so only an unmasked String field gets its maxLength
    // from the field's size.
    if (!def.editMask.isEmpty()) {
        mask_.emplace(def.editMask, GetTimeSeparator(), GetDateSeparator());
        setInputMask(mask_->inputMask());
    } else if (def.type == FieldType::String) {
        setMaxLength(def.size);
    }
    connect(binding_, &FieldBinding::showNeeded, this, &FieldLineEdit::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldLineEdit::editFailed);
    showValue();
}

Field& FieldLineEdit::field() const
{
    return binding_->field();
}

void FieldLineEdit::setPostOnEnter(bool post)
{
    postOnEnter_ = post;
}

void FieldLineEdit::setTypingLimit(int limit)
{
    typingLimit_ = new TypingLimit(limit, this);
    setValidator(typingLimit_);
    // Each edit resets the limit to the new length. With limit 10 and 15 characters stored,
    // deleting down to 12 lets the text grow back to 12 but not 15; deleting down to 8 allows 10
    // again.
    connect(this, &QLineEdit::textEdited, typingLimit_,
            [this](const QString& text) { typingLimit_->startFrom(text.size()); });
    showValue();
}

void FieldLineEdit::showValue()
{
    const bool hasRow = binding_->hasRow();
    setReadOnly(!hasRow);
    const QString value = hasRow ? field().asString() : QString();
    if (typingLimit_ != nullptr)
        typingLimit_->startFrom(value.size());
    setText(value); // also clears the modified flag
}

bool FieldLineEdit::writeTypedText()
{
    // Having nothing to write counts as success, so Enter may still post.
    if (!isModified() || !binding_->hasRow())
        return true;
    // Under a mask the shown text keeps one character per position, blanks included.
    const QString typed = mask_ ? mask_->storedText(displayText()) : text();
    if (typed == field().asString()) {
        setModified(false); // typed over with what it held: nothing changes
        return true;
    }
    return binding_->write(typed);
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The record is posted only after the write was accepted.
        if (writeTypedText() && postOnEnter_)
            field().dataSet().post();
    }
    QLineEdit::keyPressEvent(event);
}

void FieldLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A context menu opening over the edit does not end the editing.
    if (event->reason() != Qt::PopupFocusReason)
        writeTypedText();
    QLineEdit::focusOutEvent(event);
}

} // namespace kvr
