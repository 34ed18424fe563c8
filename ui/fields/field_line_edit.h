#pragma once

#include "edit_mask.h"

#include <QLineEdit>
#include <QString>

#include <optional>

namespace kvr {

class DataSource;
class Field;
class FieldBinding;
class TypingLimit;

// A DB edit: shows one field of the current row and obeys the field's edit mask. What the user
// typed is written when the editing finishes (Enter or leaving the edit).
class FieldLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    FieldLineEdit(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);

    Field& field() const;

    // Enter posts the record when it is being edited or inserted.
    void setPostOnEnter(bool post);
    // Typing stops at `limit` characters, fewer than the field holds. A longer value already
    // stored still shows whole, so that it can be read, and shortened but not lengthened.
    void setTypingLimit(int limit);

signals:
    void editFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();
    bool writeTypedText(); // false when the field refused it

    FieldBinding* binding_;
    std::optional<EditMask> mask_;
    bool postOnEnter_ = false;
    TypingLimit* typingLimit_ = nullptr; // none
};

} // namespace kvr
