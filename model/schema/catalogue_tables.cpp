/*
 * Lists the catalogue's tables as static specs: one array of field specs per table, and kTables
 * pairing each table's name with its data source, its before-insert and before-delete handler
 * names, its order field and its fields. catalogueTableSpecs hands kTables to catalogueSchema,
 * which converts it once. A nested field names the table whose rows it holds, which is how the
 * installation's row reaches the other tables and outputs reach their input and user links. The
 * handler names are what RuleBinder checks: binding a name that no spec here carries throws
 * DatasetError.
 */
#include "field_spec.h"

// The tables of the catalogue and their fields in stored order. Misspelt names are the names
// the catalogue file and the panel parts know them by.

namespace kvr {

namespace {

// The installation's table, the top of the nesting: every other table is reached through one of
// its nested fields, either directly or through a nested table, as with day timers, links,
// partials, zones and LEDs. The user-code rule compares each typed user code with _PswInstallatore
// and _PswReset here.
const FieldSpec kKelvaro[] = {
    integer("_ID"),
    boolean("_ConnectSW"),
    integer("_TempoUscita"),
    nested("_Ingressi", "CDSet_Ingressi"),
    nested("_Uscite", "CDSet_Uscite").component("pp"),
    nested("_Utenti", "CDSet_Utenti"),
    nested("_Programmi", "CDSet_Programmi"),
    nested("_Gruppi", "CDSet_Group"),
    nested("_Eventi", "CDSet_Log"),
    nested("_Timer", "CDSet_Timer"),
    nested("_ContactID", "CDSet_ContactID"),
    nested("_ContactID_Event", "CDSet_ContactID_Eventi"),
    nested("_TimerProg", "CDSet_TimerProg"),
    nested("_Phone", "CDSet_Phone"),
    nested("_Expin", "CDSet_ExpIngressi"),
    nested("_ExpOut", "CDSet_ExpUscite"),
    nested("_ExpRadio", "CDSet_ExpRadio"),
    nested("_ExpGSM", "CDSet_ExpGSM"),
    nested("_ExpIP", "CDSet_ExpIP"),
    nested("_Keyboard", "CDSet_Tastiere"),
    nested("_Socket", "CDSet_Prese"),
    text("_NomeCliente", 30),
    text("_TelTelegestione", 30).mask("!(+99) 999999999999;1;_"),
    text("_PswTeleGestione", 6).mask("!999999;1;_"),
    text("_PswInstallatore", 6).mask("!999999;1;_"),
    text("_PswReset", 6).mask("!999999;1;_"),
    memo("_IndirizzoCliente"),
    memo("_Nota"),
    nested("_ParametriVari", "CDSet_ParVari"),
    nested("_Parziali", "CDSet_Parziali"),
    nested("_RadioDevice", "CDSet_DeviceRadio").component("CDSet_Kelvaro_DeviceRadio"),
    nested("_ZoneRadio", "CDSet_ZoneRadio"),
    nested("_EventiSistema", "CDSet_Eventi_Sistema"),
    text("_TipoCentrale", 30),
    integer("_IDCentrale"),
    integer("_Versione"),
    nested("_TimeDay", "CDSet_Time_Day"),
    nested("_Time_EscData", "CDSet_Time_Esclusione_Data"),
    integer("_Timer_TempoPreavviso"),
    nested("_FPT", "CDSet_FPT"),
    boolean("_PSTN_Notify"),
    boolean("_PSTN_LineControl"),
    text("_PSTN_VoicePriority", 64),
    text("_PSTN_ContactIdPriority", 64),
    boolean("_PSTN_CtrlRingB"),
    text("_PSTN_PauseRingB", 32),
    boolean("_PSTN_DialtoneControl"),
    integer("_PSTN_SkypSegretery"),
    integer("_PSTN_AmpDTMF"),
    text("_Net_LocalIPAddress", 64).mask("!999.999.999.999;1; "),
    text("_Net_LocalSubAddress", 64).mask("!999.999.999.999;1; "),
    text("_Net_LocalGwAddress", 64).mask("!999.999.999.999;1; "),
    text("_Net_DNS1", 64).mask("!999.999.999.999;1; "),
    text("_Net_DNS2", 64).mask("!999.999.999.999;1; "),
    text("_Net_CloudName", 128),
    text("_Net_URL1", 128),
    text("_Net_URL2", 128),
    text("_Net_URL3", 128),
    boolean("_Net_DHCP"),
    text("_Net_UserName", 64),
    text("_Net_PSW", 64),
    text("_Net_IDCode", 128),
    boolean("_NET_Notify_Ins"),
    boolean("_Net_Notify_Utenti"),
    boolean("_Net_Notify_Allarmi"),
    nested("_Messaggi", "CDSet_Messaggi"),
    nested("_IngAdattamento", "CDSet_Adattamento"),
};

// Inputs. _Nome and all five _Msg texts run CDSet_Ingressi_NomeChange, so a _Msg slot rewritten by
// the vocabulary rule runs it as well. Each _IMsgk holds the number of the vocabulary word whose
// text _Msgk shows; the vocabulary rule rewrites only slots 1 to kMessageSlots, which is 4, so
// _Msg5 and _IMsg5 stay as they are. _AssTel is limited to 1 to 8.
const FieldSpec kIngressi[] = {
    integer("_ID"),
    text("_Nome", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_Msg1", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_Msg2", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_Msg3", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_Msg4", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_Msg5", 30).onChange("CDSet_Ingressi_NomeChange"),
    text("_TipoIngresso", 64).onChange("CDSet_Ingressi_TipoIngressoChange"),
    text("_TipoNc", 16),
    integer("_TimeInIngresso"),
    integer("_TimeIn"),
    text("_FuncIngresso", 64).onChange("CDSet_Ingressi_FuncIngressoChange"),
    boolean("_Reinclusion"),
    boolean("_OnOff"),
    integer("_AndOr"),
    boolean("_AutoEx"),
    boolean("_BloccoEx"),
    integer("_InadZona"),
    integer("_ImpulsiIngresso"),
    integer("_Impulsi"),
    text("_AttSir", 30),
    text("_AttSirIngresso", 64),
    boolean("_BuzzTast"),
    boolean("_Test"),
    integer("_LinkOutID"),
    text("_LinkOutName", 30),
    boolean("_LinkOut"),
    text("_LinkUser", 64).onChange("CDSet_Ingressi_LinkUserChange"),
    integer("_LinkUserID"),
    integer("_AssTel").range(1, 8),
    text("_TipoChiamataTel1", 16),
    text("_TipoChiamataTel2", 16),
    text("_TipoChiamataTel3", 16),
    text("_TipoChiamataTel4", 16),
    text("_TipoChiamataTel5", 16),
    text("_TipoChiamataTel6", 16),
    text("_TipoChiamataTel7", 16),
    text("_TipoChiamataTel8", 16),
    boolean("_Pz1"),
    boolean("_Pz2"),
    boolean("_Pz3"),
    boolean("_Pz4"),
    boolean("_Pz5"),
    boolean("_Pz6"),
    boolean("_Pz7"),
    boolean("_Pz8"),
    boolean("_EnablePzX"),
    integer("_IMsg1"),
    integer("_IMsg2"),
    integer("_IMsg3"),
    integer("_IMsg4"),
    integer("_IMsg5"),
    text("_FPT_AllZona", 2),
    text("_FPT_RipAllZona", 2),
    text("_FPT_CodEscZona", 2),
};

// Outputs. _Msg3 is stored before _Msg2 and _AssociaTel8 before _AssociaTel7; the output rules
// reach fields by name, so the stored order does not change which slot they touch. Choosing the
// function at index 2 of OutputFunctionTexts1 sets _EnableAssociaTelx, and any other function
// clears it. Rows for output expansion k get _ID 3k + 3 to 3k + 5, vocabulary word 0 in _Msg1 to
// _Msg4, and the zero "hh:mm:ss" form in both pulse texts. Those texts are 8 characters, the
// length of that form, and are corrected up to 17:59:59.
const FieldSpec kUscite[] = {
    integer("_ID"),
    text("_Nome", 30),
    text("_Msg1", 16),
    text("_Msg3", 16),
    text("_Msg2", 16),
    text("_Msg4", 16),
    text("_Msg5", 30),
    text("_FunzioneUscita", 64).onChange("CDSet_Uscite_FunzioneUscitaChange"),
    text("_Polarita", 64),
    boolean("_AutoReset"),
    text("_UtenteAssociato", 30),
    text("_CondFunzionamento", 64),
    integer("_Enable"),
    boolean("_AssociaTel1"),
    boolean("_AssociaTel2"),
    boolean("_AssociaTel3"),
    boolean("_AssociaTel4"),
    boolean("_AssociaTel5"),
    boolean("_AssociaTel6"),
    boolean("_AssociaTel8"),
    boolean("_AssociaTel7"),
    boolean("_EnableAssociaTelx"),
    nested("_Uscita_Ingresso", "CDSet_InLink"),
    nested("_Uscita_Utente", "CDSet_UserLink"),
    text("_PulseDuration", 8).mask("!99:99:99;1;_").onChange("CDSet_Uscite_PulseChange"),
    text("_PulseDelay", 8).mask("!99:99:99;1;_").onChange("CDSet_Uscite_PulseChange"),
    integer("_IMsg1"),
    integer("_IMsg2"),
    integer("_IMsg3"),
    integer("_IMsg4"),
    integer("_IMsg5"),
};

const FieldSpec kInLink[] = {
    integer("_ID"),
    text("_Nome", 128),
    boolean("_Enable"),
};

// Nested in each output through _Uscita_Utente. A user's row here has the user's _ID, and renaming
// a user copies the new _Nome into that row for every output; an output with no such row is
// skipped.
const FieldSpec kUserLink[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
};

// Users. A change to _Nome runs the rename that updates every output's user link. A typed _Codice
// is compared with every other user's code, unless it is empty, "------" or "----", and with the
// installation's two codes. Each clash brings a warning and never a refusal, and no warnings are
// shown while a transfer writes received values. _Grp3 is stored before _Grp2, and _Grp5 before
// _Grp4.
const FieldSpec kUtenti[] = {
    integer("_ID"),
    text("_Nome", 16).mask(">CCCCCCCCCCCCCCCC;1;_").onChange("CDSet_Utenti_NomeChange"),
    boolean("_Enable"),
    text("_TipolUtenti", 60),
    text("_Codice", 6).mask("!999999;1;_").onChange("CDSet_Utenti_CodiceChange"),
    integer("_Uscite"),
    integer("_ParzialeTot").component("CDSet_UtentiParzialeTot"),
    boolean("_Pz1"),
    boolean("_Pz2"),
    boolean("_Pz3"),
    boolean("_Pz4"),
    boolean("_Pz5"),
    boolean("_Pz6"),
    boolean("_Pz7"),
    boolean("_Pz8"),
    boolean("_Grp1"),
    boolean("_Grp3"),
    boolean("_Grp2"),
    boolean("_Grp5"),
    boolean("_Grp4"),
    boolean("_Grp6"),
    boolean("_Grp7"),
    boolean("_Grp8"),
    text("_FPT_Ins", 2),
    text("_FPT_Dis", 2),
};

const FieldSpec kProgrammi[] = {
    integer("_ID"),
    text("_Nome", 30),
    integer("_ZoneParziale"),
    integer("_ZoneSlave"),
};

// Groups have four message slots and no fifth, so the vocabulary rule's walk over slots 1 to 4
// covers all of them. Their partials are nested through _Parzial.
const FieldSpec kGroup[] = {
    integer("_ID"),     text("_Nome", 30),
    boolean("_Enable"), nested("_Parzial", "CDSet_Partial").component("CDSet_Group_Partial"),
    text("_Msg1", 30),  text("_Msg2", 30),
    text("_Msg3", 30),  text("_Msg4", 30),
    integer("_IMsg1"),  integer("_IMsg2"),
    integer("_IMsg3"),  integer("_IMsg4"),
};

const FieldSpec kPartial[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
    integer("_default"),
};

// The only table that kTables orders by a field other than _ID: its rows are ordered by _DataOra1.
const FieldSpec kLog[] = {
    integer("_ID"),         integer("_IDEvento"),
    integer("_Arg"),        integer("_Ora"),
    integer("_Min"),        integer("_Giorno"),
    integer("_Mese"),       integer("_Anno"),
    boolean("_Reading"),    integer("_Sec"),
    integer("_Categoria"),  text("_Spare1", 30),
    text("_Spare2", 30),    text("_Categoria1", 30),
    text("_IDEvento1", 60), text("_Arg1", 60),
    date("_Data1"),         time("_Ora1"),
    text("_Reading1", 30),  dateTime("_DataOra1"),
    integer("_ColorEvent"), boolean("_Log_ColorRowDate").component("CDSet_Log_ColorRowDate"),
};

// CDSet_Timer and CDSet_TimerProg are the only tables to which kTables gives no data source name.
const FieldSpec kTimer[] = {
    integer("_ID"),         date("_Inserimento"),   date("_Disinserimento"),
    integer("_Utenti_ins"), integer("_Utenti_dis"),
};

const FieldSpec kContactID[] = {
    integer("_ID"),
    text("_Nome", 30),
    text("_Tel", 16).mask("!#999999999999999;1;_"),
    text("_CodiceImp", 4).mask(">hhhh;1;_"),
    boolean("_FPT_Enable"),
};

const FieldSpec kContactIDEventi[] = {
    integer("_ID"),   text("_Nome", 72), boolean("_Tel1"),      boolean("_Tel2"),
    boolean("_Tel3"), boolean("_Tel4"),  boolean("_Tel5"),      boolean("_Tel6"),
    boolean("_Tel7"), boolean("_Tel8"),  text("_CodiceIDC", 3),
};

const FieldSpec kTimerProg[] = {
    integer("_ID"),
    date("_Data"),
    date("_Ora"),
    integer("_Azione"),
};

// _ID is limited to 1 to 8 and _TipoChiamata to 1 to 3; _Ev5 is stored before _Ev4.
const FieldSpec kPhone[] = {
    integer("_ID").range(1, 8),
    text("_Nome", 16),
    text("_Tel", 16).mask("!#999999999999999;1;_"),
    integer("_TipoChiamata").range(1, 3),
    boolean("_ConfermaRisposta").component("CDSet_Phone_ConfermaChiamata"),
    boolean("_AccessoDiretto"),
    boolean("_ResetAutomatico"),
    boolean("_TelProg"),
    text("_Ev1", 30),
    text("_Ev2", 30),
    text("_Ev3", 30),
    text("_Ev5", 30),
    text("_Ev4", 30),
    text("_Ev6", 30),
    text("_Ev7", 30),
    text("_Ev8", 30),
    text("_Ev9", 30),
    text("_Ev10", 30),
    text("_Ev11", 30),
    text("_Ev12", 30),
    text("_Ev13", 30),
    text("_Ev14", 30),
    text("_Ev15", 30),
    text("_Ev16", 30),
};

const FieldSpec kExpIngressi[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable").onChange("CDSet_ExpIngressi_EnableChange"),
};

// Output expansions. Switching _Enable on for the row with _ID k adds whichever of outputs 3k + 3
// to 3k + 5 are missing, each with a row in every timer of every day. Switching it off deletes
// every output row and timer row whose _ID lies in that range. For k = 2 these are outputs 9 to
// 11; a row with an _ID below 1 changes nothing.
const FieldSpec kExpUscite[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable").onChange("CDSet_ExpUscite_EnableChange"),
};

const FieldSpec kExpRadio[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
};

const FieldSpec kExpGSM[] = {
    integer("_ID"),
    text("_Nome", 64),
    boolean("_Enable"),
};

const FieldSpec kExpIP[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
};

const FieldSpec kTastiere[] = {
    integer("_ID"),     text("_Nome", 30),  boolean("_Enable"), boolean("_Sound1"),
    boolean("_Sound2"), boolean("_Sound3"), boolean("_Sound4"),
};

const FieldSpec kPrese[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
    boolean("_Sound1"),
    boolean("_Sound2"),
    boolean("_Sound3"),
    nested("_Leds", "CDSet_Leds"),
};

const FieldSpec kLeds[] = {
    integer("_ID"),   text("_Nome", 30), boolean("_Enable"), boolean("_Led1"),
    boolean("_Led2"), boolean("_Led3"),  boolean("_Led4"),   boolean("_Led5"),
};

// A field gets a default only through defaultsTo, and defaults are given only here and in
// _TempoUscita of partials; _PausaSirena is also limited to 0 to 255.
const FieldSpec kParVari[] = {
    integer("_ID"),
    integer("_PausaSirena").range(0, 255).defaultsTo(45),
    integer("_TempoIngresso").defaultsTo(30),
    integer("_TempoSirena").defaultsTo(45),
    integer("_CicliSirena").defaultsTo(5),
    boolean("_TampeCentrale"),
    boolean("_TamperLinea"),
    text("_TipoTamperLinea", 30),
    boolean("_TamperPeriferiche"),
    integer("_TestInVita").defaultsTo(12),
    integer("_SquilliRisposta").defaultsTo(3),
    integer("_DelayEventi").defaultsTo(5),
    boolean("_AccettaChiamate"),
    boolean("_SquilloPassante"),
    integer("_TimeNo220").defaultsTo(10),
    integer("_CicliAutoesc").defaultsTo(5),
    date("_Data").mask("!99 >L<LL \\1\\900;1;_"),
    time("_Ora").mask("!90:00:00;1;_"),
    boolean("_InserimentoRapido"),
    boolean("_VivaVoce"),
    integer("_NumTentativiChiamate"),
    integer("_TempoTentativiChiamate"),
    integer("_RipetizioneMessaggio"),
    integer("_AttesaRisposta"),
    integer("_IDC_AmpImpulso"),
    integer("_IDC_NumTentativi"),
    integer("_IDC_Attesa_Risposta"),
    boolean("_IDC_RipristinoZone"),
    boolean("_IDC_RitardoRipristino"),
    boolean("_EN50131"),
    integer("_TipoApprendimento"),
    boolean("_SaturazioneRadio"),
    boolean("_VisualizzaStatoImp"),
    boolean("_VisualizzaZone"),
    boolean("_DisturboRadio"),
    boolean("_BLKNO220"),
    boolean("_BLKbatteria"),
    boolean("_BLKGSM"),
    boolean("_BLKTamper"),
    boolean("_BLKTamperLinea"),
    boolean("_BLKTamperPeriferica"),
    boolean("_BLKPSTN"),
    boolean("_BLKGuastoInterconnessione"),
    boolean("_Manutenzione"),
    integer("_Spare2"),
    boolean("_SirenaInTastiera"),
};

// Like inputs and outputs, partials have five message slots; the vocabulary rule rewrites slots 1
// to 4, so _Msg5 keeps whatever it holds. Zones are nested through _Zone, and _TempoUscita carries
// a default of 30.
const FieldSpec kParziali[] = {
    integer("_ID"),
    text("_Nome", 30),
    boolean("_Enable"),
    nested("_Zone", "CDSet_Zone"),
    integer("_TempoUscita").defaultsTo(30),
    text("_Msg1", 16),
    text("_Msg2", 16),
    text("_Msg3", 16),
    text("_Msg4", 16),
    text("_Msg5", 16),
    integer("_IMsg1"),
    integer("_IMsg2"),
    integer("_IMsg3"),
    integer("_IMsg4"),
    integer("_IMsg5"),
};

const FieldSpec kZone[] = {
    integer("_ID"),
    text("_Nome", 128),
    boolean("_Enabled"),
};

// _In1 to _In5 and _Input1 to _Input5 pair up as the number field and text field of numbered
// slots, of the kind NumberedSlot describes.
const FieldSpec kDeviceRadio[] = {
    integer("_ID"),           text("_Nome", 16),        text("_ExpNum", 30),
    text("_NomeDevice", 30),  integer("_Tipo"),         integer("_IngressiCount"),
    integer("_InAssociato1"), integer("_InAssociato2"), integer("_InAssociato3"),
    integer("_InAssociato4"), integer("_InAssociato5"), integer("_Segnale"),
    integer("_Batt"),         integer("_Supervisione"), integer("_SegnaleIstantaneo"),
    integer("_Spare1"),       integer("_Spare2"),       integer("_Spare3"),
    integer("_Spare4"),       text("_Input1", 64),      text("_Input2", 64),
    text("_Input3", 64),      text("_Input4", 64),      text("_Input5", 64),
    integer("_In1"),          integer("_In2"),          integer("_In3"),
    integer("_In4"),          integer("_In5"),
};

const FieldSpec kZoneRadio[] = {
    integer("_ID"),
    text("_Name", 64),
    boolean("_Enable"),
};

const FieldSpec kEventiSistema[] = {
    integer("_ID"),       text("_Nome", 64), text("_Tel1", 30),    text("_Tel2", 30),
    text("_Tel3", 30),    text("_Tel4", 30), text("_Tel5", 30),    text("_Tel6", 30),
    text("_Tel7", 30),    text("_Tel8", 30), boolean("_SpareBol"), text("_SpareStr", 30),
    integer("_SpareInt"),
};

// Each day nests its timers, and each timer nests its outputs, partials and users. Adding or
// removing expansion outputs therefore makes every day current in turn and walks its timers, so
// that each timer's output rows are reached.
const FieldSpec kTimeDay[] = {
    integer("_ID"),
    text("_Nome", 30),
    nested("_TTimers", "CDSet_Time_Timers"),
    boolean("_Spare"),
};

// _Ora is 5 characters, the length of the "hh:mm" form. Each change to it is corrected to hours of
// at most 23 and minutes of at most 59, so "27:6_" becomes "23:00".
const FieldSpec kTimeTimers[] = {
    integer("_ID"),
    text("_Nome", 30),
    text("_Ora", 5).mask("!90:00;1;_").onChange("CDSet_Time_Timers_OraChange"),
    boolean("_DataEscusione1"),
    boolean("_DataEscusione2"),
    boolean("_DataEscusione3"),
    boolean("_DataEscusione4"),
    boolean("_DataEscusione5"),
    boolean("_DataEscusione6"),
    boolean("_DataEscusione7"),
    boolean("_DataEscusione8"),
    nested("_TUscite", "CDSet_Time_Uscite"),
    nested("_TParziali", "CDSet_Time_Parziali"),
    nested("_TUtenti", "CDSet_Time_Utenti"),
};

// Outputs of a timer. A row added for an expansion output takes the output's _ID and its _Nome,
// "USCITA n  (ExpOut k)", and puts the entry at index 2 of OutputTimerActions in _OnOff.
const FieldSpec kTimeUscite[] = {
    integer("_ID"), text("_Nome", 128), boolean("_Enable"), text("_OnOff", 30), integer("_Spare"),
};

const FieldSpec kTimeParziali[] = {
    integer("_ID"), text("_Nome", 30), boolean("_Enable"), text("_OnOff", 30), integer("_Spare"),
};

const FieldSpec kTimeUtenti[] = {
    integer("_ID"), boolean("_Enable"), text("_Nome", 30), text("_OnOff", 30), integer("_Spare"),
};

// _Data1 and _Data2 are 5 characters, the length of the "dd/mm" form. On each change they are
// corrected to days of at most 31 and months of at most 12, or rewritten as the zero form with the
// date separator when too short; "4_/13", for one, becomes "00/12".
const FieldSpec kTimeEsclusioneData[] = {
    integer("_ID"),
    text("_Nome", 16),
    date("_Data"),
    text("_Data1", 5).mask("!00/00;1;_").onChange("CDSet_Time_Esclusione_Data_DataChange"),
    text("_Data2", 5).mask("!00/00;1;_").onChange("CDSet_Time_Esclusione_Data_DataChange"),
};

const FieldSpec kFPT[] = {
    integer("_ID"),
    text("_Nome", 64),
    text("_Code", 2),
};

// The installation's vocabulary. Changing a row's _Messaggio copies the new text into every slot 1
// to 4 of inputs, outputs, partials and groups whose _IMsg number equals the row's _ID, skipping
// slots that already show it. The row with _ID 0 supplies the text of new expansion outputs; with
// no such row, entry 0 of VocabularyList is used.
const FieldSpec kMessaggi[] = {
    integer("_ID"),
    text("_Nome", 64),
    boolean("_Enable"),
    text("_Messaggio", 16).mask(">CCCCCCCCCCCCCCCC;1;_").onChange("CDSet_Messaggi_MessaggioChange"),
};

const FieldSpec kAdattamento[] = {
    integer("_ID"),
    text("_Nome", 64),
    integer("_Adattamento"),
    text("_View", 64),
};

// Each of the 38 entries gives the table name, data source name, before-insert handler,
// before-delete handler, order field and fields. Every before-insert name given is BeforeInsert.
// RuleBinder::bindDeleteHandler accepts only the before-delete names given here, such as
// CDSet_UsciteBeforeDelete.
const TableSpec kTables[] = {
    {"CDSet_Kelvaro", "DataSource_Vantor", "", "", "_ID", kKelvaro},
    {"CDSet_Ingressi", "DataSource_Ingressi", "BeforeInsert", "", "_ID", kIngressi},
    {"CDSet_Uscite", "DataSource_Uscite", "BeforeInsert", "CDSet_UsciteBeforeDelete", "_ID",
     kUscite},
    {"CDSet_InLink", "DataSource_InLink", "", "", "_ID", kInLink},
    {"CDSet_UserLink", "DataSource_UserLink", "", "", "_ID", kUserLink},
    {"CDSet_Utenti", "DataSource_Utenti", "BeforeInsert", "", "_ID", kUtenti},
    {"CDSet_Programmi", "DataSource_Programmi", "", "", "_ID", kProgrammi},
    {"CDSet_Group", "DataSource_Group", "BeforeInsert", "CDSet_GroupBeforeDelete", "_ID", kGroup},
    {"CDSet_Partial", "DataSource_Partial", "", "", "_ID", kPartial},
    {"CDSet_Log", "DataSource_Log", "", "", "_DataOra1", kLog},
    {"CDSet_Timer", "", "", "", "_ID", kTimer},
    {"CDSet_ContactID", "DataSource_ContactID", "BeforeInsert", "", "_ID", kContactID},
    {"CDSet_ContactID_Eventi", "DataSource_ContactID_Eventi", "BeforeInsert", "", "_ID",
     kContactIDEventi},
    {"CDSet_TimerProg", "", "", "", "_ID", kTimerProg},
    {"CDSet_Phone", "DataSource_Phone", "BeforeInsert", "", "_ID", kPhone},
    {"CDSet_ExpIngressi", "DataSource_ExpIngressi", "BeforeInsert", "", "_ID", kExpIngressi},
    {"CDSet_ExpUscite", "DataSource_ExpUscite", "BeforeInsert", "", "_ID", kExpUscite},
    {"CDSet_ExpRadio", "DataSource_ExpRadio", "BeforeInsert", "", "_ID", kExpRadio},
    {"CDSet_ExpGSM", "DataSource_ExpGSM", "BeforeInsert", "", "_ID", kExpGSM},
    {"CDSet_ExpIP", "DataSource_ExpIP", "", "", "_ID", kExpIP},
    {"CDSet_Tastiere", "DataSource_Tastiere", "BeforeInsert", "", "_ID", kTastiere},
    {"CDSet_Prese", "DataSource_Prese", "BeforeInsert", "CDSet_PreseBeforeDelete", "_ID", kPrese},
    {"CDSet_Leds", "DataSource_Leds", "", "", "_ID", kLeds},
    {"CDSet_ParVari", "DataSource_ParVari", "", "", "_ID", kParVari},
    {"CDSet_Parziali", "DataSource_Parziali", "BeforeInsert", "CDSet_ParzialiBeforeDelete", "_ID",
     kParziali},
    {"CDSet_Zone", "DataSource_Zone", "", "", "_ID", kZone},
    {"CDSet_DeviceRadio", "DataSource_RadioDevice", "BeforeInsert", "", "_ID", kDeviceRadio},
    {"CDSet_ZoneRadio", "DataSource_ZoneRadio", "", "", "_ID", kZoneRadio},
    {"CDSet_Eventi_Sistema", "DataSource_Eventi_Sistema", "", "", "_ID", kEventiSistema},
    {"CDSet_Time_Day", "DataSource_Time_Day", "BeforeInsert", "CDSet_Time_DayBeforeDelete", "_ID",
     kTimeDay},
    {"CDSet_Time_Timers", "DataSource_Time_Timers", "BeforeInsert", "CDSet_Time_TimersBeforeDelete",
     "_ID", kTimeTimers},
    {"CDSet_Time_Uscite", "DataSource_Time_Uscite", "BeforeInsert", "", "_ID", kTimeUscite},
    {"CDSet_Time_Parziali", "DataSource_Time_Parziali", "BeforeInsert", "", "_ID", kTimeParziali},
    {"CDSet_Time_Utenti", "DataSource_Time_Utenti", "BeforeInsert", "", "_ID", kTimeUtenti},
    {"CDSet_Time_Esclusione_Data", "DataSource_Time_Esclusione_Data", "BeforeInsert", "", "_ID",
     kTimeEsclusioneData},
    {"CDSet_FPT", "DataSource_FPT", "", "", "_ID", kFPT},
    {"CDSet_Messaggi", "DataSource_Messaggi", "BeforeInsert", "", "_ID", kMessaggi},
    {"CDSet_Adattamento", "DataSource_Adattamento", "", "", "_ID", kAdattamento},
};

} // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const TableSpec> catalogueTableSpecs()
{
    return kTables;
}

} // namespace kvr
