#include "vocabulary_words.h"

#include "dataset/table.h"

namespace kvr {

namespace {

int wordField(const Table& vocabulary)
{
    return vocabulary.def().fieldIndex(u"_Messaggio");
}

} // namespace

QString vocabularyWord(const Table& vocabulary, int wordId)
{
    if (wordId < 0 || wordId >= vocabulary.recordCount())
        return {};
    return vocabulary.valueAt(wordId, wordField(vocabulary)).toString();
}

QStringList wordsOfVocabulary(const Table& vocabulary)
{
    QStringList words;
    const int field = wordField(vocabulary);
    words.reserve(vocabulary.recordCount());
    for (int position = 0; position < vocabulary.recordCount(); ++position)
        words.append(vocabulary.valueAt(position, field).toString());
    return words;
}

} // namespace kvr
