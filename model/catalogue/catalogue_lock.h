#pragma once

#include <QString>

namespace kvr {

// Keeps every other process off one catalogue for as long as the object holds it: a second copy
// of the program would save over the first one's changes. The hold is an operating-system lock
// on a file beside the catalogue, which ends with the process however the process ends. The
// file itself stays: removing it could let two processes lock two files of the same name.
class CatalogueLock
{
public:
    explicit CatalogueLock(const QString& cataloguePath);
    ~CatalogueLock();
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    // False only when another process holds the catalogue. In a folder where no lock file can be
    // made the catalogue cannot be written either, which its creation or save reports.
    bool tryLock();

private:
    QString path_;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
};

} // namespace kvr
