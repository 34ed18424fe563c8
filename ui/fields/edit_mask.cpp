#include "edit_mask.h"

namespace kvr {

namespace {

// Characters that mean something in a Qt input mask and so need a backslash to stand for
// themselves.
bool isQtMaskCharacter(QChar c)
{
    return QStringView(u"AaNnXx90DdHhBb#<>!\\[]{}").contains(c);
}

// The Qt input character for a position that takes input; a null character for a literal.
QChar qtInputCharacter(QChar c)
{
    switch (c.unicode()) {
    case '0': // digit, required
        return u'9';
    case '9': // digit, optional
        return u'0';
    case '#': // digit or sign, optional
        return u'#';
    case 'L': // letter, required
        return u'A';
    case 'l':
        return u'a';
    case 'A': // letter or digit, required
        return u'N';
    case 'a':
        return u'n';
    case 'C': // any character, required
        return u'X';
    case 'c':
        return u'x';
    case 'h': // hexadecimal digit, optional
        return u'h';
    default:
        return {};
    }
}

} // namespace

EditMask::EditMask(const QString& editMask, QChar timeSeparator, QChar dateSeparator)
{
    if (editMask.isEmpty())
        return; // no mask
    // The pattern ends at the first ";": Qt could not show a literal ";" in its mask anyway.
    const QStringList parts = editMask.split(u';');
    const QString& pattern = parts.at(0);
    storesLiterals_ = parts.size() < 2 || parts.at(1) != u"0";
    blank_ = parts.size() > 2 && !parts.at(2).isEmpty() ? parts.at(2).at(0) : QChar(u'_');

    const auto addLiteral = [this](QChar c) {
        if (isQtMaskCharacter(c))
            inputMask_ += u'\\';
        inputMask_ += c;
        literalAt_.append(true);
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'!') // blanks are dropped from the stored text anyway
            continue;
        if (c == u'<' && i + 1 < pattern.size() && pattern[i + 1] == u'>') {
            inputMask_ += u'!'; // no case conversion
            ++i;
        } else if (c == u'<' || c == u'>') {
            inputMask_ += c;
        } else if (c == u'\\') {
            if (++i < pattern.size())
                addLiteral(pattern[i]);
        } else if (c == u':') {
            addLiteral(timeSeparator);
        } else if (c == u'/') {
            addLiteral(dateSeparator);
        } else if (const QChar input = qtInputCharacter(c); !input.isNull()) {
            inputMask_ += input;
            literalAt_.append(false);
        } else {
            addLiteral(c);
        }
    }
    inputMask_ += u';';
    inputMask_ += blank_;
}

QString EditMask::storedText(const QString& shownText) const
{
    QString stored;
    bool typed = false;
    const qsizetype length = std::min(shownText.size(), literalAt_.size());
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = shownText[i];
        if (literalAt_[i]) {
            if (storesLiterals_)
                stored += c;
        } else if (c != blank_) {
            stored += c;
            typed = true;
        }
    }
    return typed ? stored : QString();
}

} // namespace kvr
