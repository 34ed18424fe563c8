/*
 * Draws the main window's icons in code with QPainter and gathers them into three lists: action
 * icons, tab-and-panel icons, and link-animation frames. mainWindowImages builds the lists once,
 * on first use, and keeps them in a static object. The order of actionIcons fixes the ImageList1
 * indices that the action table's `image` numbers refer to. In the tab-and-panel list the
 * panel-status icons sit among the tab icons, so a tab's icon has to be found through
 * tabImageIndex.
 */
#include "main_window_images.h"

#include "images/drawn_pixmap.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace kvr {

namespace {

// Side in pixels of every action, tab and panel icon.
constexpr int SmallSize = 16;
constexpr int LinkIconSize = 24;
// The number of tab pages that get a coloured folder icon.
constexpr int TabIcons = 18;
// The number of frames in the link animation; frame 0 is the link at rest.
constexpr int LinkFrames = 4;

using Drawing = std::function<void(QPainter&)>;

// A vertical arrow in the 16 x 16 box; `count` arrows side by side.
void arrows(QPainter& p, bool up, int count, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The 14-pixel span from x = 1 to x = 15 is split among the arrows; with count 2 each arrow is
    // 7 wide.
    const qreal width = 14.0 / count;
    for (int i = 0; i < count; ++i) {
        const qreal left = 1 + i * width;
        const qreal mid = left + width / 2;
        // An up arrow has its tip at y = 1 and its shaft from y = 8 to y = 15; a down arrow is the
        // same figure mirrored.
        const qreal tip = up ? 1 : 15;
        const qreal base = 8;
        const qreal tail = up ? 15 : 1;
        p.drawPolygon(QPolygonF{{left, base}, {mid, tip}, {left + width, base}});
        // The shaft is a third of the arrow's width, centred on the tip. min and abs keep its
        // height positive in both directions, for example y 8 to 15 for an up arrow.
        p.drawRect(QRectF(mid - width / 6, std::min(base, tail), width / 3, std::abs(tail - base)));
    }
}

void disk(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 110), 1));
    p.setBrush(QColor(60, 100, 200));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(5, 10, 6, 4));
}

void book(QPainter& p)
{
    p.setPen(QPen(QColor(90, 50, 10), 1));
    p.setBrush(QColor(200, 130, 50));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(Qt::white, 1));
    for (int y = 5; y <= 11; y += 3)
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

void door(QPainter& p)
{
    p.setPen(QPen(QColor(80, 40, 20), 1));
    p.setBrush(QColor(150, 90, 50));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    arrows(p, true, 1, QColor(200, 30, 30));
}

void plug(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour.darker(), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3.5, 6.5, 9, 7), 2, 2);
    p.drawRect(QRectF(5, 2, 2, 4));
    p.drawRect(QRectF(9, 2, 2, 4));
    p.drawLine(QPointF(8, 13.5), QPointF(8, 15.5));
}

