/*
 * Shows the current row of an inputs table as a connection picture. showInput finds the row's
 * balancing-type text in BalanceTexts16 and loads the picture resource named by its position. It
 * captions the frame with the name and the four message words, then gives the four zone labels the
 * row's zone and shows or hides each by the type. An empty table, or a text missing from the list,
 * leaves everything as it was.
 */
#include "inputs_picture.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

namespace kvr {

namespace {

// Positions in zoneLabels_, in the same order as the labels passed to the constructor.
enum ZoneLabel
{
    LabelZ,
    LabelZ1,
    LabelZ2,
    LabelZ3
};

// The field's index is looked up by name on each call, so any field of the table's definition can
// be read.
QString currentText(const Table& inputs, QStringView field)
{
    return inputs.value(inputs.def().fieldIndex(field)).toString();
}

// The terminals a balancing type's picture shows: the zone of a single-balanced contact, and
// the second zone of double-balanced (types 4 to 10) and triple-balanced (11 to 15) ones.
bool zoneLabelShown(int label, int balanceType)
{
    // Worked cases: type 1 shows only LabelZ, type 6 shows LabelZ and LabelZ3, type 12 shows
    // LabelZ and LabelZ2, and types 0, 2 and 3 show no zone label.
    switch (label) {
    case LabelZ:
        return balanceType == 1 || balanceType >= 4;
    case LabelZ2:
        return balanceType >= 11;
    case LabelZ3:
        return balanceType >= 4 && balanceType <= 10;
    default:
        return false;
    }
}

} // namespace

InputPicture::InputPicture(QGroupBox& frame, QLabel& picture,
                           std::array<QLabel*, ZoneLabelCount> zoneLabels)
    : frame_(frame), picture_(picture), zoneLabels_(zoneLabels)
{
}

QString InputPicture::resourceOf(int balanceType)
{
    // For example, type 3 gives ":/inputs/B3.png".
    return QStringLiteral(":/inputs/B%1.png").arg(balanceType);
}

void InputPicture::showInput(const Table& inputs)
{
    if (inputs.isEmpty())
        return;
    // The type is the text's position in the list; indexOf gives -1 for a text not in it.
    const int balanceType =
        lookupLists().BalanceTexts16.indexOf(currentText(inputs, u"_TipoIngresso"));
    if (balanceType < 0)
        return;
    picture_.setPixmap(QPixmap(resourceOf(balanceType)));
    QStringList caption;
    for (const auto* field : {u"_Nome", u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        caption << currentText(inputs, field);
    frame_.setTitle(caption.join(QStringLiteral("  ")));
    // Every label gets the same text from the row number, such as "Z3" for the third input; only
    // their visibility differs by type.
    const QString zone = QStringLiteral("Z%1").arg(inputs.recNo());
    for (int label = 0; label < ZoneLabelCount; ++label) {
        zoneLabels_.at(label)->setText(zone);
        zoneLabels_.at(label)->setVisible(zoneLabelShown(label, balanceType));
    }
}

} // namespace kvr
