#include "support/recording_host.h"
#include "support/some_tables.h"

#include "dataset/dataset_error.h"
#include "rules/rule_binder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kvr;
using kvr::test::RecordingHost;
using kvr::test::SomeTables;

namespace {

enum class Event
{
    Change,
    Delete
};

struct BindCase
{
    const char* name;
    Event event;
    const char* handler;
    bool known; // some table of the catalogue calls the handler on that event
};

void PrintTo(const BindCase& c, std::ostream* out)
{
    *out << c.name;
}

const BindCase kBindCases[] = {
    {"ChangeHandler", Event::Change, "CDSet_Ingressi_NomeChange", true},
    {"MisspeltChangeHandler", Event::Change, "CDSet_Ingressi_NomChange", false},
    {"DeleteHandlerAsChangeHandler", Event::Change, "CDSet_UsciteBeforeDelete", false},
    {"ChangeHandlerOfAnotherTable", Event::Change, "CDSet_Messaggi_MessaggioChange", true},
    {"DeleteHandler", Event::Delete, "CDSet_UsciteBeforeDelete", true},
    {"MisspeltDeleteHandler", Event::Delete, "CDSet_UsciteBeforeDelet", false},
    {"ChangeHandlerAsDeleteHandler", Event::Delete, "CDSet_Ingressi_NomeChange", false},
    {"DeleteHandlerOfAnotherTable", Event::Delete, "CDSet_GroupBeforeDelete", true},
};

class RuleBinderTest : public ::testing::Test
{
protected:
    SomeTables tables{{QStringLiteral("CDSet_Ingressi"), QStringLiteral("CDSet_Uscite")}};
    RecordingHost host;
    RuleContext context{tables, host, [] { return false; }};
    std::vector<Table*> bound{&tables.table(u"CDSet_Ingressi"), &tables.table(u"CDSet_Uscite")};
    RuleBinder rules{bound, context};
};

class RuleBinderNameTest : public RuleBinderTest, public ::testing::WithParamInterface<BindCase>
{};

// A rule is bound by the name its table calls it by: a name no table of the catalogue calls is
// refused when it is bound, where it would leave the rule out without a word. The tables bound
// may be a few of the catalogue's, so a handler of a table outside them is no fault.
TEST_P(RuleBinderNameTest, RefusesAHandlerNoTableOfTheCatalogueCalls)
{
    const BindCase& c = GetParam();
    const QString handler = QString::fromLatin1(c.handler);
    const auto bind = [&] {
        if (c.event == Event::Change)
            rules.bindChangeHandler(handler, [](Field&) {});
        else
            rules.bindDeleteHandler(handler, [](Table&) {});
    };
    if (c.known) {
        EXPECT_NO_THROW(bind());
        return;
    }
    try {
        bind();
        ADD_FAILURE() << "bound without a word";
    } catch (const DatasetError& error) {
        EXPECT_TRUE(error.message().contains(handler)) << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, RuleBinderNameTest, ::testing::ValuesIn(kBindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The names it accepts still reach the tables that call them.
TEST_F(RuleBinderTest, BindsTheHandlersToTheTablesThatCallThem)
{
    QStringList called;
    rules.bindChangeHandler(QStringLiteral("CDSet_Ingressi_NomeChange"),
                            [&called](Field& field) { called << field.fieldName(); });
    rules.bindDeleteHandler(QStringLiteral("CDSet_UsciteBeforeDelete"),
                            [&called](Table& table) { called << table.name(); });

    Table& inputs = tables.table(u"CDSet_Ingressi");
    inputs.append();
    inputs.fieldByName(u"_Nome").setValue(QStringLiteral("PORTA"));
    inputs.post();
    Table& outputs = tables.table(u"CDSet_Uscite");
    outputs.append();
    outputs.post();
    outputs.deleteRecord();
    EXPECT_EQ(called, QStringList({QStringLiteral("_Nome"), QStringLiteral("CDSet_Uscite")}));
}

} // namespace
