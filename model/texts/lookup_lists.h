#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// The lists that translate between the texts shown and stored in the catalogue and the codes
// the panel uses. In a pair, the text and the code at the same position belong together.
struct LookupLists
{
    QStringList InputFunctionTexts;
    QStringList InputFunctionCodes;
    QStringList InputContactTexts;
    QStringList BalanceTexts16;
    QStringList BalanceCodes16;
    QStringList BalanceTexts23;
    QStringList BalanceTexts16b;
    QStringList BalanceTexts6;
    QStringList BalanceTexts2;
    QStringList SirenTexts;
    QStringList SirenCodes;
    QStringList Numbers1To100;
    QStringList Numbers0To240;
    QStringList OutputFunctionTexts7;
    QStringList OutputFunctionCodes7;
    QStringList OutputFunctionTexts1;
    QStringList OutputFunctionCodes1;
    QStringList OutputFunctionTexts2;
    QStringList OutputFunctionCodes2;
    QStringList OutputConditionTexts1;
    QStringList OutputConditionCodes1;
    QStringList OutputConditionTexts3;
    QStringList OutputConditionTexts4;
    QStringList PolarityTexts;
    QStringList PolarityCodes;
    QStringList ContactTexts;
    QStringList VocabularyList;
};

// The lists, built by InitLanguage.
const LookupLists& lookupLists();

// The position of the first entry equal to `text` regardless of letter case; -1 when none.
int indexOfText(const QStringList& list, const QString& text);
// The partner of `text` in a pair of lists; an empty text when it has none.
QString codeOfText(const QStringList& texts, const QStringList& codes, const QString& text);
QString textOfCode(const QStringList& texts, const QStringList& codes, const QString& code);

} // namespace kvr
