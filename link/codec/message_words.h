#pragma once

#include <QByteArray>

namespace kvr {

class Table;

// The first four message words of a row travel as their numbers in the vocabulary, 16 bits each,
// high byte first, one after the other; the fifth stays in the program.
constexpr int TravellingWords = 4;

// One word: `_IMsg`word of the current row at `offset`, high byte first.
void writeMessageWord(Table& owner, QByteArray& block, int offset, int word);
// Sets `_IMsg`word of the current row, which is being edited, to the number at `offset` and
// `_Msg`word to that word of the vocabulary (word w is its row w + 1), leaving the vocabulary on
// that row. A number the vocabulary has no row for raises a FieldError naming `_Msg`word.
void readMessageWord(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset,
                     int word);

// Writes `_IMsg1` .. `_IMsg4` of the table's current row at `offset` onwards.
void writeMessageWords(Table& owner, QByteArray& block, int offset);

// Sets `_IMsg`k of the current row, which is being edited, to the number at `offset` + 2(k - 1)
// and `_Msg`k to that word of the vocabulary (word w is its row w + 1). A number the vocabulary
// has no row for raises a FieldError naming `_Msg`k.
void readMessageWords(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset);

} // namespace kvr
