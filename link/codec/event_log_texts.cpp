/*
 * Builds the Italian display texts for event-log rows: event descriptions from a shared list,
 * category and read-state names, and the end-of-log marker.
 */
#include "event_log_texts.h"

#include "texts/shared_texts.h"

namespace kvr {

QString endOfEventsText()
{
    return QStringLiteral("----------- FINE EVENTI ----------");
}

QString eventDescription(int eventId)
{
    const QStringList& descriptions = EventLogDescriptions();
    // Id 0, a negative id, an id past the end of the list, or an id whose entry is empty gets the
    // numbered fallback. For example, id 120 reads "EVENTO SCONOSCIUTO (120)".
    if (eventId > 0 && eventId < descriptions.size() && !descriptions.at(eventId).isEmpty())
        return descriptions.at(eventId);
    return QStringLiteral("EVENTO SCONOSCIUTO (%1)").arg(eventId);
}

QString categoryText(int category)
{
    switch (category) {
    case 0:
        return endOfEventsText();
    case 1:
        return QStringLiteral("INSERIMENTO / DISINSERIMENTO");
    case 2:
        return QStringLiteral("ALLARMI");
    case 3:
        return QStringLiteral("ANOMALIE");
    case 4:
        return QStringLiteral("IDENTIFICAZIONE");
    default:
        return QStringLiteral("CATEGORIA SCONOSCIUTA");
    }
}

QString readingText(bool notRead)
{
    return notRead ? QStringLiteral("NON LETTO") : QStringLiteral("---");
}

} // namespace kvr
