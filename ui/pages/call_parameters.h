#pragma once

#include <QObject>

namespace kvr {

struct PageContext;

// The call parameters of the installation: those of the voice calls on the TELEFONI page
// ("PARAMETRI DI CHIAMATA": attempts, time between attempts, message repetitions, wait for the
// answer) and those of the Contact ID calls in the ADEMCO page's group of the same caption
// (attempts, wait for the answer, DTMF amplitude on GSM, zone restore), each number in a box
// that keeps it within what the panel holds.
class CallParameters : public QObject
{
    Q_OBJECT

public:
    CallParameters(const PageContext& page, QObject* parent);
};

} // namespace kvr
