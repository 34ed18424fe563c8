#pragma once

#include <QString>

namespace kvr {

// The name the catalogue is exported under: ".cds" is added unless the chosen name already ends
// with it, letter case counting ("b.CDS" becomes "b.CDS.cds").
QString exportFileName(const QString& chosen);

// Copies `source` to `dest`, replacing a file already there. On failure returns false with the
// reason in `failure`, and `dest` is left as it was. Copying a file onto itself changes nothing.
bool CopyDBFile(const QString& source, const QString& dest, QString& failure);

} // namespace kvr
