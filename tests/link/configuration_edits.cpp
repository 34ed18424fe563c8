/*
 * Builds the list of per-part installer edits that the link tests apply before a write and compare
 * after a read. Each entry pairs a part number with a lambda that changes the TDM data module the
 * way a page user does, and a lambda that turns the fields that part carries into strings. The
 * helpers work through each table's current-row cursor: a nested table shows only its owner's
 * current row, so the owner must be positioned before the nested table is read or changed.
 * partEdits builds the list once, and editsOf picks entries from it by part number.
 */
#include "configuration_edits.h"

#include "codec/wire_format.h"
#include "datamodule/data_module.h"
#include "texts/lookup_lists.h"
#include "texts/shared_texts.h"

#include <algorithm>

namespace kvr::test {

namespace {

// A row of a table; a nested table shows the rows of its owner's current row.
struct At
{
    // Table name as the data module knows it; it is passed to dm.table after Latin-1 conversion.
    const char* table;
    int row; // from 1
};

// Moves each table of `path` to its row and edits `field` of the last one as a user does.
void setAt(TDM& dm, std::initializer_list<At> path, const char* field, const QVariant& value)
{
    // Ends the loop pointing at the last table of `path`, which is the only one edited.
    Table* table = nullptr;
    for (const At& at : path) {
        // Tables are positioned outer first, because each nested table follows its owner's current
        // row; {{"CDSet_Time_Day", 2}, {"CDSet_Time_Timers", 1}} moves to day 2 and then to the
        // first timer of that day.
        table = &dm.table(QString::fromLatin1(at.table));
        table->setRecNo(at.row);
    }
    // The edit, setValue, post sequence commits the value as one record change, the way a page
    // edit does.
    table->edit();
    table->fieldByName(QString::fromLatin1(field)).setValue(value);
    table->post();
}

// Does not move the cursor: the installation's fields are read and written on whatever row
// CDSet_Kelvaro is on, and installation() reads that same row.
void setOnInstallation(TDM& dm, const char* field, const QVariant& value)
{
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(QString::fromLatin1(field)).setValue(value);
    dm.CDSet_Kelvaro.post();
}

// Moves `table` to `row` and leaves it there, so a later read of that table's current row sees
// `row`; part 5 relies on this for the users table.
QString textAt(TDM& dm, const char* table, int row, const char* field)
{
    Table& rows = dm.table(QString::fromLatin1(table));
    rows.setRecNo(row);
    return rows.fieldByName(QString::fromLatin1(field)).asString();
}

// Links the owner row to the member rows, as the association commands of the pages do.
void link(TDM& dm, At owner, const char* links, const char* members, std::initializer_list<int> ids)
{
    // Positioning the owner makes `links` show that owner's links, so the rows appended below
    // belong to it.
    dm.table(QString::fromLatin1(owner.table)).setRecNo(owner.row);
    Table& linkRows = dm.table(QString::fromLatin1(links));
    for (const int id : ids) {
        // Each id is used both as the member's row number and as the link's _ID; ids {1, 10} link
        // input rows 1 and 10 with their names. There is no check for repeats, so a repeated id
        // appends a second link row.
        const QString name = textAt(dm, members, id, "_Nome");
        linkRows.append();
        linkRows.fieldByName(u"_ID").setValue(id);
        linkRows.fieldByName(u"_Nome").setValue(name);
        linkRows.post();
    }
}

// Takes the owner row's `row`-th link away.
void unlink(TDM& dm, At owner, const char* links, int row)
{
    // As in link, the owner's row selects which links `row` counts among, from 1.
    dm.table(QString::fromLatin1(owner.table)).setRecNo(owner.row);
    Table& linkRows = dm.table(QString::fromLatin1(links));
    linkRows.setRecNo(row);
    linkRows.deleteRecord();
}

// A flag or a number never set counts as off or 0, as the panel takes it.
QString asThePanelTakesIt(const Field& field)
{
    // A flag becomes "0" or "1" and a number becomes its decimal text, so an unset field and one
    // holding false or 0 compare equal.
    if (field.type() == FieldType::Boolean)
        return QString::number(int(field.asBoolean()));
    if (field.type() == FieldType::Integer)
        return QString::number(field.asInteger());
    return field.asString();
}

// Every value of the named fields in every row of the last table of `path`, under every row of
// the tables before it.
QStringList rowsOf(TDM& dm, const QStringList& path, const QStringList& fields)
{
    // Recursion moves each outer table to each of its rows and then reads the nested tables under
    // it. For {"CDSet_Uscite", "CDSet_InLink"} with {"_ID", "_Nome"}, each output's links come out
    // as "CDSet_InLink 1:<id>|<name>", output after output.
    QStringList values;
    Table& table = dm.table(path.first());
    // recordCount is read on each pass, because a nested table's count depends on its owner's
    // current row.
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        if (path.size() > 1) {
            values += rowsOf(dm, path.mid(1), fields);
            continue;
        }
        QStringList rowValues;
        for (const QString& name : fields)
            rowValues << asThePanelTakesIt(table.fieldByName(name));
        // The label holds only the last table and its row within the owner, so the outer row is
        // known only from the order of the list, for example "CDSet_Tastiere 2:1".
        values << path.first() + u' ' + QString::number(row) + u':' + rowValues.join(u'|');
    }
    return values;
}

// Single-table form of the path version above.
QStringList rowsOf(TDM& dm, const char* table, const QStringList& fields)
{
    return rowsOf(dm, QStringList{QString::fromLatin1(table)}, fields);
}

// Reads the current row of CDSet_Kelvaro as "name=value" entries, in the order of `fields`.
QStringList installation(TDM& dm, const QStringList& fields)
{
    QStringList values;
    for (const QString& name : fields)
        values << name + u'=' + asThePanelTakesIt(dm.CDSet_Kelvaro.fieldByName(name));
    return values;
}

// "_Pz1" .. "_Pz8" for ("_Pz", 8).
QStringList numbered(const char* stem, int count)
{
    // A count of 0 or less gives an empty list.
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QString::fromLatin1(stem) + QString::number(n);
    return names;
}

// Sets message word `word` of a row: its number and the vocabulary's text for it.
void setWord(TDM& dm, At row, int slot, int word)
{
    // Word numbers count from 0 and vocabulary rows from 1, so word 7 takes its text from row 8 of
    // CDSet_Messaggi.
    const QString text = textAt(dm, "CDSet_Messaggi", word + 1, "_Messaggio");
    // The qPrintable buffer lasts until the end of this full expression, which covers the setAt
    // call that reads it. For slot 2 the two fields are "_IMsg2" and "_Msg2", and each is posted
    // separately.
    setAt(dm, {row}, qPrintable(QStringLiteral("_IMsg%1").arg(slot)), word);
    setAt(dm, {row}, qPrintable(QStringLiteral("_Msg%1").arg(slot)), text);
}

QStringList words(int count)
{
    // words(4) gives "_IMsg1" to "_IMsg4" followed by "_Msg1" to "_Msg4".
    return numbered("_IMsg", count) + numbered("_Msg", count);
}

std::vector<PartEdit> makeEdits()
{
    // Each entry holds the part, its edit and its values. Every edit has to change at least one
    // value from what a new installation holds, because the round tests assert that the values
    // differ before the read. The values lambdas also read neighbouring fields, so a stray change
    // next to the edited one is caught as well.
    return {
        {2, [](TDM& dm) { setAt(dm, {{"CDSet_Tastiere", 2}}, "_Enable", true); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Tastiere", {"_Enable"}); }},
        {3,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             // Lookup fields take the list's display text, here the third entry, and not its
             // index.
             setAt(dm, {{"CDSet_Ingressi", 2}}, "_TipoIngresso", lists.BalanceTexts16.at(2));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", {"_TipoIngresso"}); }},
        {4,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             setAt(dm, {{"CDSet_Ingressi", 3}}, "_FuncIngresso", lists.InputFunctionTexts.at(2));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", {"_FuncIngresso"}); }},
        {5,
         [](TDM& dm) {
             // Two edits on different input rows, so that both the zone flags and the user link of
             // part 5 change.
             setAt(dm, {{"CDSet_Ingressi", 1}}, "_Pz2", true);
             // The linked user's number comes from the users' current row.
             const QString user = textAt(dm, "CDSet_Utenti", 2, "_Nome");
             setAt(dm, {{"CDSet_Ingressi", 4}}, "_LinkUser", user);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Ingressi",
                           numbered("_Pz", 8) + QStringList{"_LinkUser", "_LinkUserID"});
         }},
        {6, [](TDM& dm) { link(dm, {"CDSet_Uscite", 1}, "CDSet_InLink", "CDSet_Ingressi", {1, 10}); },
         [](TDM& dm) { return rowsOf(dm, {"CDSet_Uscite", "CDSet_InLink"}, {"_ID", "_Nome"}); }},
        {7,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Ingressi", 2}}, "_TipoChiamataTel3", CallTypeNames().at(2));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", numbered("_TipoChiamataTel", 8)); }},
        {8, [](TDM& dm) { setWord(dm, {"CDSet_Ingressi", 5}, 2, 7); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", words(4)); }},
        {9,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             setAt(dm, {{"CDSet_Ingressi", 2}}, "_AttSirIngresso", lists.SirenTexts.at(1));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", {"_AttSirIngresso"}); }},
        {10, [](TDM& dm) { setAt(dm, {{"CDSet_Ingressi", 3}}, "_TimeInIngresso", 45); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", {"_TimeInIngresso"}); }},
        {11,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Ingressi", 6}}, "_AutoEx", true);
             setAt(dm, {{"CDSet_Ingressi", 2}}, "_Test", true);
             // A negative value, which exercises the sign of the adaptation field on the way to
             // the panel and back.
             setAt(dm, {{"CDSet_Adattamento", 2}}, "_Adattamento", -30);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Ingressi",
                           {"_AutoEx", "_BloccoEx", "_BuzzTast", "_Test", "_Reinclusion",
                            "_TipoNc"}) +
                    rowsOf(dm, "CDSet_Adattamento", {"_Adattamento"});
         }},
        {12, [](TDM& dm) { setAt(dm, {{"CDSet_Ingressi", 4}}, "_ImpulsiIngresso", 3); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Ingressi", {"_ImpulsiIngresso"}); }},
        {13,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             setAt(dm, {{"CDSet_Uscite", 2}}, "_FunzioneUscita", lists.OutputFunctionTexts7.at(3));
             setAt(dm, {{"CDSet_Uscite", 2}}, "_AutoReset", true);
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Uscite", {"_FunzioneUscita", "_AutoReset"}); }},
        {14,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             // This field holds the text that durationText produces, not a plain number.
             setAt(dm, {{"CDSet_Uscite", 1}}, "_PulseDuration", durationText(5));
             setAt(dm, {{"CDSet_Uscite", 1}}, "_Polarita", lists.PolarityTexts.at(1));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Uscite", {"_PulseDuration", "_Polarita"}); }},
        {15,
         [](TDM& dm) {
             const LookupLists& lists = lookupLists();
             setAt(dm, {{"CDSet_Uscite", 3}}, "_PulseDelay", durationText(60));
             setAt(dm, {{"CDSet_Uscite", 3}}, "_CondFunzionamento",
                   lists.OutputConditionTexts1.at(2));
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Uscite", {"_PulseDelay", "_CondFunzionamento"});
         }},
        {16, [](TDM& dm) { setAt(dm, {{"CDSet_Uscite", 2}}, "_AssociaTel2", true); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Uscite", numbered("_AssociaTel", 8)); }},
        {17, [](TDM& dm) { setWord(dm, {"CDSet_Uscite", 4}, 3, 30); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Uscite", words(4)); }},
        {18, [](TDM& dm) { link(dm, {"CDSet_Uscite", 3}, "CDSet_UserLink", "CDSet_Utenti", {2, 5}); },
         [](TDM& dm) { return rowsOf(dm, {"CDSet_Uscite", "CDSet_UserLink"}, {"_ID", "_Nome"}); }},
        // A new installation's partials hold the first inputs already: the second loses one.
        {19, [](TDM& dm) { unlink(dm, {"CDSet_Parziali", 2}, "CDSet_Zone", 1); },
         [](TDM& dm) { return rowsOf(dm, {"CDSet_Parziali", "CDSet_Zone"}, {"_ID"}); }},
        {20, [](TDM& dm) { setAt(dm, {{"CDSet_Parziali", 2}}, "_TempoUscita", 45); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Parziali", {"_TempoUscita"}); }},
        {21, [](TDM& dm) { setWord(dm, {"CDSet_Parziali", 3}, 1, 12); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Parziali", words(1)); }},
        {22,
         // A new installation's groups hold every partial: the first one loses its second.
         [](TDM& dm) { unlink(dm, {"CDSet_Group", 1}, "CDSet_Partial", 2); },
         [](TDM& dm) { return rowsOf(dm, {"CDSet_Group", "CDSet_Partial"}, {"_ID", "_Nome"}); }},
        {23, [](TDM& dm) { setWord(dm, {"CDSet_Group", 2}, 1, 20); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Group", words(1)); }},
        {24, [](TDM& dm) { setAt(dm, {{"CDSet_Utenti", 3}}, "_Nome", QStringLiteral("PORTINAIO")); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Utenti", {"_Nome"}); }},
        {25, [](TDM& dm) { setAt(dm, {{"CDSet_Utenti", 2}}, "_Pz3", true); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Utenti", numbered("_Pz", 8)); }},
        {26, [](TDM& dm) { setAt(dm, {{"CDSet_Utenti", 2}}, "_Grp2", true); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Utenti", numbered("_Grp", 4)); }},
        {27,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Utenti", 4}}, "_TipolUtenti", UserPrivilegeTexts().at(5));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Utenti", {"_TipolUtenti"}); }},
        {28,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Utenti", 2}}, "_Codice", QStringLiteral("123456"));
             // Part 28 carries the user codes together with the two installation passwords, so all
             // three are edited and compared.
             setOnInstallation(dm, "_PswInstallatore", QStringLiteral("112233"));
             setOnInstallation(dm, "_PswReset", QStringLiteral("445566"));
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Utenti", {"_Codice"}) +
                    installation(dm, {"_PswInstallatore", "_PswReset"});
         }},
        {29,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_ParVari", 1}}, "_TempoSirena", 7);
             setAt(dm, {{"CDSet_ParVari", 1}}, "_VivaVoce", true);
             setAt(dm, {{"CDSet_ParVari", 1}}, "_TipoTamperLinea", LineTamperTypes().at(1));
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_ParVari", {"_TempoSirena", "_VivaVoce", "_TipoTamperLinea"});
         }},
        {30, [](TDM& dm) { setAt(dm, {{"CDSet_Phone", 2}}, "_Tel", QStringLiteral("+390123456")); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Phone", {"_Tel"}); }},
        {31,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Phone", 3}}, "_AccessoDiretto", true);
             setAt(dm, {{"CDSet_Phone", 2}}, "_TelProg", true);
             setAt(dm, {{"CDSet_ParVari", 1}}, "_NumTentativiChiamate", 5);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Phone",
                           {"_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico",
                            "_TelProg"}) +
                    rowsOf(dm, "CDSet_ParVari",
                           {"_NumTentativiChiamate", "_TempoTentativiChiamate",
                            "_RipetizioneMessaggio", "_AttesaRisposta"});
         }},
        {32,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Eventi_Sistema", 4}}, "_Tel2", CallTypeNames().at(1));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Eventi_Sistema", numbered("_Tel", 8)); }},
        {33, [](TDM& dm) { setAt(dm, {{"CDSet_ContactID", 1}}, "_Tel", QStringLiteral("0212345")); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_ContactID", {"_Tel"}); }},
        {34,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_ContactID", 2}}, "_CodiceImp", QStringLiteral("1234"));
             setAt(dm, {{"CDSet_ParVari", 1}}, "_IDC_NumTentativi", 4);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_ContactID", {"_CodiceImp"}) +
                    rowsOf(dm, "CDSet_ParVari",
                           {"_IDC_NumTentativi", "_IDC_Attesa_Risposta", "_IDC_AmpImpulso",
                            "_IDC_RipristinoZone"});
         }},
        {35,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_ContactID_Eventi", 3}}, "_CodiceIDC", QStringLiteral("130"));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_ContactID_Eventi", {"_CodiceIDC"}); }},
        {36, [](TDM& dm) { setAt(dm, {{"CDSet_ContactID_Eventi", 5}}, "_Tel3", true); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_ContactID_Eventi", numbered("_Tel", 8)); }},
        {37,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_DeviceRadio", 2}}, "_Nome", QStringLiteral("SENSORE CUCINA"));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_DeviceRadio", {"_Nome"}); }},
        {40, [](TDM& dm) { setAt(dm, {{"CDSet_DeviceRadio", 1}}, "_In2", 5); },
         [](TDM& dm) { return rowsOf(dm, "CDSet_DeviceRadio", numbered("_In", 5)); }},
        {42,
         [](TDM& dm) {
             // Two-level path: the first timer of the second day.
             setAt(dm, {{"CDSet_Time_Day", 2}, {"CDSet_Time_Timers", 1}}, "_Ora",
                   hourMinuteText(7, 30));
         },
         [](TDM& dm) {
             return rowsOf(dm, {"CDSet_Time_Day", "CDSet_Time_Timers"}, {"_Ora"});
         }},
        {43,
         [](TDM& dm) {
             // Three-level path: the first partial of the second timer of the first day.
             setAt(dm,
                   {{"CDSet_Time_Day", 1}, {"CDSet_Time_Timers", 2}, {"CDSet_Time_Parziali", 1}},
                   "_OnOff", OutputTimerActions().at(1));
         },
         [](TDM& dm) {
             return rowsOf(dm, {"CDSet_Time_Day", "CDSet_Time_Timers", "CDSet_Time_Parziali"},
                           {"_OnOff"});
         }},
        {44,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Time_Day", 3}, {"CDSet_Time_Timers", 1}, {"CDSet_Time_Utenti", 2}},
                   "_OnOff", UserTimerActions().at(1));
         },
         [](TDM& dm) {
             return rowsOf(dm, {"CDSet_Time_Day", "CDSet_Time_Timers", "CDSet_Time_Utenti"},
                           {"_OnOff"});
         }},
        {45,
         [](TDM& dm) {
             // The values lambda includes _ID, so the output rows under each timer are checked as
             // well as their action.
             setAt(dm, {{"CDSet_Time_Day", 7}, {"CDSet_Time_Timers", 4}, {"CDSet_Time_Uscite", 1}},
                   "_OnOff", OutputTimerActions().at(0));
         },
         [](TDM& dm) {
             return rowsOf(dm, {"CDSet_Time_Day", "CDSet_Time_Timers", "CDSet_Time_Uscite"},
                           {"_ID", "_OnOff"});
         }},
        {46,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Time_Esclusione_Data", 2}}, "_Data1", dayMonthText(5, 3));
             // setOnInstallation accepts a number as well as text, because the QVariant is passed
             // through unchanged.
             setOnInstallation(dm, "_Timer_TempoPreavviso", 15);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Time_Esclusione_Data", {"_Data1", "_Data2"}) +
                    installation(dm, {"_Timer_TempoPreavviso"});
         }},
        {47,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Time_Day", 2}, {"CDSet_Time_Timers", 1}}, "_DataEscusione3",
                   true);
         },
         [](TDM& dm) {
             return rowsOf(dm, {"CDSet_Time_Day", "CDSet_Time_Timers"}, numbered("_DataEscusione", 8));
         }},
        {48,
         [](TDM& dm) {
             setOnInstallation(dm, "_PSTN_VoicePriority", CommPriorityNames().at(2));
             setOnInstallation(dm, "_PSTN_AmpDTMF", 9);
         },
         [](TDM& dm) {
             return installation(dm, {"_PSTN_Notify", "_PSTN_VoicePriority",
                                      "_PSTN_ContactIdPriority", "_PSTN_DialtoneControl",
                                      "_PSTN_CtrlRingB", "_PSTN_PauseRingB", "_PSTN_LineControl",
                                      "_PSTN_SkypSegretery", "_PSTN_AmpDTMF"});
         }},
        {49,
         [](TDM& dm) {
             setAt(dm, {{"CDSet_Utenti", 1}}, "_FPT_Ins", QStringLiteral("A5"));
             setAt(dm, {{"CDSet_FPT", 2}}, "_Code", QStringLiteral("3C"));
             setAt(dm, {{"CDSet_ContactID", 2}}, "_FPT_Enable", true);
         },
         [](TDM& dm) {
             return rowsOf(dm, "CDSet_Utenti", {"_FPT_Ins", "_FPT_Dis"}) +
                    rowsOf(dm, "CDSet_Ingressi",
                           {"_FPT_AllZona", "_FPT_RipAllZona", "_FPT_CodEscZona"}) +
                    rowsOf(dm, "CDSet_FPT", {"_Code"}) +
                    rowsOf(dm, "CDSet_ContactID", {"_FPT_Enable"});
         }},
        {51,
         [](TDM& dm) {
             setOnInstallation(dm, "_Net_UserName", QStringLiteral("installatore"));
             setOnInstallation(dm, "_Net_LocalIPAddress", QStringLiteral("10.0.0.7"));
         },
         [](TDM& dm) {
             return installation(dm, {"_Net_PSW", "_Net_UserName", "_Net_LocalIPAddress",
                                      "_Net_DNS1", "_Net_DHCP"});
         }},
        {52,
         [](TDM& dm) {
             // setWord reads its texts from this table, so the edit here changes the words that
             // message fields show.
             setAt(dm, {{"CDSet_Messaggi", 10}}, "_Messaggio", QStringLiteral("CANCELLO"));
         },
         [](TDM& dm) { return rowsOf(dm, "CDSet_Messaggi", {"_ID", "_Messaggio"}); }},
    };
}

} // namespace

const std::vector<PartEdit>& partEdits()
{
    // A function-local static is initialised once, and thread-safely, on the first call; the
    // returned reference stays valid for the rest of the run.
    static const std::vector<PartEdit> edits = makeEdits();
    return edits;
}

// Keeps the order of partEdits, not the order of `parts`: {19, 2} gives the edit of part 2 and
// then part 19. Part numbers with no entry are dropped without notice, and a repeated part number
// in `parts` does not repeat its edit.
std::vector<PartEdit> editsOf(const std::vector<int>& parts)
{
    std::vector<PartEdit> edits;
    for (const PartEdit& edit : partEdits())
        if (std::ranges::find(parts, edit.part) != parts.end())
            edits.push_back(edit);
    return edits;
}

} // namespace kvr::test
