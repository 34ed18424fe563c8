#include "new_file_beside.h"

#include "catalogue_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kvr {

namespace {

const QString journalSuffix = QStringLiteral("-journal");
constexpr int maxNamesBeside = 999;
constexpr int attemptsAtAFreshName = 16; // a clash of two random 64-bit names is most unlikely

QString errorText(const QString& what, int systemError)
{
    return what + QStringLiteral(": ") + qt_error_string(systemError);
}

// Moves `from` to `to` in one step that fails, instead of replacing, when `to` exists.
bool moveUnlessTaken(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    const auto source = QDir::toNativeSeparators(from).toStdWString();
    const auto target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw CatalogueError(to, errorText(QStringLiteral("cannot move the new file into place"),
                                       static_cast<int>(error)));
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL) // a file system that cannot be asked not to replace
#endif
    {
        // A hard link is never made over an existing name either.
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return true;
        }
    }
    if (errno == EEXIST)
        return false;
    throw CatalogueError(to, errorText(QStringLiteral("cannot move the new file into place"), errno));
#endif
}

QString nameBeside(const QString& target, int number)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    QString name = info.completeBaseName() + QStringLiteral(" (%1)").arg(number);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return info.dir().filePath(name);
}

} // namespace

NewFileBeside::NewFileBeside(const QString& target) : target_(target)
{
    QString failure;
    for (int attempt = 0; attempt < attemptsAtAFreshName; ++attempt) {
        QFile file(target + QStringLiteral(".new-") +
                   QString::number(QRandomGenerator::global()->generate64(), 16));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            path_ = file.fileName();
            return;
        }
        failure = file.errorString();
        if (!file.exists())
            break;
    }
    throw CatalogueError(target, QStringLiteral("cannot make a new file beside it: ") + failure);
}

NewFileBeside::~NewFileBeside()
{
    if (placed_)
        return;
    QFile::remove(path_);
    QFile::remove(path_ + journalSuffix);
}

bool NewFileBeside::placeAtTarget()
{
    return placeAt(target_);
}

QString NewFileBeside::placeAtTargetOrBeside()
{
    if (placeAt(target_))
        return target_;
    for (int number = 2; number <= maxNamesBeside; ++number) {
        const QString name = nameBeside(target_, number);
        if (placeAt(name))
            return name;
    }
    throw CatalogueError(target_, QStringLiteral("no free name beside the file"));
}

bool NewFileBeside::placeAt(const QString& destination)
{
    // A journal beside a name that holds no file was left by a save, cut short, of a file since
    // removed; SQLite would play it back into the new file.
    if (!QFileInfo::exists(destination))
        QFile::remove(destination + journalSuffix);
    placed_ = moveUnlessTaken(path_, destination);
    return placed_;
}

} // namespace kvr
