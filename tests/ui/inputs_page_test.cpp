#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include "pages/inputs_expansion.h"
#include "pages/inputs_picture.h"

#include "dataset/field.h"
#include "texts/lookup_lists.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace kvr::test {
namespace {

constexpr int TarnType = 10;
constexpr int FeldType = 11;
constexpr int GormType = 12;

TEST(InputExpansionRowsTest, LabelsAndCommandsFindTheExpansionOfAnInput)
{
    const struct
    {
        int type;
        int input;
        int labelled;
        int switched;
    } cases[] = {
        {TarnType, 3, 0, 1},  {TarnType, 4, 0, 1},  {TarnType, 5, 1, 1}, {TarnType, 7, 1, 1},
        {TarnType, 13, 2, 1}, {TarnType, 60, 7, 1}, {TarnType, 61, 0, 1}, {FeldType, 8, 0, 0},
        {FeldType, 9, 1, 1},  {FeldType, 17, 2, 2}, {GormType, 64, 7, 7}, {GormType, 65, 0, 8},
        {0, 17, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " input " << c.input);
        EXPECT_EQ(labelExpansionOf(c.type, c.input), c.labelled);
        EXPECT_EQ(switchedExpansionOf(c.type, c.input), c.switched);
    }
}

class InputsLabelTest : public NewInstallationTest
{
protected:
    void setExpansion(int row, bool enabled)
    {
        Table& expansions = dm.CDSet_ExpIngressi;
        expansions.setRecNo(row);
        expansions.edit();
        expansions.fieldByName(u"_Enable").setAsBoolean(enabled);
        expansions.post();
    }

    void setInput(int input, QStringView field, const QString& text)
    {
        Table& inputs = dm.CDSet_Ingressi;
        inputs.setRecNo(input);
        inputs.edit();
        inputs.fieldByName(field).setAsString(text);
        inputs.post();
    }

    QString labelOf(int input)
    {
        return inputNameLabel(dm.CDSet_Ingressi, input, dm.CDSet_ExpIngressi, dm.GetPanelType());
    }
};

TEST_F(InputsLabelTest, AnExpansionInputReportsItsExpansionAndABoardInputOnlyItsWords)
{
    dm.AddDataSet(Tarn);
    setInput(7, u"_Msg2", QStringLiteral("PORTA"));
    setExpansion(1, true);
    EXPECT_EQ(labelOf(7), "- PORTA - - (Exp ON)");
    setExpansion(1, false);
    EXPECT_EQ(labelOf(7), "- PORTA - - (Exp OFF)");
    EXPECT_EQ(labelOf(3), "- - - -");
}

TEST_F(InputsLabelTest, ARadioInputSaysSoInsteadOfItsExpansion)
{
    dm.AddDataSet(Feld);
    setExpansion(2, true);
    EXPECT_EQ(labelOf(17), "- - - - (Exp ON)");
    for (const int input : {17, 8}) {
        setInput(input, u"_TipoIngresso", QStringLiteral("Radio"));
        EXPECT_EQ(labelOf(input), "- - - - (RADIO)");
    }
}

TEST_F(InputsLabelTest, ThePopupOffersTheSwitchThatChangesTheExpansionOfTheInput)
{
    dm.AddDataSet(Feld);
    Table& inputs = dm.CDSet_Ingressi;
    Table& expansions = dm.CDSet_ExpIngressi;
    inputs.setRecNo(8);
    const std::optional<ExpansionOffer> board = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->switchOn);
    EXPECT_FALSE(board->switchOff);

    inputs.setRecNo(17);
    std::optional<ExpansionOffer> offer = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->switchOn);
    EXPECT_FALSE(offer->switchOff);
    EXPECT_EQ(expansions.recNo(), 2);

    expansions.setRecNo(1);
    switchExpansion(inputs, expansions, FeldType, true);
    EXPECT_TRUE(valueAt(expansions, 2, "_Enable").toBool());
    EXPECT_FALSE(valueAt(expansions, 1, "_Enable").toBool());
    EXPECT_FALSE(expansions.isEditing());
    EXPECT_EQ(labelOf(17), "- - - - (Exp ON)");
    offer = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->switchOn);
    EXPECT_TRUE(offer->switchOff);

    switchExpansion(inputs, expansions, FeldType, false);
    EXPECT_EQ(labelOf(17), "- - - - (Exp OFF)");
}

