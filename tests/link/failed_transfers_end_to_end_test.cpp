// Transfers that fail halfway, through the whole link against a simulated panel: what they leave
// in the installation, and what their ending tells the user of it.

#include "support/byte_values.h"
#include "support/link_rig.h"
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include "engine/transfer_scripts.h"
#include "panel/panel_models.h"
#include "protocol/panel_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kvr;
using kvr::test::LinkRig;
using kvr::test::PanelResponder;

namespace {

constexpr int GormModel = 3;
constexpr int ProgramsPage = 6;
constexpr int GroupsPage = 7;
constexpr int PeripheralsPage = 3;

const QString TimeoutWarning =
    QStringLiteral("warning: La centrale non risponde!!!\r\nAumentare il valore di timeout.");
const QString CheckListWarning = QString::fromUtf8(
    "warning: La centrale non risponde!!!\r\n1) Controllare il collegamento seriale.\r\n2) "
    "Aumentare il valore di timeout se necessario.\r\n3) Abilitare la telegestione sulla "
    "centrale.\r\n4) Assicurarsi di essere uscito dal menù della centrale.");

// The number, counted from 0, of the request for `block` of `part` in a transfer of `section`:
// after the login, the three status blocks and every block of the parts before it.
int requestFor(int section, int direction, int part, int block)
{
    const int type = PanelModelCodes().at(GormModel);
    int request = 1 + PartBlockCounts(PanelParts::Status, type);
    const std::vector<int> script = TransferScripts(section).value();
    for (const int step : script) {
        if (step == part)
            return request + block;
        if (step > PanelParts::Status && step <= PanelParts::Last &&
            !PartSkipped(step, type, direction))
            request += PartBlockCounts(step, type);
    }
    ADD_FAILURE() << "section " << section << " has no part " << part;
    return request;
}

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

// The parts read before a failure stay in the installation, and the parts written before it in
// the panel: the failure's warning says how many, and where a write stopped within its part.
// Nothing changed before the first part needs no such line.
TEST(FailedTransfers, AFailureTellsWhatTheTransferLeftBehind)
{
    const QString cutShort = QString::fromUtf8(
        "\r\nLa parte in corso si è fermata al blocco %1 di %2 e può essere incompleta.");
    struct Case
    {
        const char* what;
        int section;
        int direction;
        std::function<void(PanelResponder&)> fault;
        QString box;
    };
    const Case cases[] = {
        {"everything read, no reply at the parameters", SectionReadAll, 0,
         [](PanelResponder& p) { p.stallFromRequest(requestFor(SectionReadAll, 0, 29, 0)); },
         TimeoutWarning + QStringLiteral("\r\nParti ricevute e mantenute: 27 di 51.")},
        {"groups page read, no reply to the vocabulary", GroupsPage, 0,
         [](PanelResponder& p) { p.stallFromRequest(requestFor(GroupsPage, 0, 52, 0)); },
         CheckListWarning + QStringLiteral("\r\nParti ricevute e mantenute: 2 di 3.")},
        {"programs page written, no reply in the vocabulary's fourth block", ProgramsPage, 1,
         [](PanelResponder& p) { p.stallFromRequest(requestFor(ProgramsPage, 1, 52, 3)); },
         CheckListWarning + QStringLiteral("\r\nParti inviate alla centrale: 3 di 4.") +
             cutShort.arg(3).arg(47)},
        {"peripherals page written, no reply to its only part", PeripheralsPage, 1,
         [](PanelResponder& p) { p.stallFromRequest(requestFor(PeripheralsPage, 1, 2, 0)); },
         TimeoutWarning},
        {"groups page read, no reply to the login", GroupsPage, 0,
         [](PanelResponder& p) { p.setFault(PanelResponder::Fault::Silence); }, CheckListWarning},
    };
    for (const Case& c : cases) {
        LinkRig rig(GormModel);
        rig.serveLayoutBlockSizes();
        c.fault(rig.panel);
        ASSERT_TRUE(rig.run(c.section, c.direction)) << c.what;
        EXPECT_EQ(rig.dialogs.boxes, QStringList({c.box})) << c.what;
        EXPECT_FALSE(rig.state.TransferActive) << c.what;
        EXPECT_TRUE(rig.window.windowLeftEnabled()) << c.what;
    }
}
