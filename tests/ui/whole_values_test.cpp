#include "page_window_fixture.h"

#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "pages/inputs_expansion.h"
#include "registry/main_window_shaping.h"

#include "dataset/table.h"
#include "panel/panel_models.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace kvr::test {
namespace {

// What a cell draws: its text in bold 5 pixels in (a framed cell), or in the grid's own font from
// its corner (a label).
enum class Look
{
    Framed,
    Label
};

// The main window of each model at a size where the grids' columns get no more than they need,
// so that a value measured short is cut.
class WholeValuesTest : public PageWindowTest
{
protected:
    void openModel(ModelIndex model)
    {
        if (window.isVisible()) {
            dm.AddDataSet(model);
            dm.SetPanelLimits(PanelModelCodes().at(model));
        } else {
            open(model, PanelModelCodes().at(model));
        }
        shapeMainWindow(window, PanelModelCodes().at(model));
        window.resize(800, 600);
        QApplication::processEvents();
    }

    // The room the cell's text has: its column less the grid's line, less where the text begins;
    // the text as wide as it is laid out, a fraction of a pixel being one more.
    static ::testing::AssertionResult shownWhole(const QTableView& shown, int row,
                                                 QStringView field, const QString& text, Look look)
    {
        QFont font = shown.font();
        font.setBold(look == Look::Framed);
        const int indent = look == Look::Framed ? CellTextOffset.x() : 0;
        const int needed =
            indent + static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
        const int section = cellOf(shown, row, field).column();
        const int room = shown.horizontalHeader()->sectionSize(section) - (shown.showGrid() ? 1 : 0);
        if (needed <= room)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << '"' << text.toStdString() << "\" needs " << needed << " pixels, its cell has "
               << room;
    }

    // Types into the cell's line editor and posts the text with Enter.
    void typeInto(QTableView& shown, int row, QStringView field, const QString& typed)
    {
        const QModelIndex cell = cellOf(shown, row, field);
        shown.setCurrentIndex(cell);
        shown.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(shown.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->clear();
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        finishQueuedWork();
    }

    // Picks the item from the list the cell's click opens.
    void pick(QTableView& shown, int row, QStringView field, const QString& item)
    {
        click(shown, row, field);
        auto* combo = qobject_cast<CellComboBox*>(shown.indexWidget(cellOf(shown, row, field)));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        finishQueuedWork();
    }

    // Lets queued work run to its end: a grid commits an editor after the key that ends it, the
    // value is posted after that, and the grid is fitted after the post.
    static void finishQueuedWork()
    {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }
};

struct ShownValue
{
    const char* what;
    const char* grid;
    int row;
    const char16_t* field;
    std::function<void(QTableView&)> userEdit; // none for a value shown as it is
    QString text;
    Look look;
};

// The values the grids cut: a name drawn with more than the stored one, and values posted from
// a cell's editor after the grid was fitted.
TEST_F(WholeValuesTest, EachValueIsShownWholeInItsColumnOnEveryModel)
{
    const QString number = QStringLiteral("+390212345678901");
    const QString privilege = QStringLiteral("Utente Inserimento e Disinserimento");
    const ShownValue cases[] = {
        {"the name of an input on an expansion", "DBGrid15", 9, u"_Nome", {},
         QStringLiteral("- - - - (Exp OFF)"), Look::Label},
        {"a LED row with its partial's word", "DBGrid28", 1, u"_Nome", {},
         QStringLiteral("PARZIALE 1 (-)"), Look::Label},
        {"a phone number typed in", "DBGrid3", 2, u"_Tel",
         [&](QTableView& shown) { typeInto(shown, 2, u"_Tel", number); }, number, Look::Framed},
        {"a privilege picked from its list", "DBGrid6", 3, u"_TipolUtenti",
         [&](QTableView& shown) { pick(shown, 3, u"_TipolUtenti", privilege); }, privilege,
         Look::Framed},
    };
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        SCOPED_TRACE(PanelModelNames().at(model).toStdString());
        openModel(model);
        // The names are those of a new installation: every word "-", the expansions off.
        ASSERT_EQ(inputNameLabel(dm.CDSet_Ingressi, 9, dm.CDSet_ExpIngressi, dm.GetPanelType()),
                  cases[0].text);
        ASSERT_EQ(valueAt(dm.CDSet_Leds, 1, "_Nome").toString() + " (" +
                      valueAt(dm.CDSet_Parziali, 1, "_Msg1").toString() + ")",
                  cases[1].text);
        for (const ShownValue& c : cases) {
            SCOPED_TRACE(c.what);
            QTableView& shown = grid(QString::fromLatin1(c.grid));
            showWidget(shown);
            if (c.userEdit)
                c.userEdit(shown);
            if (c.userEdit) {
                EXPECT_EQ(cellOf(shown, c.row, c.field).data().toString(), c.text) << "stored";
            }
            EXPECT_TRUE(shownWhole(shown, c.row, c.field, c.text, c.look));
        }
    }
}

// The widest word of the installation's vocabulary.
QString widestWord(const Table& vocabulary, const QFont& font)
{
    QString widest;
    for (int row = 1; row <= vocabulary.recordCount(); ++row) {
        const QString word = valueAt(vocabulary, row, "_Messaggio").toString();
        if (QFontMetrics(font).horizontalAdvance(word) > QFontMetrics(font).horizontalAdvance(widest))
            widest = word;
    }
    return widest;
}

// A value changed outside the grid's own rows, or by a transfer that tells the grid only once it
// is over, is shown whole once the change is over.
TEST_F(WholeValuesTest, AValueChangedElsewhereOrByATransferIsShownWhole)
{
    openModel(Gorm);
    QTableView& leds = grid(u"DBGrid28");
    const QString word = widestWord(dm.CDSet_Messaggi, leds.font());
    const QString number = QStringLiteral("+390212345678901");
    const struct
    {
        const char* what;
        const char* grid;
        int row;
        const char16_t* field;
        std::function<void()> change;
        QString text;
        Look look;
    } cases[] = {
        {"a LED row after its partial's word changed", "DBGrid28", 1, u"_Nome",
         [&] { setRow(dm.CDSet_Parziali, 1, u"_Msg1", word); },
         QStringLiteral("PARZIALE 1 (%1)").arg(word), Look::Label},
        {"a phone number written by a transfer", "DBGrid3", 3, u"_Tel",
         [&] {
             const ControlsDisabler transfer(dm.CDSet_Phone);
             setRow(dm.CDSet_Phone, 3, u"_Tel", number);
         },
         number, Look::Framed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTableView& shown = grid(QString::fromLatin1(c.grid));
        showWidget(shown);
        c.change();
        finishQueuedWork();
        EXPECT_TRUE(shownWhole(shown, c.row, c.field, c.text, c.look));
    }
}

} // namespace
} // namespace kvr::test
