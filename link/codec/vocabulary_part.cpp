#include "vocabulary_part.h"

#include "byte_text.h"
#include "row_access.h"
#include "row_walk.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "texts/shared_texts.h"

namespace kvr {

namespace {

constexpr const char16_t* Vocabulary = u"CDSet_Messaggi";

// The panel keeps as many words as the vocabulary has; the block's last slot stays empty.
int panelWords()
{
    return static_cast<int>(VocabularyWords().size());
}

void encodeVocabulary(CodecContext& context, QByteArray& bytes, int block)
{
    Table& words = context.tables.table(Vocabulary);
    for (int slot = 0; slot < NameSlotsPerBlock; ++slot) {
        const int row = NameSlotsPerBlock * block + slot + 1;
        if (row > panelWords() || row > words.recordCount())
            continue;
        moveToRow(words, row);
        putNameInSlot(bytes, slot, textOf(words, u"_Messaggio"));
    }
}

// The rows are numbered afresh from 0 in their order, each word taken from its row's slot.
void decodeVocabulary(CodecContext& context, const QByteArray& bytes, int)
{
    Table& words = context.tables.table(Vocabulary);
    rewriteRowsAsFound(words, [&](int row) {
        if (row > panelWords())
            return;
        // The word's number first: the vocabulary rule copies the word to the messages that
        // refer to that number.
        setField(words, u"_ID", row - 1);
        setField(words, u"_Messaggio", nameInSlot(bytes, row));
    });
}

} // namespace

PartLayout vocabularyPart()
{
    PartLayout layout;
    layout.tables = {{Vocabulary, RowAfterPart::First}};
    layout.gathered = true;
    layout.encode = encodeVocabulary;
    layout.decode = decodeVocabulary;
    return layout;
}

} // namespace kvr
