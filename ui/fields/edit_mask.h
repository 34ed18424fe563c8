#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace kvr {

// A catalogue field's edit mask ("mask;literals;blank") taken apart: the input mask a line edit
// obeys, and how the text the line edit shows becomes the text the field stores. Besides the
// usual pattern characters, "h" stands for an optional hexadecimal digit, for codes the panel
// keeps in hexadecimal.
class EditMask
{
public:
    EditMask(const QString& editMask, QChar timeSeparator, QChar dateSeparator);

    const QString& inputMask() const { return inputMask_; }

    // `shownText` is the line edit's display text, one character per position of the mask.
    // Positions left blank are dropped, literals are kept when the mask stores them, and a text
    // with nothing typed at all stores as empty.
    QString storedText(const QString& shownText) const;

private:
    QString inputMask_;
    QList<bool> literalAt_; // per position of the shown text
    bool storesLiterals_ = true;
    QChar blank_;
};

} // namespace kvr