TEST_F(InputsLabelTest, OnTheSmallestModelEveryExpansionInputSwitchesTheFirstExpansion)
{
    dm.AddDataSet(Tarn);
    Table& inputs = dm.CDSet_Ingressi;
    Table& expansions = dm.CDSet_ExpIngressi;
    ASSERT_GE(expansions.recordCount(), 1);
    inputs.setRecNo(3);
    const std::optional<ExpansionOffer> board = expansionOffer(inputs, expansions, TarnType);
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->switchOn || board->switchOff);
    inputs.setRecNo(7);
    switchExpansion(inputs, expansions, TarnType, true);
    EXPECT_EQ(labelOf(7), "- - - - (Exp ON)");
    const std::optional<ExpansionOffer> offer = expansionOffer(inputs, expansions, TarnType);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->switchOn);
    EXPECT_TRUE(offer->switchOff);
}

// The frame, the picture and the four zone labels as the functions and types page has them.
class InputPictureTest : public InputsLabelTest
{
protected:
    std::array<QLabel*, InputPicture::ZoneLabelCount> makeLabels()
    {
        std::array<QLabel*, InputPicture::ZoneLabelCount> made{};
        for (auto*& label : made)
            label = new QLabel(QStringLiteral("-----"), &picture);
        return made;
    }

    QStringList shownLabels() const
    {
        QStringList shown;
        for (const QLabel* label : labels)
            shown << (label->isVisibleTo(&picture) ? label->text() : QString());
        return shown;
    }

    QGroupBox frame;
    QLabel picture;
    std::array<QLabel*, InputPicture::ZoneLabelCount> labels = makeLabels();
    InputPicture shown{frame, picture, labels};
};

TEST_F(InputPictureTest, TheBalancingTypeChoosesThePictureAndTheZoneLabels)
{
    dm.AddDataSet(Gorm);
    const struct
    {
        const char* type;
        int picture;
        QStringList labels; // Label_Z, Label_Z1, Label_Z2, Label_Z3; empty: hidden
    } cases[] = {
        {"1B-4k7", 8, {"Z5", "", "", "Z5"}},
        {"Non Configurato", 0, {"", "", "", ""}},
        {"No-EOL", 1, {"Z5", "", "", ""}},
        {"Radio", 3, {"", "", "", ""}},
        {"1B-1K", 4, {"Z5", "", "", "Z5"}},
        {"2B-4k7-2k2", 11, {"Z5", "", "Z5", ""}},
        {"3B-2k2-1k-4k7", 15, {"Z5", "", "Z5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        setInput(5, u"_TipoIngresso", QString::fromLatin1(c.type));
        shown.showInput(dm.CDSet_Ingressi);
        EXPECT_EQ(shownLabels(), c.labels);
        const QPixmap expected(InputPicture::resourceOf(c.picture));
        EXPECT_EQ(picture.pixmap().toImage(), expected.toImage());
    }
    EXPECT_EQ(InputPicture::resourceOf(8), ":/inputs/B8.png");
    EXPECT_EQ(frame.title(), "ZONA 5  -  -  -  -");
}

TEST_F(InputPictureTest, ATypeOutsideTheSixteenLeavesThePictureAsItWas)
{
    dm.AddDataSet(Gorm);
    setInput(2, u"_TipoIngresso", QStringLiteral("1B-2k2"));
    shown.showInput(dm.CDSet_Ingressi);
    setInput(3, u"_TipoIngresso", QStringLiteral("2Z-4k7-8k2"));
    shown.showInput(dm.CDSet_Ingressi);
    EXPECT_EQ(frame.title(), "ZONA 2  -  -  -  -");
    EXPECT_EQ(shownLabels(), QStringList({"Z2", "", "", "Z2"}));
}

} // namespace
} // namespace kvr::test
