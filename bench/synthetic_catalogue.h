#pragma once

#include <QString>

namespace kvr::bench {

// Writes into `folder` a catalogue of `installations` installations, each with about 5,100
// nested rows spread over the tables the way the largest panel model fills them.
void writeSyntheticCatalogue(const QString& folder, int installations);

} // namespace kvr::bench
