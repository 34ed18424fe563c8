#include "support/new_installation_fixture.h"

#include "registry/registry_window.h"
#include "texts/main_window_texts.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::Gorm;
using kvr::test::NewInstallationTest;
using kvr::test::Tarn;

namespace {

class RegistryWindowTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        commands.askPanelModel = [] {};
        commands.confirmDeletion = [] { return true; };
        commands.showMainWindow = [this] { ++mainShown; };
        commands.enableMainWindow = [](bool) {};
        commands.confirmQuit = [this] {
            ++quitAsked;
            return answerQuit;
        };
        commands.closeMainWindow = [this] { ++mainClosed; };
    }

    TForm_Anagrafica::Commands commands;
    int mainShown = 0;
    int quitAsked = 0;
    int mainClosed = 0;
    bool answerQuit = false;
};

} // namespace

TEST_F(RegistryWindowTest, ClosingAnEmptyCatalogueOffersToEndTheProgram)
{
    TForm_Anagrafica registry(dm, QStringLiteral("caption"), commands);
    registry.show();
    for (const bool yes : {false, true}) {
        answerQuit = yes;
        registry.close();
        EXPECT_TRUE(registry.isVisible()) << "the close itself is refused";
    }
    EXPECT_EQ(quitAsked, 2);
    EXPECT_EQ(mainClosed, 1) << "only Yes closes the main window";

    QTest::keyClick(&registry, Qt::Key_Escape);
    EXPECT_EQ(quitAsked, 3);
    EXPECT_TRUE(registry.isVisible());
}

TEST_F(RegistryWindowTest, ClosingWithAnInstallationOpensIt)
{
    dm.AddDataSet(Gorm);
    TForm_Anagrafica registry(dm, QStringLiteral("caption"), commands);
    registry.show();
    EXPECT_TRUE(registry.Button_Ok->isEnabled());
    registry.close();
    EXPECT_FALSE(registry.isVisible());
    EXPECT_EQ(mainShown, 1);
    EXPECT_EQ(quitAsked, 0);
    EXPECT_EQ(dm.panelLimits().MaxInputs, 64);
}

TEST_F(RegistryWindowTest, CreatingAndDeletingFollowTheCatalogue)
{
    TForm_Anagrafica registry(dm, QStringLiteral("caption"), commands);
    EXPECT_FALSE(registry.Button_Elimina->isEnabled());
    registry.Button_CreaClick(Tarn);
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    EXPECT_TRUE(registry.Button_Elimina->isEnabled());
    registry.Button_EliminaClick();
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 0);
    EXPECT_FALSE(registry.Button_Ok->isEnabled());
}
