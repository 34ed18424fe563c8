#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace kvr {

class FieldCheckBox;
struct PageContext;

// The NETWORK SETUP page: the installation's network settings, the ones the panel is sent and
// the two server addresses and the code it is not, each in an edit under its label, the
// fixed addresses closed while the panel takes its addresses by DHCP, and the notification
// switches.
class NetworkPage : public QObject
{
    Q_OBJECT

public:
    NetworkPage(const PageContext& page, QObject* parent);

    void DBCheckBox13Click();

private:
    FieldCheckBox* DBCheckBox13_ = nullptr;
    QList<QWidget*> addressEdits_;
};

} // namespace kvr
