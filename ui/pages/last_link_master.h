#pragma once

#include <QString>
#include <QStringView>

namespace kvr {

// `LastLinkMasterId`: the master row whose link rows were last selected, a partial on the
// programs page or a group on the groups page. The two pages share it, so a master is known by
// its table as well as by its `_ID`: partial 2 and group 2 are different masters, and a selection
// made for one never passes for a selection of the other.
class LastLinkMaster
{
public:
    // True when the row is not the master stored.
    bool differsFrom(QStringView table, int id) const { return table != table_ || id != id_; }
    void set(QStringView table, int id)
    {
        table_ = table.toString();
        id_ = id;
    }

private:
    QString table_;
    int id_ = 0;
};

} // namespace kvr
