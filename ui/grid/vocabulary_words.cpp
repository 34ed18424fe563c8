/*
 * Reads vocabulary words and the message-word fields by record position with valueAt, so each
 * table's current row stays where it is. A position outside the table gives empty text.
 */
#include "vocabulary_words.h"

#include "dataset/table.h"

#include <initializer_list>

namespace kvr {

namespace {

int wordField(const Table& vocabulary)
{
    // The field's index is looked up by name on every call.
    return vocabulary.def().fieldIndex(u"_Messaggio");
}

QString joinedAt(const Table& table, int position, std::initializer_list<QStringView> fields)
{
    // Out-of-range positions are turned away before any field is read.
    if (position < 0 || position >= table.recordCount())
        return {};
    QStringList texts;
    for (const QStringView field : fields)
        texts << table.valueAt(position, table.def().fieldIndex(field)).toString();
    return texts.join(u' ');
}

} // namespace

QString vocabularyWord(const Table& vocabulary, int wordId)
{
    // The id is used directly as the record position.
    if (wordId < 0 || wordId >= vocabulary.recordCount())
        return {};
    return vocabulary.valueAt(wordId, wordField(vocabulary)).toString();
}

QStringList wordsOfVocabulary(const Table& vocabulary)
{
    QStringList words;
    const int field = wordField(vocabulary);
    // Each word is appended at its record position, so a word's index in the list equals its id.
    words.reserve(vocabulary.recordCount());
    for (int position = 0; position < vocabulary.recordCount(); ++position)
        words.append(vocabulary.valueAt(position, field).toString());
    return words;
}

QString messageWordsAt(const Table& table, int position)
{
    return joinedAt(table, position, {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"});
}

QString nameAndWordsAt(const Table& table, int position)
{
    return joinedAt(table, position, {u"_Nome", u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"});
}

} // namespace kvr
