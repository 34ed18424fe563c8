#pragma once

#include <QByteArray>

#include <map>

namespace kvr::test {

class PanelResponder;

// What a panel of one model holds before the road reads it: every part an installer's earlier
// work left there (one non-default value in each, as an installation of that model sends it),
// the radio devices it has learnt, and a short event log.
struct PanelSeed
{
    int panelType = 0;
    QByteArray password;
    std::map<int, QByteArray> parts;
    std::map<int, int> blockSizes;

    // Gives the panel this content.
    void loadInto(PanelResponder& panel) const;
};

PanelSeed panelSeed(int modelIndex);

// The events in the seed's log, and the size of one of its blocks.
constexpr int SeededEvents = 5;
constexpr int EventLogBlockSize = 63;

} // namespace kvr::test
