// A whole write ("Invia tutto") of an installation holding a value that some part cannot send
// stops before its first frame, through the whole link: engine, codec, exchange and the real
// serial port against a simulated panel.

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "engine/transfer_scripts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kvr;
using kvr::test::LinkRig;

namespace {

// A value a part cannot send, and where the refusal must point.
struct Refusal
{
    const char* name;
    int part;
    std::function<void(TDM&)> edit;
    const char* where; // "table, row n, field name"
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

void setAt(Table& table, int row, QStringView field, const QVariant& value)
{
    table.setRecNo(row);
    table.edit();
    table.fieldByName(field).setValue(value);
    table.post();
}

const Refusal Refusals[] = {
    {"InstallerCodeLongerThanTheCodeLength", 28,
     [](TDM& dm) { setAt(dm.CDSet_ParVari, 1, u"_Spare2", 1); },
     "CDSet_Kelvaro, row 1, field _PswInstallatore"},
    {"EventCodeNotDecimal", 35,
     [](TDM& dm) { setAt(dm.CDSet_ContactID_Eventi, 7, u"_CodiceIDC", QStringLiteral("1A0")); },
     "CDSet_ContactID_Eventi, row 7, field _CodiceIDC"},
    {"FourTwoCodeEmpty", 49,
     [](TDM& dm) { setAt(dm.CDSet_Utenti, 3, u"_FPT_Dis", QString()); },
     "CDSet_Utenti, row 3, field _FPT_Dis"},
    {"FourTwoCodeNotHexadecimal", 49,
     [](TDM& dm) { setAt(dm.CDSet_Ingressi, 5, u"_FPT_AllZona", QStringLiteral("G1")); },
     "CDSet_Ingressi, row 5, field _FPT_AllZona"},
    {"AccountCodeALetterPastF", 34,
     [](TDM& dm) { setAt(dm.CDSet_ContactID, 2, u"_CodiceImp", QStringLiteral("GH12")); },
     "CDSet_ContactID, row 2, field _CodiceImp"},
    {"CloudNameLongerThanThePanelKeeps", 51,
     [](TDM& dm) { setAt(dm.CDSet_Kelvaro, 1, u"_Net_CloudName", QString(100, u'c')); },
     "CDSet_Kelvaro, row 1, field _Net_CloudName"},
    {"NetworkAddress", 51,
     [](TDM& dm) { setAt(dm.CDSet_Kelvaro, 1, u"_Net_DNS1", QStringLiteral("10.0.300.1")); },
     "CDSet_Kelvaro, row 1, field _Net_DNS1"},
};

} // namespace

class WholeWriteRefused : public ::testing::TestWithParam<Refusal>
{};

// Nothing half-written reaches the panel: the whole write stops before its login, naming the
// part, the table, the row and the field.
TEST_P(WholeWriteRefused, BeforeItsFirstFrame)
{
    const Refusal& refusal = GetParam();
    if (!configurationPartLayouts().find(refusal.part))
        GTEST_SKIP() << "part " << refusal.part << " is not coded yet";
    LinkRig rig;
    refusal.edit(rig.dm);

    ASSERT_TRUE(rig.run(SectionWriteAll, 1));
    ASSERT_EQ(rig.dialogs.boxes.size(), 1);
    const QString box = rig.dialogs.boxes.first();
    EXPECT_TRUE(box.startsWith(QStringLiteral("warning: Part %1 (").arg(refusal.part)))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("): ") + QString::fromLatin1(refusal.where) + u':'))
        << box.toStdString();
    EXPECT_TRUE(rig.panel.requests().isEmpty()) << "not even the login went out";
    EXPECT_FALSE(rig.state.TransferActive);
    EXPECT_TRUE(rig.window.windowLeftEnabled());
}

INSTANTIATE_TEST_SUITE_P(Values, WholeWriteRefused, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });
