/*
 * Appends the default input, adaptation, output, user and phone rows of a new installation,
 * numbered from 1 up to the panel limits loaded in the data module. Each row is filled field by
 * field through a RowWriter, so the field rules run, and it is posted before the next row is
 * appended. Every input links to the name of user 1, and appendUsers later gives that user the
 * same name along with the master code and rights.
 */
#include "datamodule/data_module.h"
#include "default_rows.h"
#include "row_writer.h"
#include "texts/locale_separators.h"
#include "texts/lookup_lists.h"
#include "texts/shared_texts.h"

namespace kvr::defaults {

namespace {

// The panel type whose master user gets all eight partials; every other type gives the master
// four.
constexpr int kModelWithEightPartials = 12;

// Used both for the user rows and for the linked user of each input, so the two names match.
QString userName(int n)
{
    return numberedText(QStringLiteral("UTENTE Nr"), n);
}

} // namespace

void appendInputs(TDM& dm)
{
    const LookupLists& lists = lookupLists();
    // The bound comes from the limits that SetPanelLimits loads, so those limits must be loaded
    // before this runs.
    for (int n = 1; n <= dm.panelLimits().MaxInputs; ++n) {
        appendMessageRow(dm.CDSet_Ingressi, n, QStringLiteral("ZONA "), 4)
            .set(u"_TipoNc", lists.ContactTexts.at(1))
            .set(u"_FuncIngresso", lists.InputFunctionTexts.at(0))
            .set(u"_TipoIngresso", lists.BalanceTexts16.at(0))
            .setEach(u"_TipoChiamataTel", 1, 8, CallTypeNames().at(0))
            .set(u"_TimeInIngresso", 30)
            .set(u"_AttSirIngresso", lists.SirenTexts.at(2))
            .set(u"_ImpulsiIngresso", 1)
            .set(u"_InadZona", 0)
            .set(u"_Test", false)
            .set(u"_BuzzTast", false)
            .set(u"_AutoEx", false)
            .set(u"_EnablePzX", false)
            .setEach(u"_Pz", 1, 8, false)
            // The linked-user rule takes the number of the current user, and the users come
            // later: the number goes in after the name.
            .set(u"_LinkUser", userName(1))
            .set(u"_LinkUserID", 1)
            .set(u"_FPT_AllZona", QStringLiteral("00"))
            .set(u"_FPT_RipAllZona", QStringLiteral("00"))
            .set(u"_FPT_CodEscZona", QStringLiteral("00"))
            .post();
    }
}

void appendAdaptations(TDM& dm)
{
    for (int n = 1; n <= dm.panelLimits().MaxAdaptations; ++n) {
        RowWriter::appendTo(dm.CDSet_Adattamento)
            .set(u"_ID", n)
            .set(u"_Nome", numberedText(QStringLiteral("ZONA "), n))
            .set(u"_Adattamento", 0)
            .post();
    }
}

void appendOutputs(TDM& dm)
{
    const LookupLists& lists = lookupLists();
    // One zero time text, built with the locale's time separator, fills both the pulse duration
    // and the pulse delay.
    const QString noPulse = zeroTimeText(3, GetTimeSeparator());
    for (int n = 1; n <= dm.panelLimits().MaxOutputs; ++n) {
        appendMessageRow(dm.CDSet_Uscite, n, QStringLiteral("USCITA "), 4)
            .set(u"_FunzioneUscita", lists.OutputFunctionTexts1.at(0))
            .set(u"_CondFunzionamento", lists.OutputConditionTexts1.at(0))
            .set(u"_AutoReset", false)
            .set(u"_Polarita", lists.PolarityTexts.at(0))
            .set(u"_PulseDuration", noPulse)
            .set(u"_PulseDelay", noPulse)
            .setEach(u"_AssociaTel", 1, 8, false)
            .post();
    }
}

void appendUsers(TDM& dm, const QString& masterCode)
{
    const QStringList& privileges = UserPrivilegeTexts();
    // The privilege texts are picked by position: index 3 for the master, index 0 for a user not
    // configured.
    const QString& master = privileges.at(3);
    const QString& notConfigured = privileges.at(0);
    // Worked case: on the eight-partial model the master gets _Pz1.._Pz8 true, and the second
    // setEach runs from 9 to 8, so it sets nothing. On any other model _Pz1.._Pz4 are true and
    // _Pz5.._Pz8 false.
    const int partialsOfMaster = dm.GetPanelType() == kModelWithEightPartials ? 8 : 4;
    for (int n = 1; n <= dm.panelLimits().MaxUsers; ++n) {
        RowWriter user = RowWriter::appendTo(dm.CDSet_Utenti);
        user.set(u"_ID", n)
            .set(u"_Nome", userName(n))
            .set(u"_FPT_Ins", QStringLiteral("00"))
            .set(u"_FPT_Dis", QStringLiteral("00"));
        if (n == 1) {
            user.set(u"_Codice", masterCode)
                .set(u"_TipolUtenti", master)
                .setEach(u"_Pz", 1, partialsOfMaster, true)
                .setEach(u"_Pz", partialsOfMaster + 1, 8, false)
                .setEach(u"_Grp", 1, 4, true);
        } else {
            // The other users get a placeholder code and the not-configured privilege; no partial
            // or group flag is set for them here.
            user.set(u"_Codice", QStringLiteral("------")).set(u"_TipolUtenti", notConfigured);
        }
        user.post();
    }
}

void appendPhones(TDM& dm)
{
    for (int n = 1; n <= dm.panelLimits().MaxPhones; ++n) {
        RowWriter::appendTo(dm.CDSet_Phone)
            .set(u"_ID", n)
            .set(u"_Nome", numberedText(QStringLiteral("TELEFONI "), n))
            .setEach(u"_Ev", 1, 8, CallTypeNames().at(0))
            .post();
    }
}

} // namespace kvr::defaults
