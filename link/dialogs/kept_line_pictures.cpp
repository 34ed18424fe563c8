/*
 * Paints each list line once into a pixmap kept in QPixmapCache, keyed by state, size, pixel
 * ratio, palette, font and text, then copies that pixmap to the line's place on later paints.
 */
#include "kept_line_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace kvr {

namespace {

// Everything the style's drawing of a line depends on.
QString pictureKey(const QStyleOptionViewItem& option, const QModelIndex& index, qreal ratio)
{
    return QStringLiteral("kvr-line %1 %2x%3 %4 %5 %6 ")
               .arg(int(option.state))
               .arg(option.rect.width())
               .arg(option.rect.height())
               .arg(ratio)
               .arg(option.palette.cacheKey())
               .arg(option.font.key()) +
           index.data(Qt::DisplayRole).toString();
}

} // namespace

void KeptLinePictures::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = pictureKey(option, index, ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The pixmap is sized in device pixels: a 200x20 line at ratio 1.5 gets 300x30 pixels,
        // shown back at 200x20.
        picture = QPixmap(option.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        // The list's own background, which the style draws the line over.
        picture.fill(option.palette.color(QPalette::Base));
        QPainter picturePainter(&picture);
        QStyleOptionViewItem atOrigin = option;
        // The base delegate draws at option.rect; moved to the origin, the line fills the pixmap
        // from its top-left corner.
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QStyledItemDelegate::paint(&picturePainter, atOrigin, index);
        picturePainter.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option.rect.topLeft(), picture);
}

} // namespace kvr
