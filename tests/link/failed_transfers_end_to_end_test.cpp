// Transfers that fail halfway, through the whole link against a simulated panel: what they leave
// in the installation, and what their ending tells the user of it.

#include "support/byte_values.h"
#include "support/link_rig.h"
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::LinkRig;

namespace {

constexpr int GormModel = 3;
constexpr int ProgramsPage = 6;
constexpr int GroupsPage = 7;

} // namespace

// A panel whose second row names a word beyond the vocabulary, in each part that carries message
// words: the read ends naming the field, and the part changes none of its rows, not even the
// first, whose words were sound.
TEST(FailedTransfers, AWordBeyondTheVocabularyChangesNoRowOfItsPart)
{
    struct Case
    {
        int section;
        int part;
        const char16_t* owners;
        int words; // that the part carries for each row, in a record of eight bytes
    };
    const Case cases[] = {
        {1, 8, u"CDSet_Ingressi", 4},
        {2, 17, u"CDSet_Uscite", 4},
        {ProgramsPage, 21, u"CDSet_Parziali", 1},
        {GroupsPage, 23, u"CDSet_Group", 1},
    };
    for (const Case& c : cases) {
        LinkRig rig(GormModel);
        rig.serveLayoutBlockSizes();
        // Rows 1 and 2 hold records 0 and 1: row 1's words and row 2's first are new words, row
        // 2's last one is no word.
        QByteArray image(512, '\0');
        for (int word = 0; word < c.words; ++word)
            image.replace(2 * word, 2, test::bytes({0, 9 + word}));
        image.replace(8, 2, test::bytes({0, 9}));
        image.replace(8 + 2 * (c.words - 1), 2, test::bytes({0, 187}));
        rig.panel.setPartImage(c.part, image);
        Table& owners = rig.dm.table(c.owners);
        const QStringList before = test::messageWordsOf(owners, c.words);

        ASSERT_TRUE(rig.run(c.section, 0)) << c.part;
        ASSERT_EQ(rig.dialogs.boxes.size(), 1) << c.part;
        EXPECT_TRUE(
            rig.dialogs.boxes.first().startsWith(QStringLiteral("warning: Part %1 (").arg(c.part)))
            << rig.dialogs.boxes.first().toStdString();
        EXPECT_TRUE(rig.dialogs.boxes.first().contains(
            QStringLiteral("row 2, field _Msg%1: CDSet_Messaggi has no row 188 (it has 187)")
                .arg(c.words)))
            << rig.dialogs.boxes.first().toStdString();
        EXPECT_EQ(test::messageWordsOf(owners, c.words), before) << c.part;
        EXPECT_FALSE(owners.isEditing()) << c.part;
    }
}
