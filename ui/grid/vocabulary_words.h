#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

class Table;

// The word the installation's vocabulary holds for a message word id: the `_Messaggio` of the
// record whose number is the id plus 1, read without moving the vocabulary's current row.
// An id outside the vocabulary has no word.
QString vocabularyWord(const Table& vocabulary, int wordId);

// Every word of the installation's vocabulary in record order: the items of the message-word
// editors, so that a word's position in the list is its id.
QStringList wordsOfVocabulary(const Table& vocabulary);

// A row's message words, `_Msg1` .. `_Msg4`, joined by single blanks, read at the row's position
// without moving its table; empty for a position the table does not have.
QString messageWordsAt(const Table& table, int position);
// The row's `_Nome` followed by its message words, the same way.
QString nameAndWordsAt(const Table& table, int position);

} // namespace kvr
