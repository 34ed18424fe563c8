#pragma once

#include <QByteArray>

#include <functional>

namespace kvr {

class Table;

// The first four message words of a row travel as their numbers in the vocabulary, 16 bits each,
// high byte first, one after the other; the fifth stays in the program.
constexpr int TravellingWords = 4;

// One word: `_IMsg`word of the current row at `offset`, high byte first.
void writeMessageWord(Table& owner, QByteArray& block, int offset, int word);

// Writes `_IMsg1` .. `_IMsg4` of the table's current row at `offset` onwards.
void writeMessageWords(Table& owner, QByteArray& block, int offset);

// Reads words 1 to `wordCount` of every row of `owners`: the row's record lies at
// `recordOffset(row)` (asked with the row current), word k at 2(k - 1) in it. `_IMsg`k gets the
// number and `_Msg`k that word of the vocabulary (word w is its row w + 1); the vocabulary is left
// on the last word's row. Every word is looked up before any row changes, so that a number the
// vocabulary has no row for, which raises a FieldError naming the row's `_Msg`k, leaves every
// row as it was.
void readMessageWords(Table& owners, Table& vocabulary, const QByteArray& bytes, int wordCount,
                      const std::function<int(int row)>& recordOffset);

} // namespace kvr
