/*
 * Holds the main window's text tables, keyed by the designer's component names: page captions per
 * page control, captions of single controls, grid column titles and the items of editors' lists.
 * Each function builds a fresh hash on every call, and buildMainWindowTexts gathers the results
 * into one MainWindowTexts. Small helpers build the title runs that recur across grids: a leading
 * label, eight phones, eight partials, four messages. columnsFrom places such runs from a starting
 * column, so grids share one spelling of each title. The editor items are read from the lookup
 * lists and the shared text lists, so those are built on first use here if they are not built yet.
 */
#include "main_window_texts_data.h"

#include "lookup_lists.h"
#include "numbered_texts.h"
#include "shared_texts.h"

namespace kvr {

namespace {

// Used both as the last caption of PageControl and as the caption of TabSheet28, so the page and
// its sheet always read the same.
const QString kVocabularyPage = QStringLiteral("EDITA VOCABOLI");

// Titles of consecutive columns from `firstColumn` on.
QMap<int, QString> columnsFrom(int firstColumn, const QStringList& titles)
{
    // Keys are positions, so a title repeated in `titles` still gets its own column. Example:
    // columnsFrom(1, {"A", "B"}) maps 1 to "A" and 2 to "B" and gives column 0 no title at all.
    QMap<int, QString> columns;
    for (const QString& title : titles)
        columns.insert(firstColumn++, title);
    return columns;
}

// The single "ETICHETTA" title. In every grid that has it, it lands at column 1: right at the
// start for grids placed from 1, and after "N°" in DBGrid43.
QStringList label()
{
    return {"ETICHETTA"};
}

QStringList labelThen(const QStringList& titles)
{
    return label() + titles;
}

// Eight phone titles numbered 1 to 8, shared by DBGrid11, DBGrid29, DBGrid32 and DBGrid31, so a
// change here retitles all four grids.
QStringList phones()
{
    return numberedTexts(QStringLiteral("TELEFONO "), 1, 8);
}

// The partial titles of the users' grid DBGrid6 and of DBGrid26.
QStringList partials()
{
    return numberedTexts(QStringLiteral("PARZIALI "), 1, 8);
}

// The message titles of both DBGrid10 and DBGrid16.
QStringList messages()
{
    return numberedTexts(QStringLiteral("MESSAGGIO "), 1, 4);
}

// The first two columns of seven peripheral grids; DBGrid18 and DBGrid17 add their sound columns
// after these.
QStringList labelAndEnable()
{
    return labelThen({"ABILITA"});
}

} // namespace

// Each list is matched to its control's pages by position, so the order here must follow the
// pages' order. PageControl has eighteen entries, from "UTENTI" to "EDITA VOCABOLI".
QHash<QString, QStringList> mainWindowPageCaptions()
{
    // The sub-controls reuse short captions such as "Messaggi" and "Telefoni"; they are separate
    // entries per control, so one can change without the others.
    return {
        {"PageControl",
         {"UTENTI", "INGRESSI", "USCITE", "PERIFERICHE", "TELEFONI", "PARAMETRI VARI", "PROGRAMMI",
          "GRUPPI", "WIRELESS", "EVENTI DI SISTEMA", "ADEMCO", "TIMERS", "BLOCCO INSERIMENTO",
          "TEST", "PSTN", "EVENTI", "NETWORK SETUP", kVocabularyPage}},
        {"PageControl_Ingressi",
         {"Messaggi", "Funzioni/Tipo", "Telefoni", "Ingressi ON/OFF", "ADATTAMENTO"}},
        {"PageControl_Uscite",
         {"Messaggi", "Funzioni/Condizione di funzionamento", "Assegna Telefoni"}},
        {"PageControl_Periferiche", {"Espansioni", "Tastiere/Prese"}},
        {"PageControl_FPT", {"CONTACT ID", "CODICI (4+2)"}},
    };
}

// Captions of single controls, each key an exact component name. QHash keeps one value per key, so
// a name listed twice would end up with just one of its captions.
QHash<QString, QString> mainWindowControlCaptions()
{
    // An entry with an empty text, as for Action2 and Action3, still carries a caption, an empty
    // one. The same text may serve a menu item and an action, as "Attiva" does for Action9 and
    // OnExp1.
    return {
        // Tab sheets set by name.
        {"TabSheet28", kVocabularyPage},
        {"TabSheet29", "RUBRICA"},
        {"TabSheet30", "PARAMETRI DI CHIAMATA"},
        // Menu items and actions.
        {"Anagrafica1", "ANAGRAFICA"},
        {"Program1", "Program"},
        {"GetAll", "&Ricevi tutto"},
        {"SendAll", "&Invia tutto"},
        {"GetTabs", "&Ricevi tabs"},
        {"SendTabs", "&Invia tabs"},
        {"Action2", ""},
        {"Action3", ""},
        {"Action9", "Attiva"},
        {"OnExp1", "Attiva"},
        {"Action10", "Disattiva"},
        {"OffExp1", "Disattiva"},
        {"Action11", "FILTRA PER..."},
        {"Action12", "CANCELLA FILTRO"},
        {"Action13", "Aggiorna Eventi"},
        {"Action14", "&Print.."},
        {"Action15", "P&rint Setup..."},
        {"Action16", "Attiva/Selezione"},
        {"Action19", "Mostra Eventi"},
        {"Action22", "Salva eventi in csv file"},
        // UTENTI
        {"GroupBox14", "UTENTI"},
        {"GroupBox66", "CODICE TECNICO"},
        {"GroupBox67", "CODICE RESET CHIAMATE"},
        // INGRESSI
        {"GroupBox5", "INGRESSI"},
        // USCITE
        {"GroupBox24", "USCITE"},
        {"GroupBox61", "UTENTI ASSOCIAZIONI"},
        {"GroupBox10", "INGRESSI ASSOCCIATI"},
        // PERIFERICHE
        {"GroupBox4", "MENU PERIFERICHE"},
        {"GroupBox18", "ESPANSIONE INGRESSI"},
        {"GroupBox20", "ESPANSIONE USCITE"},
        {"GroupBox58", "ESPANSIONE RADIO"},
        {"GroupBox19", "TASTIERE"},
        {"GroupBox21", "PRESE REMOTE"},
        {"GroupBox63", "MODULO GSM"},
        {"GroupBox123", "MODULO LAN"},
        // TELEFONI
        {"GroupBox30", "TELEFONI"},
        {"GroupBox69", "TENTATIVI CHIAMATE"},
        {"GroupBox107", "TEMPO TENTATIVI CHIAMATE"},
        {"GroupBox109", "RIPETIZIONE MESSAGGIO"},
        {"GroupBox108", "ATTESA ALLA RISPOSTA"},
        // PARAMETRI VARI
        {"GroupBox13", "PARAMETRI VARI"},
        {"GroupBox32", "TAMPER"},
        {"GroupBox31", "SIRENA"},
        {"GroupBox34", "COMUNICATORE"},
        {"GroupBox50", "CICLI AUTOESCLUSIONE"},
        {"GroupBox37", "VIVAVOCE"},
        {"GroupBox33", "DATA/ORA"},
        {"GroupBox76", "TAMPER LINEA (AP)"},
        {"GroupBox51", "BLOCCO INSERIMENTO"},
        {"GroupBox9", "MANUTENZIONE"},
        {"GroupBox106", "VISUALIZZA ZONE"},
        {"GroupBox53", "VISUALIZZAZIONE STATO"},
        {"GroupBox78", "RADIO"},
        {"GroupBox11", "DISTURBO RADIO"},
        {"Label15", "TAMPER CENTRALE"},
        {"Label8", "ABILITA"},
        {"Label20", "TAMPER PERIFERICHE"},
        {"Label3", "PAUSA SIRENA(Sec.)"},
        {"Label4", "CICLI SIRENA"},
        {"Label7", "TEMPO SIRENA(Sec.)"},
        {"GroupBox126", "SIRENA IN TASTIERA"},
        {"GroupBox100", "TEST IN VITA (h)"},
        {"GroupBox99", "SQUILLI ALLA RISPOSTA"},
        {"GroupBox98", "RITARDO TRA EVENTI(Sec.)"},
        {"GroupBox86", "SQUILLO PASSANTE"},
        {"GroupBox94", "ACCETTA CHIAMATE"},
        {"GroupBox101", "TEMPO NO 230Va (min.)"},
        {"GroupBox68", "INSERIMENTO RAPIDO"},
        {"DBRadioGroup4", "TIPO DI APPRENDIMENTO RADIO"},
        {"GroupBox77", "SATURAZIONE RADIO"},
        {"CheckBox1", "Ora Corrente"},
        // PROGRAMMI
        {"GroupBox39", "PROGRAMMI"},
        {"GroupBox43", "PARZIALI"},
        {"GroupBox41", "ZONE ASSOCIATE"},
        {"GroupBox44", "INGRESSI"},
        // GRUPPI
        {"GroupBox40", "GRUPPI"},
        {"GroupBox54", "GRUPPI"},
        {"GroupBox60", "PARZIALI"},
        {"GroupBox38", "PARZIALI ASSOCIATI"},
        // WIRELESS
        {"GroupBox59", "WIRELESS"},
        // EVENTI DI SISTEMA
        {"GroupBox71", "EVENTI DI SISTEMA"},
        {"GroupBox72", "ASSEGNA EVENTI"},
        // ADEMCO
        {"GroupBox74", "PARAMETRI DI CHIAMATA"},
        {"GroupBox2", "TELEFONI"},
        {"GroupBox111", "MAX TENTATIVI"},
        {"GroupBox110", "ATTESA ALLA RISPOSTA"},
        {"GroupBox104", "AMPIEZZA DTMF SU GSM"},
        {"GroupBox113", "RIPRISTINO ZONA"},
        {"GroupBox114", "RITARDO RIPRISTINO"},
        {"GroupBox22", "(UTENTE)"},
        {"GroupBox16", "(ZONE)"},
        {"GroupBox25", "(EVENTI)"},
        // BLOCCO INSERIMENTO
        {"GroupBox91", "MANCANZA TENSIONE AC"},
        {"GroupBox92", "BATTERIA"},
        {"GroupBox93", "TAMPER"},
        {"GroupBox95", "TAMPER LINEA"},
        {"GroupBox96", "TAMPER PERIFERICA"},
        {"GroupBox97", "MANCANZA CAMPO GSM"},
        {"GroupBox55", "MANCANZA LINEA PSTN"},
        {"GroupBox119", "GUASTO INTERCONNESSIONE"},
        // PSTN
        {"GroupBox45", "Chiamate VOCE"},
        {"GroupBox36", "Tono di LIBERO"},
        {"GroupBox56", "Controllo LINEA"},
        {"GroupBox105", "Ampiezza DTMF su PSTN"},
        {"GroupBox46", "Chiamate ADEMCO"},
        {"GroupBox47", "Tono di Ring"},
        {"GroupBox52", "Pausa RingBack"},
        {"GroupBox80", "Salto segreteria (NUMERO DI SQUILLI)"},
        // TIMERS
        {"GroupBox82", "TIMERS"},
        {"GroupBox83", "GIORNI"},
        {"GroupBox90", "DATA DI ESCLUSIONE (GG/MM)"},
        // NETWORK SETUP
        {"GroupBox120", "IDENTIFICAZIONE"},
        {"GroupBox121", "LAN SETUP"},
        {"GroupBox122", "CLOUD"},
        {"GroupBox115", "NOTIFICHE"},
        {"Label1", "USER ID"},
        {"Label5", "PASSWORD"},
        {"Label6", "IP Address"},
        {"Label9", "Subnet Mask"},
        {"Label10", "Gateway"},
        {"Label11", "DNS1"},
        {"Label12", "DNS2"},
        {"Label13", "DOMAIN"},
        {"Label14", "URL1"},
        {"Label16", "URL2"},
        {"Label17", "URL3"},
        {"DBCheckBox14", "INSERIMENTI"},
        {"DBCheckBox15", "UTENTI"},
        {"DBCheckBox18", "ALLARMI"},
        // TEST: the status frame, whose group captions stand off their frames by two blanks.
        {"GroupBox_Battery", "  BATTERIA  "},
        {"GroupBox_Stato", "  STATO IMPIANTO  "},
        {"GroupBox_Inputs", "  INGRESSI  "},
        {"GroupBox_Outputs", "  USCITE  "},
        {"GroupBox_Gsm", "  GSM  "},
        {"Label_NomeOperatore_Label", "Operatore:"},
        {"Label_Credito_Label", "Credito:"},
        {"Label_gsm_signal", "GSM Signal:"},
        {"Label_TamperCentrale", "TAMPER CENTRALE"},
        {"Label_TamperLinea", "TAMPER LINEA"},
        {"Label_TamperPeriferica", "TAMPER PERIFERICA"},
        {"Label_Mancanza_AC", "MANCANZA 220Vac"},
    };
}

// dateSeparator reaches only the event grid DBGrid1, in its date and time title: with '/' that
// title reads "DATA/ORA", with '.' it reads "DATA.ORA".
QHash<QString, QMap<int, QString>> mainWindowColumnTitles(QChar dateSeparator)
{
    // The "N°" title that DBGrid43 and the timer grids put at column 0, which is why those grids
    // are placed from 0 while most start at 1.
    const QStringList numberThen = {"N°"};
    // Example: DBGrid15 gets "ETICHETTA" at 1, "FUNZIONI" at 2 and "REINCLUSIONE" at 12. DBGrid9
    // gets its six fixed titles at 1 to 6 and "ASSOCIAZIONE" at 7 to 11. DBGrid34's titles stop at
    // column 2; its columns 3 to 10 get widths instead, from buildMainWindowTexts.
    return {
        // UTENTI
        {"DBGrid6", columnsFrom(1, QStringList{"NOME UTENTE", "CODICE", "PRIVILEGI"} + partials() +
                                       numberedTexts(QStringLiteral("GRUPPO "), 1, 4))},
        // INGRESSI
        {"DBGrid15",
         columnsFrom(1, labelThen({"FUNZIONI", "TIPO", "ABILITA SIRENE", "TEMPO INGRESSO",
                                   "IMPULSI ALLARME", "BUZZER", "TEST", "BLOCCO ESCLUSIONE",
                                   "AUTO ESCLUSIONE", "POLARITà", "REINCLUSIONE"}))},
        {"DBGrid10", columnsFrom(1, labelThen(messages()))},
        {"DBGrid11", columnsFrom(1, labelThen(phones()))},
        {"DBGrid26", columnsFrom(1, labelThen(partials() + QStringList{"UTENTI ASSOCIATI"}))},
        {"DBGrid44", columnsFrom(1, labelThen({"Adattamento"}))},
        // EDITA VOCABOLI
        {"DBGrid43", columnsFrom(0, numberThen + label())},
        // USCITE
        {"DBGrid16", columnsFrom(1, labelThen(messages()))},
        {"DBGrid27",
         columnsFrom(1, labelThen({"FUNZIONI", "CONDIZIONE DI FUNZIONAMENTO", "DURATA IMPULSO",
                                   "RITARDO IMPULSO", "Polarità", "AUTO RESET"}))},
        {"DBGrid23", columnsFrom(1, {"UTENTI"})},
        {"DBGrid24", columnsFrom(1, {"UTENTI ASSOCIAZIONI"})},
        {"DBGrid19", columnsFrom(1, {"INGRESSI"})},
        {"DBGrid20", columnsFrom(1, {"INGRESSI ASSOCIATI"})},
        {"DBGrid29", columnsFrom(1, labelThen(phones()))},
        // PERIFERICHE
        {"DBGrid12", columnsFrom(1, labelAndEnable())},
        {"DBGrid13", columnsFrom(1, labelAndEnable())},
        {"DBGrid14", columnsFrom(1, labelAndEnable())},
        {"DBGrid18",
         columnsFrom(1, labelAndEnable() + QStringList{"SUONO TASTI", "SUONO TEMPO INGRESSO",
                                                       "SUONO TEMPO USCITA", "CHIME"})},
        {"DBGrid28",
         columnsFrom(0, QStringList{"PRESA"} + numberedTexts(QStringLiteral("LED "), 1, 4))},
        {"DBGrid17", columnsFrom(1, labelAndEnable() + QStringList{"SUONO TEMPO INGRESSO",
                                                                   "SUONO TEMPO USCITA", "CHIME"})},
        {"DBGrid42", columnsFrom(1, labelAndEnable())},
        {"DBGrid41", columnsFrom(1, labelAndEnable())},
        // TELEFONI
        {"DBGrid3", columnsFrom(1, labelThen({"NUMERI", "CONFERMA RISPOSTA", "ACCESSO DIRETTO MENU",
                                              "RESET CODA CHIAMATE", "TEL PROG."}))},
        // PROGRAMMI
        {"DBGrid4", columnsFrom(1, labelThen({"TEMPO DI USCITA (Sec.)", "MESSAGGIO"}))},
        {"DBGrid5", columnsFrom(1, label())},
        {"DBGrid7", columnsFrom(1, label())},
        // GRUPPI
        {"DBGrid25", columnsFrom(1, labelThen({"MESSAGGIO"}))},
        {"DBGrid22", columnsFrom(1, label())},
        {"DBGrid21", columnsFrom(1, label())},
        // WIRELESS: the five channel columns share one title.
        {"DBGrid9",
         columnsFrom(1, QStringList{"Esp. N°", "NOME", "TIPO", "BATT.", "SEGNALE", "SUPERVISIONE"} +
                            QStringList(5, QStringLiteral("ASSOCIAZIONE")))},
        // EVENTI DI SISTEMA
        {"DBGrid32", columnsFrom(1, QStringList{"EVENTO"} + phones())},
        // ADEMCO
        {"DBGrid30", columnsFrom(1, labelThen({"NUMERO", "ID IMPIANTO", "ADEMCO(4+2)"}))},
        {"DBGrid31", columnsFrom(1, QStringList{"EVENTI", "CODICE IDC"} + phones())},
        {"DBGrid39", columnsFrom(1, {"UTENTE", "INSERIMENTO", "DISINSERIMENTO"})},
        {"DBGrid2", columnsFrom(1, {"ZONA", "ALLARME", "RIPRISTINO", "ESCLUSIONE"})},
        {"DBGrid40", columnsFrom(1, {"EVENTO", "CODICE"})},
        // EVENTI
        {"DBGrid1",
         columnsFrom(0, {" ", "N°", "TIPOLOGIA EVENTO", "DESCRIZIONE EVENTO", "OGGETTO",
                         QStringLiteral("DATA") + dateSeparator + QStringLiteral("ORA"), "LETTO"})},
        // TIMERS
        {"DBGrid33", columnsFrom(0, numberThen + QStringList{"GIORNO"})},
        {"DBGrid34", columnsFrom(0, numberThen + QStringList{"TIMER", "ORA"})},
        {"DBGrid36", columnsFrom(0, numberThen + QStringList{"UTENTE", "AZIONE"})},
        {"DBGrid37", columnsFrom(0, numberThen + QStringList{"PARZIALI", "AZIONE"})},
        {"DBGrid38", columnsFrom(0, numberThen + QStringList{"USCITE", "AZIONE"})},
        {"DBGrid35", columnsFrom(0, numberThen + QStringList{"Esclusione", "INIZIO DATA(GG/MM)",
                                                             "FINE DATA(GG/MM)"})},
    };
}

// Items for the editors' drop-down lists, all drawn from lookupLists or the shared text functions
// rather than written here. Calling this therefore builds the lookup lists on first use, even
// though InitLanguage builds them earlier.
QHash<QString, QStringList> mainWindowEditorItems()
{
    // One list may feed several editors: CommPriorityNames serves DBComboBox4 and DBComboBox8, and
    // OutputTimerActions serves DBComboBox60 and DBComboBox61. DBRadioGroup4 gets its items here
    // and its caption from the control captions.
    return {
        {"DBComboBox14", UserPrivilegeTexts()},
        {"DBComboBox32", lookupLists().InputFunctionTexts},
        {"DBComboBox4", CommPriorityNames()},
        {"DBComboBox8", CommPriorityNames()},
        {"DBComboBox2", CallTypeNames()},
        {"DBComboBox38", CallTypeNames()},
        {"DBComboBox13", UserTimerActions()},
        {"DBComboBox60", OutputTimerActions()},
        {"DBComboBox61", OutputTimerActions()},
        {"DBComboBox18", LineTamperTypes()},
        {"ComboBox1", EventLogDescriptions()},
        // Stored in `_TipoApprendimento` as "0" and "1".
        {"DBRadioGroup4", {"QUALSIASI SEGNALE", "SOLO TASTO LEARN"}},
    };
}

} // namespace kvr
