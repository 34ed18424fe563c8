/*
 * Checks what AddDataSet builds for each panel model (Tarn, Feld, Gorm): the row count of every
 * nested table, the installation and parameter rows, the first and last rows of a Gorm
 * installation's tables, the master user's partials, and which rows are current afterwards.
 * Several installations can share one catalogue. The current record of CDSet_Kelvaro selects whose
 * nested rows the counts and reads see. expectValues compares describe() of the found and expected
 * values, and names the table, row and field on each mismatch.
 */
#include "support/new_installation_fixture.h"

#include <vector>

using namespace kvr;
using namespace kvr::test;

namespace {

// value is a QVariant, so ints, bools, texts and kNull fit in one list.
struct ExpectedValue
{
    const char* field;
    QVariant value;
};

// position counts rows from 1. Each field is its own EXPECT, so every mismatch in a row is
// reported, not just the first.
void expectValues(const Table& table, int position, const std::vector<ExpectedValue>& expected)
{
    for (const ExpectedValue& e : expected)
        EXPECT_EQ(describe(valueAt(table, position, e.field)), describe(e.value))
            << table.name().toStdString() << " row " << position << ' ' << e.field;
}

// Decodes the literal as UTF-8, for texts with characters such as "°" or "ì".
QVariant text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A default QVariant, the expected value of fields that AddDataSet leaves unset.
const QVariant kNull;

} // namespace

TEST_F(NewInstallationTest, EachModelGetsItsRowsInEveryNestedTable)
{
    struct Count
    {
        const char* table;
        int tarn, feld, gorm;
    };
    // Worked: 896 = 32 × 28 and 3584 = 64 × 56, and the same holds for the other Time_ tables.
    // ContactID_Eventi is 28 plus the input count: 40, 52 and 92.
    const Count counts[] = {
        {"CDSet_Ingressi", 12, 24, 64},
        {"CDSet_Adattamento", 4, 8, 8},
        {"CDSet_Uscite", 5, 5, 5},
        {"CDSet_InLink", 0, 0, 0},
        {"CDSet_UserLink", 0, 0, 0},
        {"CDSet_Utenti", 32, 32, 64},
        {"CDSet_Phone", 8, 8, 8},
        {"CDSet_ExpIngressi", 1, 2, 7},
        {"CDSet_ExpUscite", 1, 1, 4},
        {"CDSet_ExpRadio", 2, 2, 2},
        {"CDSet_ExpGSM", 1, 1, 1},
        {"CDSet_ExpIP", 1, 1, 1},
        {"CDSet_Tastiere", 4, 4, 8},
        {"CDSet_Prese", 4, 4, 8},
        {"CDSet_Leds", 16, 16, 64},
        {"CDSet_Parziali", 4, 4, 8},
        {"CDSet_Zone", 16, 32, 64},
        {"CDSet_Programmi", 4, 4, 8},
        {"CDSet_Group", 4, 4, 4},
        {"CDSet_Partial", 16, 16, 32},
        {"CDSet_ParVari", 1, 1, 1},
        {"CDSet_Timer", 1, 1, 1},
        {"CDSet_TimerProg", 1, 1, 1},
        {"CDSet_DeviceRadio", 64, 64, 64},
        {"CDSet_ZoneRadio", 1, 1, 1},
        {"CDSet_ContactID", 8, 8, 8},
        {"CDSet_ContactID_Eventi", 40, 52, 92},
        {"CDSet_Time_Day", 7, 7, 7},
        {"CDSet_Time_Timers", 28, 28, 56},
        {"CDSet_Time_Utenti", 896, 896, 3584},
        {"CDSet_Time_Parziali", 112, 112, 448},
        {"CDSet_Time_Uscite", 140, 140, 280},
        {"CDSet_Time_Esclusione_Data", 8, 8, 8},
        {"CDSet_Eventi_Sistema", 23, 23, 23},
        {"CDSet_FPT", 15, 15, 15},
        {"CDSet_Messaggi", 187, 187, 187},
        {"CDSet_Log", 0, 0, 0},
    };
    struct Model
    {
        ModelIndex index;
        int total;
        // Pointer to member picking this model's column of Count, read as c.*model.rows.
        int Count::*rows;
    };
    const Model models[] = {
        {Tarn, 1667, &Count::tarn}, {Feld, 1712, &Count::feld}, {Gorm, 5136, &Count::gorm}};

    // All three in one catalogue: each installation holds only its own rows.
    for (const Model& model : models)
        dm.AddDataSet(model.index);
    ASSERT_EQ(dm.CDSet_Kelvaro.recordCount(), 3);
    for (const Model& model : models) {
        // Selects the installation to count by record number, taken from the model's index.
        dm.CDSet_Kelvaro.setRecNo(model.index);
        const QMap<QString, int> found = nestedRowCounts(dm);
        // 37 tables, as many as the counts list; -1 below marks a table missing from found.
        ASSERT_EQ(found.size(), 37);
        for (const Count& c : counts)
            EXPECT_EQ(found.value(QString::fromLatin1(c.table), -1), c.*model.rows)
                << "model " << model.index << ' ' << c.table;
        EXPECT_EQ(totalOf(found), model.total) << "model " << model.index;
    }
}

