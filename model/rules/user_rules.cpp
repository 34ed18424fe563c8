#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "rule_binder.h"

#include "datamodule/configuration_tables.h"
#include "datamodule/data_module_host.h"

namespace kvr {

namespace {

const QString kSharedUserCode = QStringLiteral("Attenzione più utenti hanno password identiche");
const QString kUserCodeIsPanelCode =
    QStringLiteral("Attenzione uno o più utenti hanno Password identica\n"
                   "alla password Reset Chiamate o Password Installatore");

void CDSet_Utenti_NomeChange(ConfigurationTables& tables, Field& field)
{
    const int user = field.dataSet().fieldByName(u"_ID").asInteger();
    const QString name = field.asString();
    Table& outputs = tables.table(u"CDSet_Uscite");
    Table& userLinks = tables.table(u"CDSet_UserLink");
    CurrentRowsKeeper keeper({&outputs});
    forEachRow(outputs, [&] {
        if (!userLinks.locate(u"_ID", user))
            return;
        userLinks.edit();
        userLinks.fieldByName(u"_Nome").setValue(name);
        userLinks.post();
    });
}

// A user without a code shows dashes, six or four by the installation's code length.
bool isUnsetCode(const QString& code)
{
    return code.isEmpty() || code == u"------" || code == u"----";
}

// Compares with every other row; the edited row is told apart by identity, as row numbers and
// `_ID`s need not agree.
bool anotherUserHasCode(const Table& users, int codeField, const QString& code)
{
    const Record* edited = users.currentRecord();
    for (int position = 0; position < users.recordCount(); ++position) {
        if (users.recordAt(position) != edited &&
            users.valueAt(position, codeField).toString() == code)
            return true;
    }
    return false;
}

// Warns and never refuses: the installer may be about to change the other code.
void CDSet_Utenti_CodiceChange(const RuleContext& rules, Field& field)
{
    // Codes received from a panel are what the panel holds; the warnings would only hold up the
    // transfer.
    if (rules.transferActive())
        return;
    const QString code = field.asString();
    if (!isUnsetCode(code) && anotherUserHasCode(field.dataSet(), field.index(), code))
        rules.host.showWarning(kSharedUserCode);
    Table& installation = rules.tables.table(u"CDSet_Kelvaro");
    if (code == installation.fieldByName(u"_PswInstallatore").asString() ||
        code == installation.fieldByName(u"_PswReset").asString())
        rules.host.showWarning(kUserCodeIsPanelCode);
}

} // namespace

void installUserRules(const RuleBinder& rules)
{
    RuleContext& context = rules.context();
    rules.bindChangeHandler(QStringLiteral("CDSet_Utenti_NomeChange"), [&context](Field& field) {
        CDSet_Utenti_NomeChange(context.tables, field);
    });
    rules.bindChangeHandler(QStringLiteral("CDSet_Utenti_CodiceChange"), [&context](Field& field) {
        CDSet_Utenti_CodiceChange(context, field);
    });
}

} // namespace kvr
