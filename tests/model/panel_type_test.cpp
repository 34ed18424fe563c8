/*
 * Checks how the data module maps the installation's stored model name to a panel type code, and
 * how that code loads the matching limits. Each test works on a fresh data module in a temporary
 * folder.
 */
#include "support/recording_host.h"

#include "datamodule/data_module.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kvr;
using kvr::test::RecordingHost;

namespace {

class PanelTypeTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    RecordingHost host;
    // Declared after folder and host, so both exist when the data module is built from them, and
    // the data module is destroyed before them.
    TDM dm{host, folder.path()};

    void SetUp() override { ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready); }

    void appendInstallation(const QString& model)
    {
        dm.CDSet_Kelvaro.append();
        dm.CDSet_Kelvaro.fieldByName(u"_TipoCentrale").setValue(model);
        dm.CDSet_Kelvaro.post();
    }
};

} // namespace

TEST_F(PanelTypeTest, IsTheCodeOfTheModelNamedExactly)
{
    struct Case
    {
        const char* storedName;
        int typeCode;
    };
    // Only the exact names give 10, 11 or 12. An empty name, another case, a trailing space or
    // another version all give 0.
    const Case cases[] = {
        {"MODEL TARN V2", 10}, {"MODEL FELD V2", 11}, {"MODEL GORM V2", 12}, {"", 0},
        {"model gorm v2", 0},  {"MODEL GORM V2 ", 0}, {"MODEL GORM V3", 0},  {"GORM", 0},
    };
    for (const Case& c : cases) {
        // Each case appends a new installation, and the type is read from the row just posted.
        appendInstallation(QString::fromUtf8(c.storedName));
        EXPECT_EQ(dm.GetPanelType(), c.typeCode) << '"' << c.storedName << '"';
    }
}

TEST_F(PanelTypeTest, FollowsTheCurrentInstallation)
{
    EXPECT_EQ(dm.GetPanelType(), 0) << "an empty catalogue";
    appendInstallation(QStringLiteral("MODEL FELD V2"));
    appendInstallation(QStringLiteral("MODEL TARN V2"));
    dm.CDSet_Kelvaro.first();
    EXPECT_EQ(dm.GetPanelType(), 11);
    dm.CDSet_Kelvaro.last();
    EXPECT_EQ(dm.GetPanelType(), 10);
}

TEST_F(PanelTypeTest, SetPanelLimitsLoadsTheCodesColumnIntoTheDataModule)
{
    dm.SetPanelLimits(10);
    EXPECT_EQ(dm.panelLimits().MaxInputs, 12);
    // Code 0 keeps the counters of the earlier load, since PanelLimits leaves them alone for codes
    // outside 1 to 12.
    dm.SetPanelLimits(0);
    EXPECT_EQ(dm.panelLimits().MaxInputs, 12) << "code 0 changes nothing";
    dm.SetPanelLimits(12);
    EXPECT_EQ(dm.panelLimits().MaxInputs, 64);
    EXPECT_EQ(dm.panelLimits().MaxAdaptations, 8);
}
