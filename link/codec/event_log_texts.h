#pragma once

#include <QString>

namespace kvr {

// The texts of an event-log row.

// What the event, argument and category of an end record read.
QString endOfEventsText();
// The description of a known event id (1 to 109); an id without a description of its own is
// named by its number, never by another event's text.
QString eventDescription(int eventId);
QString categoryText(int category);
QString readingText(bool notRead);

} // namespace kvr
