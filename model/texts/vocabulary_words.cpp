/*
 * Assembles the panel's numbered word list. Word 0 is a dash, words 1 to 30 are empty slots, and
 * the recorded words follow from word 31 in their alphabetical order. Both lists are
 * function-local statics built on their first call, and VocabularyWords hands out a const
 * reference to the combined list, so a word's number is simply its index. Because the recorded
 * words come after the free slots, each of their numbers depends on kFreeWordCount and on the
 * word's place in recordedWords.
 */
#include "shared_texts.h"

namespace kvr {

namespace {

// This is the number of empty slots after word 0. The recorded words start at kFreeWordCount + 1,
// which is word 31, so changing this value renumbers every recorded word.
constexpr int kFreeWordCount = 30;

// The words the panel has recordings for, alphabetical.
const QStringList& recordedWords()
{
    // Position p in this list becomes word number p + 31. ACCECAMENTO at position 0 is word 31,
    // ACCENSIONE is word 32, and ZERO, the 156th and last entry, is word 186. Inserting or
    // removing a word anywhere shifts every later number by one, so the order is part of what each
    // number means. Keeping the list alphabetical decides where a new word goes and which numbers
    // move.
    static const QStringList words = {"ACCECAMENTO",   "ACCENSIONE",
                                      "ACCESA",        "ACCESO",
                                      "AGGRESSIONE",   "ALLAGAMENTO",
                                      "ALLARME",       "ALTA",
                                      "ANDRONE",       "ANGOLO",
                                      "APERTA",        "APERTO",
                                      "APERTURA",      "AREA",
                                      "ASCENSORE",     "ATTICO",
                                      "ATTIVA",        "ATTIVAZIONE",
                                      "ATTIVO",        "BAGNO",
                                      "BALCONE",       "BARRIERA",
                                      "BASCULANTE",    "BATTERIA",
                                      "BLOCCO",        "BOX",
                                      "CALDAIA",       "CAMERA",
                                      "CAMERETTA",     "CANCELLETTO",
                                      "CANCELLO",      "CANTINA",
                                      "CENTRALE",      "CENTRO",
                                      "CHIUSA",        "CHIUSO",
                                      "CINQUE",        "CONDIZIONATORE",
                                      "CONGELATORE",   "CONTATTO",
                                      "CORRIDOIO",     "CUCINA",
                                      "DAVANTI",       "DESTRA",
                                      "DIETRO",        "DISATTIVA",
                                      "DISATTIVO",     "DISINSERITA",
                                      "DUE",           "ENTRATA",
                                      "ESTERNO",       "FINESTRA",
                                      "FUMO",          "GARAGE",
                                      "GAS",           "GENERALE",
                                      "GIARDINO",      "GIORNO",
                                      "GRANDE",        "GRUPPO",
                                      "GUASTA",        "GUASTO",
                                      "ILLUMINAZIONE", "INCENDIO",
                                      "INERZIALE",     "INGRESSO",
                                      "INSERITA",      "INTERNO",
                                      "IRRIGAZIONE",   "LAVANDERIA",
                                      "LOCALE",        "LUCERNARIO",
                                      "MAGAZZINO",     "MAGNETICO",
                                      "MANOMISSIONE",  "MANSARDA",
                                      "MASCHERAMENTO", "MATRIMONIALE",
                                      "NEGOZIO",       "NOTTE",
                                      "NOTTURNO",      "NOVE",
                                      "OFFICINA",      "OK",
                                      "OTTO",          "PADRONALE",
                                      "PARZIALE",      "PARZIALE_1",
                                      "PARZIALE_2",    "PARZIALE_3",
                                      "PARZIALE_4",    "PARZIALE_5",
                                      "PARZIALE_6",    "PARZIALE_7",
                                      "PARZIALE_8",    "PAVIMENTO",
                                      "PERIMETRALE",   "PERSIANA",
                                      "PIANO",         "PICCOLA",
                                      "PICCOLO",       "PISCINA",
                                      "PORTA",         "PORTICO",
                                      "PORTONE",       "PRINCIPALE",
                                      "QUATTRO",       "RADIO",
                                      "RAPINA",        "RECEPTION",
                                      "RESET",         "RETE",
                                      "RETRO",         "RIPOSTIGLIO",
                                      "RISCALDAMENTO", "SALA",
                                      "SCALE",         "SECONDARIO",
                                      "SEGRETERIA",    "SEI",
                                      "SEMINTERRATO",  "SENSORE",
                                      "SETTE",         "SINISTRA",
                                      "SIRENA",        "SOFFITTA",
                                      "SOGGIORNO",     "SOPPALCO",
                                      "SOPRA",         "SOTTO",
                                      "SPEGIMENTO",    "SPENTA",
                                      "SPENTO",        "STANZA",
                                      "STUDIO",        "TAMPER",
                                      "TAPPARELLA",    "TASTIERA",
                                      "TAVERNA",       "TELECAMERA",
                                      "TEMPERATURA",   "TENDA",
                                      "TERRA",         "TERRAZZA",
                                      "TERRENO",       "TETTO",
                                      "TOTALE",        "TRE",
                                      "UFFICIO",       "UNO",
                                      "USCITA",        "VERANDA",
                                      "VETRATA",       "VETRINA",
                                      "VOLUMETRICO",   "ZERO"};
    return words;
}

} // namespace

// QStringList(kFreeWordCount, QString()) makes thirty empty strings. The + operator keeps the
// order of its operands, giving 1 + 30 + 156 = 187 entries, which numbers the words 0 to 186.
const QStringList& VocabularyWords()
{
    // Word 0 says nothing; words 1 to 30 are left empty for the installer's own words.
    static const QStringList words =
        QStringList{"-"} + QStringList(kFreeWordCount, QString()) + recordedWords();
    return words;
}

} // namespace kvr
