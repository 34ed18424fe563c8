#include "catalogue_read_ahead.h"

#include "catalogue/catalogue_error.h"

#include <QFileInfo>

namespace kvr {

CatalogueReadAhead::CatalogueReadAhead(const QString& cataloguePath, const Schema& schema)
    : path_(cataloguePath), schema_(schema), thread_([this] { read(); })
{}

CatalogueReadAhead::~CatalogueReadAhead()
{
    if (thread_.joinable())
        thread_.join();
}

void CatalogueReadAhead::read()
{
    try {
        auto lock = std::make_unique<CatalogueLock>(path_);
        if (!lock->tryLock())
            return;
        result_.lock = std::move(lock);
        // A first start creates the catalogue only once the user has logged in.
        if (!QFileInfo::exists(path_))
            return;
        CatalogueFile file(schema_);
        file.open(path_);
        result_.installations = file.readInstallations();
        result_.file.emplace(std::move(file));
    } catch (const CatalogueError&) {
        // Left to the start-up, which reads the file again and tells the user what is wrong.
    } catch (...) {
        failure_ = std::current_exception();
    }
}

CatalogueReadAhead::Result CatalogueReadAhead::take()
{
    if (thread_.joinable())
        thread_.join();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::move(result_);
}

} // namespace kvr