TEST_F(NewInstallationTest, TheInstallationRowHoldsTheModelAndTheFactorySettings)
{
    dm.AddDataSet(Tarn);
    // As the first installation in the catalogue, it gets _ID 1. Fields given as kNull must stay
    // unset, not hold empty text or zero.
    expectValues(dm.CDSet_Kelvaro, 1,
                 {
                     {"_ID", 1},
                     {"_NomeCliente", "Unamed"},
                     {"_PswTeleGestione", "582914"},
                     {"_PswInstallatore", "473618"},
                     {"_PswReset", "250837"},
                     {"_TipoCentrale", "MODEL TARN V2"},
                     {"_IDCentrale", 10},
                     {"_PSTN_Notify", true},
                     {"_PSTN_DialtoneControl", true},
                     {"_PSTN_LineControl", true},
                     {"_PSTN_CtrlRingB", true},
                     {"_PSTN_VoicePriority", "Solo PSTN"},
                     {"_PSTN_ContactIdPriority", "Solo PSTN"},
                     {"_PSTN_PauseRingB", "4,5 Sec."},
                     {"_PSTN_SkypSegretery", 0},
                     {"_Timer_TempoPreavviso", 0},
                     {"_PSTN_AmpDTMF", 50},
                     {"_NET_Notify_Ins", false},
                     {"_Net_Notify_Utenti", false},
                     {"_Net_Notify_Allarmi", true},
                     {"_Net_DHCP", true},
                     {"_Net_LocalIPAddress", "192.168.1.10"},
                     {"_Net_LocalSubAddress", "255.255.255.0"},
                     {"_Net_LocalGwAddress", "192.168.1.1"},
                     {"_Net_DNS1", "192.168.1.1"},
                     {"_Net_DNS2", "8.8.8.8"},
                     {"_Net_CloudName", "cloud.vostreltanduro.com:443"},
                     {"_Net_URL1", "ws/central?centralID="},
                     {"_Net_URL2", "none"},
                     {"_Net_URL3", kNull},
                     {"_ConnectSW", kNull},
                     {"_TempoUscita", kNull},
                     {"_TelTelegestione", kNull},
                     {"_IndirizzoCliente", kNull},
                     {"_Nota", kNull},
                     {"_Versione", kNull},
                     {"_Net_UserName", kNull},
                     {"_Net_PSW", kNull},
                     {"_Net_IDCode", kNull},
                 });
    // The panel type matches the _IDCentrale written into the row.
    EXPECT_EQ(dm.GetPanelType(), 10);
    // MaxInputs 12 matches the 12 input rows a Tarn gets.
    EXPECT_EQ(dm.panelLimits().MaxInputs, 12) << "the model's limits are loaded";
    // Adding an installation with valid codes reports nothing to the host.
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_TRUE(host.warnings.isEmpty()) << host.warnings.join(u'\n').toStdString();
}

