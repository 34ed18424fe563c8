#pragma once

#include <QList>
#include <QStringList>

namespace kvr {

// The fixed Italian text tables the panel's vocabulary is made of, indexed from 0.

const QStringList& RadioDeviceTypeNames(); // 10: the name of each wireless device type 0..9
const QStringList& SystemEventNames16();   // 16
const QStringList& SystemEventNames23();   // 23, beginning with the 16 above
const QStringList& ContactIdEventNames();  // 28
const QList<int>& ContactIdEventCodes();   // 28, the Contact ID code of the same row
const QStringList& DayNames();             // 7, Sunday first
const QStringList& UserTimerActions();     // 3
const QStringList& OutputTimerActions();   // 3
const QStringList& UserPrivilegeTexts();   // 8: the privileges a user can hold
const QStringList& CallTypeNames();        // 4
const QStringList& LineTamperTypes();      // 2
const QStringList& CommPriorityNames();    // 4
const QStringList& FptEventNames();        // 15: the events that carry a 4+2 code
const QStringList& EventLogDescriptions(); // 109: event ids 0..108, id 0 empty
const QStringList& VocabularyWords();      // 187: word numbers 0..186
// The inputs of a wireless device of type 1 to 8; empty for any other type.
const QStringList& RadioInputNames(int deviceType);

} // namespace kvr
