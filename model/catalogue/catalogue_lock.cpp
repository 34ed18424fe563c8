#include "catalogue_lock.h"

#include <QLockFile>

namespace kvr {

CatalogueLock::CatalogueLock(const QString& cataloguePath)
    : file_(std::make_unique<QLockFile>(cataloguePath + QStringLiteral(".lock")))
{
    // However long a copy of the program runs, its lock stays valid while its process lives.
    file_->setStaleLockTime(0);
}

CatalogueLock::~CatalogueLock() = default;

bool CatalogueLock::tryLock()
{
    return file_->tryLock() || file_->error() != QLockFile::LockFailedError;
}

} // namespace kvr