TEST_F(NewInstallationTest, TheParametersRowHoldsTheFactorySettings)
{
    dm.AddDataSet(Feld);
    // There is exactly one parameters row per installation.
    ASSERT_EQ(dm.CDSet_ParVari.recordCount(), 1);
    expectValues(dm.CDSet_ParVari, 1,
                 {
                     {"_ID", 1},
                     {"_NumTentativiChiamate", 3},
                     {"_TempoTentativiChiamate", 15},
                     {"_RipetizioneMessaggio", 2},
                     {"_AttesaRisposta", 50},
                     {"_TampeCentrale", true},
                     {"_TamperPeriferiche", true},
                     {"_TamperLinea", true},
                     {"_TipoTamperLinea", "Normalmente chiuso"},
                     {"_VivaVoce", true},
                     {"_EN50131", false},
                     {"_InserimentoRapido", false},
                     {"_IDC_RipristinoZone", false},
                     {"_BLKPSTN", false},
                     {"_BLKNO220", false},
                     {"_BLKbatteria", false},
                     {"_BLKGSM", false},
                     {"_BLKTamper", false},
                     {"_BLKTamperLinea", false},
                     {"_BLKTamperPeriferica", false},
                     {"_BLKGuastoInterconnessione", false},
                     {"_SirenaInTastiera", true},
                     {"_VisualizzaStatoImp", true},
                     {"_VisualizzaZone", true},
                     {"_Manutenzione", false},
                     {"_CicliAutoesc", 5},
                     {"_PausaSirena", 15},
                     {"_CicliSirena", 0},
                     {"_TempoSirena", 45},
                     {"_TestInVita", 0},
                     {"_SquilliRisposta", 3},
                     {"_DelayEventi", 5},
                     {"_SquilloPassante", false},
                     {"_AccettaChiamate", true},
                     {"_TimeNo220", 0},
                     {"_TipoApprendimento", 1},
                     {"_SaturazioneRadio", false},
                     {"_DisturboRadio", false},
                     {"_IDC_Attesa_Risposta", 15},
                     {"_IDC_NumTentativi", 3},
                     {"_IDC_AmpImpulso", 40},
                     {"_IDC_RitardoRipristino", false},
                     {"_Spare2", 0},
                     {"_TempoIngresso", 30}, // the field's own default
                     {"_Data", kNull},
                     {"_Ora", kNull},
                 });
}

