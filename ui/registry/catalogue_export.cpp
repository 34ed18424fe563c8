#include "catalogue_export.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvr {

namespace {

const QString CatalogueExtension = QStringLiteral(".cds");
constexpr qint64 ChunkSize = 64 * 1024;

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString exportFileName(const QString& chosen)
{
    return chosen.endsWith(CatalogueExtension, Qt::CaseSensitive) ? chosen
                                                                  : chosen + CatalogueExtension;
}

bool CopyDBFile(const QString& source, const QString& dest, QString& failure)
{
    // Replacing the open catalogue with a copy of itself would leave the program saving into a
    // file that no longer has a name.
    if (sameFile(source, dest))
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        failure = in.errorString();
        return false;
    }
    // Written beside the target and renamed over it once whole, so a copy that fails part-way
    // leaves an earlier export intact.
    QSaveFile out(dest);
    if (!out.open(QIODevice::WriteOnly)) {
        failure = out.errorString();
        return false;
    }
    for (QByteArray chunk = in.read(ChunkSize); !chunk.isEmpty(); chunk = in.read(ChunkSize)) {
        if (out.write(chunk) != chunk.size()) {
            failure = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        failure = in.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        failure = out.errorString();
        return false;
    }
    return true;
}

} // namespace kvr
