#pragma once

#include <QString>

namespace kvr {

// A new, empty file of a name nobody else uses, in the folder of the path it is meant for. A
// catalogue is written there whole before it takes its place, so that two writers at the same
// time never share a file, and it never takes the place of a file that is already there. Removed,
// with any journal SQLite left beside it, unless it was placed.
class NewFileBeside
{
public:
    // Throws CatalogueError naming the target when no file can be made in its folder.
    explicit NewFileBeside(const QString& target);
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    const QString& path() const { return path_; }

    // Moves the file to the target unless something is there already; then returns false and
    // leaves both as they are.
    bool placeAtTarget();
    // Moves the file to the target or, when something else has taken it, to the first free name
    // beside it ("name (2).ext", "name (3).ext", ...). Returns where it went.
    QString placeAtTargetOrBeside();

private:
    bool placeAt(const QString& destination);

    QString target_;
    QString path_;
    bool placed_ = false;
};

} // namespace kvr
