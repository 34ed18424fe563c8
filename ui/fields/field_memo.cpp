#include "field_memo.h"

#include "field_binding.h"

#include "dataset/field.h"

#include <QFocusEvent>

namespace kvr {

FieldMemo::FieldMemo(DataSource& source, const QString& fieldName, QWidget* parent)
    : QPlainTextEdit(parent), binding_(new FieldBinding(source, fieldName, this))
{
    connect(binding_, &FieldBinding::showNeeded, this, &FieldMemo::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldMemo::editFailed);
    showValue();
}

Field& FieldMemo::field() const
{
    return binding_->field();
}

void FieldMemo::showValue()
{
    const bool hasRow = binding_->hasRow();
    setReadOnly(!hasRow);
    setPlainText(hasRow ? field().asString() : QString());
    document()->setModified(false);
}

void FieldMemo::focusOutEvent(QFocusEvent* event)
{
    // A context menu opening over the memo does not end the editing.
    const bool changed = document()->isModified() && toPlainText() != field().asString();
    if (event->reason() != Qt::PopupFocusReason && changed && binding_->hasRow())
        binding_->write(toPlainText());
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace kvr
