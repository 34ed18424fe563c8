#include "field_memo.h"

#include "field_binding.h"

#include "dataset/field.h"

#include <QFocusEvent>
#include <QStringTokenizer>
#include <QTextOption>

namespace kvr {

namespace {

// Looking for a word boundary across one very long line costs time that grows with the square
// of its length; past this many characters a line is broken anywhere, which stays linear.
constexpr qsizetype longLine = 2000;

bool hasLongLine(const QString& text)
{
    for (const QStringView line : QStringTokenizer(text, u'\n'))
        if (line.size() > longLine)
            return true;
    return false;
}

} // namespace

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
    const QString text = hasRow ? field().asString() : QString();
    setWordWrapMode(hasLongLine(text) ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text);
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
