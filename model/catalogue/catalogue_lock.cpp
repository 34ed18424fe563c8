/*
 * Takes an exclusive, non-blocking operating-system lock on the file named after the catalogue
 * plus ".lock", and keeps the open handle or descriptor in the object; closing it in the
 * destructor is what gives the lock up. Each platform branch opens or creates the file, tries the
 * lock once, and keeps the file only on success.
 */
#include "catalogue_lock.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kvr {

CatalogueLock::CatalogueLock(const QString& cataloguePath)
    : path_(cataloguePath + QStringLiteral(".lock"))
{}

#ifdef Q_OS_WIN

CatalogueLock::~CatalogueLock()
{
    if (handle_)
        CloseHandle(handle_);
}

bool CatalogueLock::tryLock()
{
    const std::wstring name = QDir::toNativeSeparators(path_).toStdWString();
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true;
    OVERLAPPED whole = {};
    // Locks one byte at offset zero; without LOCKFILE_FAIL_IMMEDIATELY the call would wait for the
    // holder instead of returning.
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        handle_ = file;
        return true;
    }
    // Only a lock violation means another holder; on any other failure the handle is closed,
    // nothing is held, and the answer is true, as when the file cannot be opened.
    const bool heldElsewhere = GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
    return !heldElsewhere;
}

#else

CatalogueLock::~CatalogueLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool CatalogueLock::tryLock()
{
    const int file = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                            0666);
    if (file < 0)
        return true;
    // A lock of the open file itself: another open of the file, in this process or another,
    // cannot take it while this one is held.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = file;
        return true;
    }
    // Only EWOULDBLOCK means another holder; any other error closes the descriptor and reports
    // true, like an unopenable file.
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(file);
    return !heldElsewhere;
}

#endif

} // namespace kvr
