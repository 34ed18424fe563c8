/*
 * Builds a whole new installation. It appends and posts the installation row with the given codes
 * and model, loads that model's limits, then calls the default-row appenders in a fixed order,
 * because later ones read rows made by earlier ones. Near the end the installation row is edited
 * again for the network settings, and the listed tables are moved to their first rows last.
 */
#include "new_installation.h"

#include "datamodule/data_module.h"
#include "default_codes.h"
#include "default_rows.h"
#include "panel/panel_models.h"
#include "row_writer.h"
#include "texts/ring_pause_texts.h"
#include "texts/shared_texts.h"

namespace kvr {

namespace {

// An index into RingPauseTexts, not a duration in itself.
constexpr int kDefaultRingPause = 45; // 4,5 s

// The PSTN settings a new installation starts with; the network step sets some of them again.
void setPstnChoices(RowWriter& installation)
{
    installation.set(u"_PSTN_Notify", true)
        .set(u"_PSTN_LineControl", true)
        .set(u"_PSTN_DialtoneControl", true)
        .set(u"_PSTN_VoicePriority", CommPriorityNames().at(0))
        .set(u"_PSTN_ContactIdPriority", CommPriorityNames().at(0));
}

void appendInstallation(TDM& dm, int modelIndex, const DefaultCodes& codes)
{
    // Numbered after the installations already present, so the first one gets 1.
    const int number = dm.CDSet_Kelvaro.recordCount() + 1;
    RowWriter installation = RowWriter::appendTo(dm.CDSet_Kelvaro);
    installation.set(u"_ID", number)
        .set(u"_NomeCliente", QStringLiteral("Unamed"))
        .set(u"_PswTeleGestione", codes.remoteManagement)
        .set(u"_PswInstallatore", codes.installer)
        .set(u"_PswReset", codes.reset)
        .set(u"_TipoCentrale", PanelModelNames().at(modelIndex))
        .set(u"_IDCentrale", PanelModelCodes().at(modelIndex));
    setPstnChoices(installation);
    installation.set(u"_PSTN_CtrlRingB", true)
        .set(u"_PSTN_PauseRingB", RingPauseTexts().at(kDefaultRingPause))
        .set(u"_PSTN_SkypSegretery", 0)
        .set(u"_Timer_TempoPreavviso", 0)
        .post();
}

void setNetworkDefaults(TDM& dm)
{
    // Edits whichever installation row is current, which is expected to be the one appended at the
    // start.
    RowWriter installation = RowWriter::editCurrent(dm.CDSet_Kelvaro);
    installation.set(u"_NET_Notify_Ins", false)
        .set(u"_Net_Notify_Utenti", false)
        .set(u"_Net_Notify_Allarmi", true)
        .set(u"_Net_DHCP", true)
        .set(u"_Net_LocalIPAddress", QStringLiteral("192.168.1.10"))
        .set(u"_Net_LocalSubAddress", QStringLiteral("255.255.255.0"))
        .set(u"_Net_LocalGwAddress", QStringLiteral("192.168.1.1"))
        .set(u"_Net_DNS1", QStringLiteral("192.168.1.1"))
        .set(u"_Net_DNS2", QStringLiteral("8.8.8.8"))
        .set(u"_Net_CloudName", QStringLiteral("cloud.vostreltanduro.com:443"))
        .set(u"_Net_URL1", QStringLiteral("ws/central?centralID="))
        .set(u"_Net_URL2", QStringLiteral("none"));
    setPstnChoices(installation);
    installation.post();
}

// The pages open on their first rows.
void showFirstRows(TDM& dm)
{
    Table* const tables[] = {
        &dm.CDSet_Ingressi,         &dm.CDSet_Uscite,    &dm.CDSet_Utenti,   &dm.CDSet_Phone,
        &dm.CDSet_ExpIngressi,      &dm.CDSet_ExpUscite, &dm.CDSet_Tastiere, &dm.CDSet_Prese,
        &dm.CDSet_Parziali,         &dm.CDSet_Zone,      &dm.CDSet_Group,    &dm.CDSet_ContactID,
        &dm.CDSet_ContactID_Eventi, &dm.CDSet_Time_Day,
    };
    for (Table* table : tables)
        table->first();
}

} // namespace

void createNewInstallation(TDM& dm, int modelIndex, const DefaultCodes& codes)
{
    appendInstallation(dm, modelIndex, codes);
    // Loaded after the installation row is posted and before every appender, since each appender
    // sizes its loops from these limits.
    dm.SetPanelLimits(PanelModelCodes().at(modelIndex));

    using namespace defaults;
    appendInputs(dm);
    appendAdaptations(dm);
    appendOutputs(dm);
    appendUsers(dm, codes.masterUser);
    appendPhones(dm);
    appendExpansions(dm);
    appendKeypads(dm);
    appendKeySockets(dm);
    // Partials must follow the inputs, because their zone rows copy input names; groups follow
    // partials for the same reason.
    appendPartials(dm);
    appendPrograms(dm);
    appendGroups(dm);
    appendParameters(dm);
    appendTimerPlaceholders(dm);
    appendRadioDevices(dm);
    appendRadioZonePlaceholder(dm);
    appendContactIdReceivers(dm);
    // Must follow the inputs, since each input's name and first four message words name one event
    // row.
    appendContactIdEvents(dm);
    // Must follow the users, partials and outputs, whose numbers and names are copied under each
    // timer.
    appendSchedule(dm);
    appendExclusionPeriods(dm);
    appendSystemEvents(dm);

    setNetworkDefaults(dm);
    appendEventCodes(dm);
    appendVocabulary(dm);
    showFirstRows(dm);
}

} // namespace kvr
