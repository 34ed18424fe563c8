#pragma once

#include <QObject>
#include <QString>

class QModelIndex;
class QTableView;

namespace kvr {

class FieldRadioGroup;
class TDM;
struct DrawnCell;
struct PageContext;

// The code as the users' grid shows it: on the three models it follows the installation's code
// length (`codeLengthItem` 0 the whole code, 1 its first four characters or "----" when it is
// shorter, none chosen no text); other models show the whole code.
QString shownUserCode(const QString& code, int panelType, int codeLengthItem);

// The UTENTI page: the users (DBGrid6) with their names, codes, privilege, partials and groups,
// and the installation's code length (DBRadioGroup1) below them.
//
// The privilege is picked in an in-place combo opened by a click; the partials and groups are
// check boxes on every model, a click inverting the clicked row's and copying it to the selected
// rows. Only names and codes are typed.
class UsersPage : public QObject
{
    Q_OBJECT

public:
    UsersPage(const PageContext& page, QObject* parent);

    void DBGridUtentiDrawColumnCell(DrawnCell& cell) const;
    void DBGridUtentiCellClick(const QModelIndex& index);
    void DBRadioGroup1Click();

private:
    bool mayType(const QModelIndex& index) const;

    TDM& dm_;
    QTableView& DBGrid6_;
    FieldRadioGroup& DBRadioGroup1_;
};

} // namespace kvr
