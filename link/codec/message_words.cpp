/*
 * Moves a row's message words between its fields and the bytes of a block. Writing puts each
 * `_IMsg`k number down as a 16-bit word, two bytes after the one before. Reading works in two
 * passes over the owners: the first gathers each row's numbers and their vocabulary texts, and the
 * second writes them into the rows. The vocabulary table is only moved and read, never changed.
 */
#include "message_words.h"

#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "texts/numbered_texts.h"

#include <vector>

namespace kvr {

namespace {

struct MessageWord
{
    int number;
    QString text;
};

const QString WordNumberFields = QStringLiteral("_IMsg");
const QString WordTextFields = QStringLiteral("_Msg");

// Word `word` of the current row, at `offset`, as the vocabulary has it.
MessageWord lookUpWord(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset,
                       int word)
{
    // The read and the move to the vocabulary row run inside codeField on the row's `_Msg`k field,
    // so a number with no vocabulary row is reported against that field.
    const int number = codeField(owner, numberedText(WordTextFields, word), [&](const Field&) {
        const int found = readWordHighFirst(bytes, offset);
        // Word number w is vocabulary row w + 1: number 0 lands on row 1 and number 5 on row 6.
        // The text is then taken from the row this leaves current.
        moveToRow(vocabulary, found + 1);
        return found;
    });
    return {number, textOf(vocabulary, u"_Messaggio")};
}

} // namespace

void writeMessageWord(Table& owner, QByteArray& block, int offset, int word)
{
    writeWordHighFirst(block, offset, integerOf(owner, numberedText(WordNumberFields, word)));
}

void writeMessageWords(Table& owner, QByteArray& block, int offset)
{
    for (int word = 1; word <= TravellingWords; ++word)
        writeMessageWord(owner, block, offset + 2 * (word - 1), word);
}

void readMessageWords(Table& owners, Table& vocabulary, const QByteArray& bytes, int wordCount,
                      const std::function<int(int row)>& recordOffset)
{
    // One entry per owner, in visit order, so entry row - 1 holds that row's words when the second
    // pass rewrites it.
    std::vector<std::vector<MessageWord>> rows;
    visitRows(owners, [&](int row) {
        const int offset = recordOffset(row);
        std::vector<MessageWord>& words = rows.emplace_back();
        for (int word = 1; word <= wordCount; ++word)
            words.push_back(lookUpWord(owners, vocabulary, bytes, offset + 2 * (word - 1), word));
    });
    // Nothing is written until every lookup above has succeeded.
    rewriteRows(owners, [&](int row) {
        const std::vector<MessageWord>& words = rows.at(static_cast<std::size_t>(row - 1));
        for (int word = 1; word <= wordCount; ++word) {
            const MessageWord& read = words.at(static_cast<std::size_t>(word - 1));
            setField(owners, numberedText(WordNumberFields, word), read.number);
            setField(owners, numberedText(WordTextFields, word), read.text);
        }
    });
}

} // namespace kvr
