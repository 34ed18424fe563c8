/*
 * Appends the single parameters row, the timer placeholders, the Contact ID receivers and events,
 * the system events, the event codes and the vocabulary. Fixed rows take their names and codes
 * from shared text lists by position, so each list must hold at least as many entries as its panel
 * limit. The Contact ID events read the input rows, so the inputs must already exist.
 */
#include "datamodule/data_module.h"
#include "default_rows.h"
#include "row_writer.h"
#include "texts/shared_texts.h"

namespace kvr::defaults {

void appendParameters(TDM& dm)
{
    // This row stays pending while the installation row is edited and posted, and is itself posted
    // last.
    RowWriter parameters = RowWriter::appendTo(dm.CDSet_ParVari);
    parameters.set(u"_ID", 1)
        .set(u"_NumTentativiChiamate", 3)
        .set(u"_TempoTentativiChiamate", 15)
        .set(u"_RipetizioneMessaggio", 2)
        .set(u"_AttesaRisposta", 50)
        .set(u"_TampeCentrale", true)
        .set(u"_TamperPeriferiche", true)
        .set(u"_TamperLinea", true)
        .set(u"_TipoTamperLinea", LineTamperTypes().at(0))
        .set(u"_VivaVoce", true)
        .set(u"_EN50131", false)
        .set(u"_InserimentoRapido", false)
        .set(u"_IDC_RipristinoZone", false)
        .set(u"_BLKPSTN", false)
        .set(u"_BLKNO220", false)
        .set(u"_BLKbatteria", false)
        .set(u"_BLKGSM", false)
        .set(u"_BLKTamper", false)
        .set(u"_BLKTamperLinea", false)
        .set(u"_BLKTamperPeriferica", false)
        .set(u"_BLKGuastoInterconnessione", false)
        .set(u"_SirenaInTastiera", true)
        .set(u"_VisualizzaStatoImp", true)
        .set(u"_VisualizzaZone", true)
        .set(u"_Manutenzione", false)
        .set(u"_CicliAutoesc", 5)
        .set(u"_PausaSirena", 15)
        .set(u"_CicliSirena", 0)
        .set(u"_TempoSirena", 45)
        .set(u"_TestInVita", 0)
        .set(u"_SquilliRisposta", 3)
        .set(u"_DelayEventi", 5)
        .set(u"_SquilloPassante", false)
        .set(u"_AccettaChiamate", true)
        .set(u"_TimeNo220", 0)
        .set(u"_TipoApprendimento", 1)
        .set(u"_SaturazioneRadio", false)
        .set(u"_DisturboRadio", false)
        .set(u"_IDC_Attesa_Risposta", 15)
        .set(u"_IDC_NumTentativi", 3)
        .set(u"_IDC_AmpImpulso", 40)
        .set(u"_IDC_RitardoRipristino", false)
        .set(u"_Spare2", 0);
    // The DTMF amplitude is edited with the other dialling parameters though the installation
    // holds it.
    RowWriter::editCurrent(dm.CDSet_Kelvaro).set(u"_PSTN_AmpDTMF", 50).post();
    parameters.post();
}

void appendTimerPlaceholders(TDM& dm)
{
    // Each placeholder row has only its number set.
    RowWriter::appendTo(dm.CDSet_Timer).set(u"_ID", 1).post();
    RowWriter::appendTo(dm.CDSet_TimerProg).set(u"_ID", 1).post();
}

void appendContactIdReceivers(TDM& dm)
{
    appendNamedRows(dm.CDSet_ContactID, dm.panelLimits().MaxContactIdPhones,
                    QStringLiteral("TEL N°"));
}

void appendContactIdEvents(TDM& dm)
{
    // System event rows take IDs 1..systemRows, and the input rows continue from systemRows + 1.
    const int systemRows = dm.panelLimits().MaxContactIdSystemEvents;
    for (int n = 1; n <= systemRows; ++n) {
        // The name and the code are taken as a pair from position n - 1 of the two lists, and the
        // code is stored as its decimal text.
        RowWriter::appendTo(dm.CDSet_ContactID_Eventi)
            .set(u"_ID", n)
            .set(u"_Nome", ContactIdEventNames().at(n - 1))
            .set(u"_CodiceIDC", QString::number(ContactIdEventCodes().at(n - 1)))
            .post();
    }
    const Table& inputs = dm.CDSet_Ingressi;
    // Worked case: input k gets ID systemRows + k. For an input named N with message words a, b, c
    // and d, the event is named "N (a,b,c,d)" with code 130.
    for (int k = 1; k <= dm.panelLimits().MaxInputs; ++k) {
        const auto inputText = [&inputs, k](QStringView field) {
            // Reads input k by position k - 1, without moving the input table's current row.
            return valueAt(inputs, k - 1, field).toString();
        };
        const QStringList words = {inputText(u"_Msg1"), inputText(u"_Msg2"), inputText(u"_Msg3"),
                                   inputText(u"_Msg4")};
        const QString name = inputText(u"_Nome") + QStringLiteral(" (") + words.join(u',') + u')';
        RowWriter::appendTo(dm.CDSet_ContactID_Eventi)
            .set(u"_ID", systemRows + k)
            .set(u"_Nome", name)
            .set(u"_CodiceIDC", QStringLiteral("130"))
            .post();
    }
}

void appendSystemEvents(TDM& dm)
{
    for (int n = 1; n <= dm.panelLimits().MaxSystemEvents; ++n) {
        // Names come by position from SystemEventNames23, and the phone slots _Tel1.._Tel8 all
        // start on the first call type.
        RowWriter::appendTo(dm.CDSet_Eventi_Sistema)
            .set(u"_ID", n)
            .set(u"_Nome", SystemEventNames23().at(n - 1))
            .setEach(u"_Tel", 1, 8, CallTypeNames().at(0))
            .post();
    }
}

void appendEventCodes(TDM& dm)
{
    // Names come by position from FptEventNames, and every code starts as "00".
    for (int n = 1; n <= dm.panelLimits().MaxFptCodes; ++n) {
        RowWriter::appendTo(dm.CDSet_FPT)
            .set(u"_ID", n)
            .set(u"_Nome", FptEventNames().at(n - 1))
            .set(u"_Code", QStringLiteral("00"))
            .post();
    }
}

void appendVocabulary(TDM& dm)
{
    // Unlike the other tables, IDs start at 0 and the row count comes from the word list rather
    // than from the panel limits.
    const QStringList& words = VocabularyWords();
    // The word number goes first: the vocabulary rule rewrites the message slots that refer to
    // the number the row holds when its word is set.
    for (int n = 0; n < words.size(); ++n) {
        RowWriter::appendTo(dm.CDSet_Messaggi)
            .set(u"_ID", n)
            .set(u"_Messaggio", words.at(n))
            .post();
    }
}

} // namespace kvr::defaults
