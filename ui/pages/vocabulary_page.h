#pragma once

#include <QObject>

class QModelIndex;
class QTableView;

namespace kvr {

struct DrawnCell;
struct PageContext;

// The EDITA VOCABOLI page: the installation's vocabulary (DBGrid43). Only the thirty user words
// (records 2 to 31, `_ID` 1 to 30) are typed over; the blank word "-" and the fixed words are
// the panel's own.
class VocabularyPage : public QObject
{
    Q_OBJECT

public:
    VocabularyPage(const PageContext& page, QObject* parent);

    void DBGrid43DrawColumnCell(DrawnCell& cell) const;
    bool mayType(const QModelIndex& index) const;

private:
    void showWholeWords();

    QTableView& DBGrid43_;
};

} // namespace kvr
