#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kvr {

// Keeps every other process off one catalogue for as long as the object holds it: a second copy
// of the program would save over the first one's changes. The lock file beside the catalogue
// names the process that holds it and carries an operating-system lock, so a lock whose process
// has ended, however it ended, is taken over.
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
    std::unique_ptr<QLockFile> file_;
};

} // namespace kvr
