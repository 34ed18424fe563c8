#pragma once

#include <QObject>

namespace kvr {

struct PageContext;

// The PSTN page: the installation's settings of the telephone line, each in the control its
// value asks for: the priorities of voice and Contact ID calls and the ring-back pause picked
// from their lists, the answering machine skip and the DTMF amplitude as numbers, and the
// line's checks switched "ON" or "OFF".
class PstnLinePage : public QObject
{
    Q_OBJECT

public:
    PstnLinePage(const PageContext& page, QObject* parent);
};

} // namespace kvr