TEST_F(NewInstallationTest, FirstAndLastRowsOfTheTablesOfAGormInstallation)
{
    // One installation only, so each row's position and _ID agree wherever the check gives both.
    dm.AddDataSet(Gorm);
    struct RowCheck
    {
        Table& table;
        int position;
        std::vector<ExpectedValue> values;
    };
    // Each check covers the first row and the last one, so a count or name that is one off shows.
    // Some rows fall outside the usual numbering: message rows have _ID one below their position
    // (row 32 holds _ID 31, "ACCECAMENTO", as at index 31 of the vocabulary list), and the
    // radio-zone row has _ID 0. Radio devices 1 to 32 go to expansion 1 and 33 to 64 to expansion
    // 2. Event rows 29 to 92 follow the 64 inputs.
    const RowCheck checks[] = {
        {dm.CDSet_Ingressi,
         1,
         {{"_ID", 1},
          {"_Nome", "ZONA 1"},
          {"_Msg1", "-"},
          {"_Msg4", "-"},
          {"_Msg5", kNull},
          {"_IMsg1", 0},
          {"_IMsg4", 0},
          {"_TipoNc", "N.O."},
          {"_FuncIngresso", "Panico silenzioso 24h"},
          {"_TipoIngresso", "Non Configurato"},
          {"_TipoChiamataTel1", "-"},
          {"_TipoChiamataTel8", "-"},
          {"_TimeInIngresso", 30},
          {"_AttSirIngresso", "Tutte"},
          {"_ImpulsiIngresso", 1},
          {"_InadZona", 0},
          {"_Test", false},
          {"_BuzzTast", false},
          {"_AutoEx", false},
          {"_EnablePzX", false},
          {"_Pz1", false},
          {"_Pz8", false},
          {"_LinkUser", "UTENTE Nr1"},
          {"_LinkUserID", 1},
          {"_FPT_AllZona", "00"},
          {"_FPT_RipAllZona", "00"},
          {"_FPT_CodEscZona", "00"},
          {"_AssTel", kNull},
          {"_TimeIn", kNull}}},
        {dm.CDSet_Ingressi, 64, {{"_ID", 64}, {"_Nome", "ZONA 64"}, {"_LinkUserID", 1}}},
        {dm.CDSet_Adattamento, 1, {{"_ID", 1}, {"_Nome", "ZONA 1"}, {"_Adattamento", 0}}},
        {dm.CDSet_Adattamento, 8, {{"_ID", 8}, {"_Nome", "ZONA 8"}}},
        {dm.CDSet_Uscite,
         1,
         {{"_ID", 1},
          {"_Nome", "USCITA 1"},
          {"_Msg1", "-"},
          {"_Msg4", "-"},
          {"_IMsg1", 0},
          {"_IMsg4", 0},
          {"_FunzioneUscita", "Uscita Disabilitata"},
          {"_CondFunzionamento", "Solo ad impianto disinserito"},
          {"_AutoReset", false},
          {"_Polarita", "NORMALE"},
          {"_PulseDuration", "00:00:00"},
          {"_PulseDelay", "00:00:00"},
          {"_AssociaTel1", false},
          {"_AssociaTel8", false},
          {"_EnableAssociaTelx", false}}}, // set by the output-function rule
        {dm.CDSet_Uscite, 5, {{"_ID", 5}, {"_Nome", "USCITA 5"}}},
        {dm.CDSet_Utenti,
         1,
         {{"_ID", 1},
          {"_Nome", "UTENTE Nr1"},
          {"_Codice", "690425"},
          {"_TipolUtenti", "Master"},
          {"_FPT_Ins", "00"},
          {"_FPT_Dis", "00"},
          {"_Grp1", true},
          {"_Grp4", true},
          {"_Grp5", kNull}}},
        {dm.CDSet_Utenti,
         2,
         {{"_ID", 2},
          {"_Nome", "UTENTE Nr2"},
          {"_Codice", "------"},
          {"_TipolUtenti", "Non Configurato"},
          {"_FPT_Ins", "00"},
          {"_Pz1", kNull},
          {"_Grp1", kNull}}},
        {dm.CDSet_Utenti, 64, {{"_ID", 64}, {"_Nome", "UTENTE Nr64"}, {"_Codice", "------"}}},
        {dm.CDSet_Phone, 1, {{"_ID", 1}, {"_Nome", "TELEFONI 1"}, {"_Ev1", "-"}, {"_Ev8", "-"}}},
        {dm.CDSet_Phone, 8, {{"_ID", 8}, {"_Nome", "TELEFONI 8"}, {"_Ev9", kNull}}},
        {dm.CDSet_ExpIngressi, 7, {{"_ID", 7}, {"_Nome", "Espansione 7"}, {"_Enable", kNull}}},
        {dm.CDSet_ExpUscite, 4, {{"_ID", 4}, {"_Nome", "Espansione 4"}}},
        {dm.CDSet_ExpRadio, 2, {{"_ID", 2}, {"_Nome", "Espansione Radio 2"}}},
        {dm.CDSet_ExpGSM, 1, {{"_ID", 1}, {"_Nome", "GSM Modulo 1"}, {"_Enable", false}}},
        {dm.CDSet_ExpIP, 1, {{"_ID", 1}, {"_Nome", "Modulo LAN 1"}, {"_Enable", false}}},
        {dm.CDSet_Tastiere,
         1,
         {{"_Nome", "Tastiera 1"}, {"_Enable", true}, {"_Sound1", true}, {"_Sound4", true}}},
        {dm.CDSet_Tastiere,
         8,
         {{"_ID", 8}, {"_Nome", "Tastiera 8"}, {"_Enable", false}, {"_Sound1", kNull}}},
        {dm.CDSet_Prese, 8, {{"_ID", 8}, {"_Nome", "Presa 8"}}},
        {dm.CDSet_Leds,
         1,
         {{"_ID", 1}, {"_Nome", "PARZIALE 1"}, {"_Led1", false}, {"_Led5", false}}},
        {dm.CDSet_Leds, 8, {{"_ID", 8}, {"_Nome", "PARZIALE 8"}}},
        {dm.CDSet_Parziali,
         1,
         {{"_ID", 1},
          {"_Nome", "PARZIALE 1"},
          {"_Msg1", "-"},
          {"_IMsg1", 0},
          {"_TempoUscita", 30}}},
        {dm.CDSet_Parziali, 8, {{"_ID", 8}, {"_Nome", "PARZIALE 8"}}},
        {dm.CDSet_Zone, 1, {{"_ID", 1}, {"_Nome", "ZONA 1"}, {"_Enabled", kNull}}},
        {dm.CDSet_Zone, 8, {{"_ID", 8}, {"_Nome", "ZONA 8"}}},
        {dm.CDSet_Programmi, 8, {{"_ID", 8}, {"_Nome", "Prg. 8"}}},
        {dm.CDSet_Group, 1, {{"_ID", 1}, {"_Nome", "Gruppo 1"}, {"_Msg1", "-"}, {"_IMsg1", 0}}},
        {dm.CDSet_Group, 4, {{"_ID", 4}, {"_Nome", "Gruppo 4"}}},
        {dm.CDSet_Partial, 1, {{"_ID", 1}, {"_Nome", "PARZIALE 1"}}},
        {dm.CDSet_Partial, 8, {{"_ID", 8}, {"_Nome", "PARZIALE 8"}}},
        {dm.CDSet_Timer, 1, {{"_ID", 1}, {"_Inserimento", kNull}}},
        {dm.CDSet_TimerProg, 1, {{"_ID", 1}, {"_Azione", kNull}}},
        {dm.CDSet_DeviceRadio,
         1,
         {{"_ID", 1}, {"_Tipo", 0}, {"_Nome", "----"}, {"_ExpNum", text("Esp. N° 1")}}},
        {dm.CDSet_DeviceRadio, 32, {{"_ID", 32}, {"_ExpNum", text("Esp. N° 1")}}},
        {dm.CDSet_DeviceRadio, 33, {{"_ID", 33}, {"_ExpNum", text("Esp. N° 2")}}},
        {dm.CDSet_DeviceRadio, 64, {{"_ID", 64}, {"_ExpNum", text("Esp. N° 2")}}},
        {dm.CDSet_ZoneRadio, 1, {{"_ID", 0}, {"_Name", ""}}},
        {dm.CDSet_ContactID, 1, {{"_ID", 1}, {"_Nome", text("TEL N°1")}}},
        {dm.CDSet_ContactID, 8, {{"_ID", 8}, {"_Nome", text("TEL N°8")}}},
        {dm.CDSet_ContactID_Eventi, 1, {{"_ID", 1}, {"_Nome", "SIRENA"}, {"_CodiceIDC", "320"}}},
        {dm.CDSet_ContactID_Eventi, 2, {{"_Nome", "TAMPER ZONA"}, {"_CodiceIDC", "137"}}},
        {dm.CDSet_ContactID_Eventi,
         28,
         {{"_ID", 28}, {"_Nome", "INSERIMENTO FALLITO"}, {"_CodiceIDC", "453"}}},
        // Making the vocabulary afterwards leaves the input rows' names as they were made.
        {dm.CDSet_ContactID_Eventi,
         29,
         {{"_ID", 29}, {"_Nome", "ZONA 1 (-,-,-,-)"}, {"_CodiceIDC", "130"}}},
        {dm.CDSet_ContactID_Eventi,
         92,
         {{"_ID", 92}, {"_Nome", "ZONA 64 (-,-,-,-)"}, {"_CodiceIDC", "130"}}},
        {dm.CDSet_Time_Day, 1, {{"_ID", 1}, {"_Nome", "Domenica"}}},
        {dm.CDSet_Time_Day, 2, {{"_ID", 2}, {"_Nome", text("Lunedì")}}},
        {dm.CDSet_Time_Day, 7, {{"_ID", 7}, {"_Nome", "Sabato"}}},
        {dm.CDSet_Time_Timers, 1, {{"_ID", 1}, {"_Nome", text("TIMER N°1")}, {"_Ora", "00:00"}}},
        {dm.CDSet_Time_Timers, 8, {{"_ID", 8}, {"_Nome", text("TIMER N°8")}}},
        {dm.CDSet_Time_Utenti,
         1,
         {{"_ID", 1}, {"_Nome", "UTENTE Nr1"}, {"_OnOff", "NON ASSEGNATO"}, {"_Enable", kNull}}},
        {dm.CDSet_Time_Utenti, 64, {{"_ID", 64}, {"_Nome", "UTENTE Nr64"}}},
        {dm.CDSet_Time_Parziali,
         8,
         {{"_ID", 8}, {"_Nome", "PARZIALE 8"}, {"_OnOff", "NON ASSEGNATO"}}},
        {dm.CDSet_Time_Uscite, 5, {{"_ID", 5}, {"_Nome", "USCITA 5"}, {"_OnOff", "NON ASSEGNATO"}}},
        {dm.CDSet_Time_Esclusione_Data,
         1,
         {{"_ID", 1}, {"_Nome", "PERIODO1"}, {"_Data1", "00/00"}, {"_Data2", "00/00"}}},
        {dm.CDSet_Time_Esclusione_Data, 8, {{"_ID", 8}, {"_Nome", "PERIODO8"}}},
        {dm.CDSet_Eventi_Sistema,
         1,
         {{"_ID", 1}, {"_Nome", "MANCANZA AC"}, {"_Tel1", "-"}, {"_Tel8", "-"}}},
        {dm.CDSet_Eventi_Sistema, 23, {{"_ID", 23}, {"_Nome", "SMS ECHO"}}},
        {dm.CDSet_FPT, 1, {{"_ID", 1}, {"_Nome", "MANCANZA RETE"}, {"_Code", "00"}}},
        {dm.CDSet_FPT, 15, {{"_ID", 15}, {"_Nome", "RIPRISTINO ALLARME PANICO"}}},
        {dm.CDSet_Messaggi, 1, {{"_ID", 0}, {"_Messaggio", "-"}}},
        {dm.CDSet_Messaggi, 2, {{"_ID", 1}, {"_Messaggio", ""}}},
        {dm.CDSet_Messaggi, 32, {{"_ID", 31}, {"_Messaggio", "ACCECAMENTO"}}},
        {dm.CDSet_Messaggi, 187, {{"_ID", 186}, {"_Messaggio", "ZERO"}}},
    };
    // Each field that fails is reported with its table, row and name.
    for (const RowCheck& check : checks)
        expectValues(check.table, check.position, check.values);
}

