#pragma once

#include <QString>

namespace kvr::bench {

// Writes into `folder` a catalogue of `installations` installations, the first
// `installationsWithRows` of them (all by default) with about 5,100 nested rows spread over the
// tables the way the largest panel model fills them.
void writeSyntheticCatalogue(const QString& folder, int installations,
                             int installationsWithRows = -1);

} // namespace kvr::bench