void globe(QPainter& p)
{
    p.setPen(QPen(QColor(20, 90, 40), 1));
    p.setBrush(QColor(90, 170, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void refresh(QPainter& p)
{
    p.setPen(QPen(QColor(30, 130, 50), 2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. The arc starts at 30° and runs 280°, leaving an
    // 80° gap where the arrow head goes.
    p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 130, 50));
    p.drawPolygon(QPolygonF{{10, 1}, {15, 4}, {10, 7}});
}

void funnel(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(
        QPolygonF{{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14.5}, {6.5, 12.5}, {6.5, 8.5}});
}

void cross(QPainter& p, const QRectF& box)
{
    p.setPen(QPen(QColor(210, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

void tick(QPainter& p)
{
    p.setPen(QPen(QColor(20, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
}

void sheet(QPainter& p)
{
    p.setPen(QPen(QColor(40, 100, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    for (int x = 6; x <= 10; x += 4)
        p.drawLine(QPointF(x, 2), QPointF(x, 14));
    for (int y = 5; y <= 11; y += 3)
        p.drawLine(QPointF(3, y), QPointF(13, y));
}

void checkBox(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    tick(p);
}

void question(QPainter& p)
{
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(QColor(80, 80, 80), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 4, 6, 5), 0, 180 * 16);
    p.drawLine(QPointF(11, 6.5), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12.5));
}

// A plus (adding rows to an association list) or a minus (removing them) on a round badge.
void associationBadge(QPainter& p, bool add)
{
    const QColor colour = add ? QColor(30, 140, 50) : QColor(200, 40, 30);
    p.setPen(QPen(colour.darker(), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 8), QPointF(12, 8));
    if (add)
        p.drawLine(QPointF(8, 4), QPointF(8, 12));
}

QList<QPixmap> actionIcons()
{
    // The position in this list is the image index. Moving an entry changes which icon each
    // ActionDef.image and each MainImage constant picks.
    const QList<Drawing> drawings{
        disk,                                                           // 0 save
        book,                                                           // 1 registry
        [](QPainter& p) { arrows(p, true, 1, QColor(40, 120, 220)); },  // 2 send page
        [](QPainter& p) { arrows(p, false, 1, QColor(40, 120, 220)); }, // 3 receive page
        [](QPainter& p) { arrows(p, true, 2, QColor(220, 120, 20)); },  // 4 send all
        [](QPainter& p) { arrows(p, false, 2, QColor(220, 120, 20)); }, // 5 receive all
        door,                                                           // 6 exit
        [](QPainter& p) { plug(p, QColor(220, 60, 40)); },              // 7 connect, busy
        [](QPainter& p) { plug(p, QColor(60, 170, 60)); },              // 8 connect, idle
        globe,                                                          // 9 web
        refresh,                                                        // 10 read the event log
        funnel,                                                         // 11 filter
        [](QPainter& p) {                                               // 12 clear the filter
            funnel(p);
            cross(p, QRectF(8, 8, 6, 6));
        },
        [](QPainter& p) { cross(p, QRectF(3, 3, 10, 10)); }, // 13 link lost
        sheet,                                               // 14 csv file
        checkBox,                                            // 15 selection
        [](QPainter& p) { associationBadge(p, true); },      // 16 add to an association
        [](QPainter& p) { associationBadge(p, false); },     // 17 remove from it
    };
    QList<QPixmap> icons;
    for (const Drawing& drawing : drawings)
        icons << drawnPixmap(SmallSize, drawing);
    return icons;
}

// A folder tab in a colour of its own for each page.
QPixmap tabIcon(int page)
{
    // The hue steps by 360 / 18 = 20° per page, so page 3 gets hue 60.
    const QColor colour = QColor::fromHsv(page * 360 / TabIcons, 150, 220);
    return drawnPixmap(SmallSize, [&](QPainter& p) {
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(colour);
        QPainterPath path;
        path.moveTo(1.5, 4.5);
        path.lineTo(6.5, 4.5);
        path.lineTo(8, 2.5);
        path.lineTo(14.5, 2.5);
        path.lineTo(14.5, 13.5);
        path.lineTo(1.5, 13.5);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QList<QPixmap> tabAndPanelIcons()
{
    // Room for the 18 tab icons plus the panel icons from PanelUnknown to PanelMismatch. These are
    // counted as one consecutive run, with PanelMatch inside it.
    QList<QPixmap> icons(TabIcons + MainImage::PanelMismatch - MainImage::PanelUnknown + 1);
    for (int page = 0; page < TabIcons; ++page)
        icons[tabImageIndex(page)] = tabIcon(page);
    icons[MainImage::PanelUnknown] = drawnPixmap(SmallSize, question);
    icons[MainImage::PanelMatch] = drawnPixmap(SmallSize, tick);
    icons[MainImage::PanelMismatch] =
        drawnPixmap(SmallSize, [](QPainter& p) { cross(p, QRectF(3, 3, 10, 10)); });
    return icons;
}

// Two connectors with a growing run of dots between them; frame 0 is the link at rest.
QList<QPixmap> linkFrames()
{
    QList<QPixmap> frames;
    for (int frame = 0; frame < LinkFrames; ++frame)
        frames << drawnPixmap(LinkIconSize, [frame](QPainter& p) {
            p.setPen(QPen(QColor(50, 50, 50), 1));
            p.setBrush(QColor(120, 120, 130));
            p.drawRect(QRectF(1.5, 7.5, 5, 9));
            p.drawRect(QRectF(17.5, 7.5, 5, 9));
            p.setPen(Qt::NoPen);
            // Frame 0 draws three grey dots. Frames 1 to 3 draw 1 to 3 green dots, which makes the
            // run grow.
            p.setBrush(frame == 0 ? QColor(180, 180, 180) : QColor(40, 180, 60));
            for (int dot = 0; dot < 3; ++dot)
                if (frame == 0 || dot < frame)
                    p.drawEllipse(QRectF(8 + dot * 3, 10.5, 2.5, 2.5));
        });
    return frames;
}

} // namespace

int tabImageIndex(int page)
{
    // Pages before PanelUnknown keep their index. Later pages move past the block of panel icons,
    // whose size is PanelMismatch − PanelUnknown + 1. For example, with a block of 3, the page at
    // PanelUnknown goes 3 slots further on.
    return page < MainImage::PanelUnknown
               ? page
               : page + MainImage::PanelMismatch - MainImage::PanelUnknown + 1;
}

const MainWindowImages& mainWindowImages()
{
    // Built on the first call and shared afterwards. Because QPixmap needs a QGuiApplication, the
    // first call has to come after the application object exists.
    static const MainWindowImages images{actionIcons(), tabAndPanelIcons(), linkFrames()};
    return images;
}

} // namespace kvr