TEST_F(NewInstallationTest, TheMasterUserMayUseThePartialsOfItsModel)
{
    struct Case
    {
        ModelIndex model;
        int partials;
    };
    // Tarn and Feld have 4 partials and Gorm 8, as in their CDSet_Parziali counts.
    for (const Case c : {Case{Tarn, 4}, Case{Feld, 4}, Case{Gorm, 8}}) {
        // Each pass adds a further installation, which becomes current, so row 1 of CDSet_Utenti
        // is that installation's master user.
        dm.AddDataSet(c.model);
        for (int n = 1; n <= 8; ++n) {
            const QByteArray field = "_Pz" + QByteArray::number(n);
            // _Pz1 up to the model's count are true, and the rest are false, not null. For a Tarn,
            // _Pz5 to _Pz8 are false.
            EXPECT_EQ(describe(valueAt(dm.CDSet_Utenti, 1, field.constData())),
                      describe(n <= c.partials))
                << "model " << c.model << ' ' << field.constData();
        }
    }
}

TEST_F(NewInstallationTest, TheNewInstallationIsCurrentWithTheFirstRowOfEachPage)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    // The second installation is current, and the catalogue is left browsing, not editing or
    // inserting.
    EXPECT_EQ(dm.CDSet_Kelvaro.recNo(), 2);
    EXPECT_EQ(dm.CDSet_Kelvaro.state(), Table::State::Browse);
    // Each page's table starts at its first row after the new installation is added.
    Table* const firstRowTables[] = {
        &dm.CDSet_Ingressi,         &dm.CDSet_Uscite,    &dm.CDSet_Utenti,   &dm.CDSet_Phone,
        &dm.CDSet_ExpIngressi,      &dm.CDSet_ExpUscite, &dm.CDSet_Tastiere, &dm.CDSet_Prese,
        &dm.CDSet_Parziali,         &dm.CDSet_Zone,      &dm.CDSet_Group,    &dm.CDSet_ContactID,
        &dm.CDSet_ContactID_Eventi, &dm.CDSet_Time_Day,
    };
    for (Table* table : firstRowTables) {
        EXPECT_EQ(table->recNo(), 1) << table->name().toStdString();
        EXPECT_EQ(table->state(), Table::State::Browse) << table->name().toStdString();
    }
    // 64 rows show that the inputs are the Gorm's, not the Tarn's 12.
    EXPECT_EQ(dm.CDSet_Ingressi.recordCount(), 64);
}
