#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace kvr {
class TDM;
}

namespace kvr::test {

// An installer's edit of what one configuration part carries, and the values that show it: a
// read of that part from a panel the edited installation was written to brings them back.
struct PartEdit
{
    int part;
    std::function<void(TDM&)> edit;
    std::function<QStringList(TDM&)> values;
};

// One edit for every part a panel takes back as it was sent, by part number; the radio devices'
// types, levels and supervision (38, 39, 41) are only read, and the event log (50) is never
// written.
const std::vector<PartEdit>& partEdits();

// The edits of the parts in `parts`, in the order of the list.
std::vector<PartEdit> editsOf(const std::vector<int>& parts);

} // namespace kvr::test
