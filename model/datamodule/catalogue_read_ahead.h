#pragma once

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_lock.h"
#include "dataset/record.h"

#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace kvr {

class Schema;

// The catalogue read while the program starts. The splash and the login leave the user seconds
// in which the installations can be read on a thread of their own, so that the registry stands
// as soon as the password is accepted instead of after a read that grows with the catalogue.
//
// The read takes the catalogue's lock first, so no other copy of the program can change the
// file between this read and the user's work on it.
class CatalogueReadAhead
{
public:
    struct Result
    {
        std::unique_ptr<CatalogueLock> lock; // held; none when another copy holds the catalogue
        std::optional<CatalogueFile> file;   // open when the catalogue was read
        RecordList installations;            // as CatalogueFile::readInstallations gives them
    };

    // Starts at once. The schema must outlive the object.
    CatalogueReadAhead(const QString& cataloguePath, const Schema& schema);
    ~CatalogueReadAhead(); // waits for the read
    CatalogueReadAhead(const CatalogueReadAhead&) = delete;
    CatalogueReadAhead& operator=(const CatalogueReadAhead&) = delete;

    const QString& path() const { return path_; }

    // Waits for the read and hands over what it got, once. A catalogue that is missing or could
    // not be read comes without a file: the start-up then makes or reads it as it would have
    // and reports what it finds. A failure of another kind is thrown here.
    Result take();

private:
    void read();

    const QString path_;
    const Schema& schema_;
    Result result_;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace kvr
