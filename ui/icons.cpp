#include "ui/icons.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace tagweiser {
namespace {

// "31" as strokes on a 32-unit grid: no font is loaded to draw the icon, which keeps
// the program's start quick.
QPainterPath digitsPath() {
    QPainterPath p;
    // 3
    p.moveTo(7, 14);
    p.lineTo(15, 14);
    p.lineTo(15, 26);
    p.lineTo(7, 26);
    p.moveTo(9, 20);
    p.lineTo(15, 20);
    // 1
    p.moveTo(19, 16);
    p.lineTo(22, 14);
    p.lineTo(22, 26);
    p.moveTo(19, 26);
    p.lineTo(25, 26);
    return p;
}

// Draws the page on demand in the size asked for, so no size is drawn before it is used.
class CalendarPageEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, calendarPagePixmap(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return calendarPagePixmap(std::min(size.width(), size.height()));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}};
    }
    QIconEngine* clone() const override { return new CalendarPageEngine; }
    QString key() const override { return QStringLiteral("tagweiser-calendar-page"); }
};

}  // namespace

QPixmap calendarPagePixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    p.scale(size / 32.0, size / 32.0);
    const qreal hairline = std::max(1.0, 32.0 / size);
    const QRectF page(2, 3, 28, 27);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), hairline));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setBrush(QColor(0xd0, 0x10, 0x10));
    p.drawRect(QRectF(page.left(), page.top(), page.width(), 8));
    // Binding rings across the band.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.5, hairline)));
    for (qreal x : {9.0, 16.0, 23.0}) p.drawLine(QPointF(x, 1), QPointF(x, 6));
    p.setPen(QPen(Qt::black, std::max(2.6, 1.6 * hairline), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(digitsPath());
    return pm;
}

QIcon programIcon() {
    static const QIcon icon(new CalendarPageEngine);
    return icon;
}

QPixmap arrowGlyph(bool pointsLeft) {
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QPolygon arrow({QPoint(0, 6), QPoint(6, 0), QPoint(6, 3), QPoint(12, 3), QPoint(12, 9),
                    QPoint(6, 9), QPoint(6, 12)});
    if (!pointsLeft)
        for (QPoint& pt : arrow) pt.setX(12 - pt.x());
    p.setPen(Qt::black);
    p.setBrush(QColor(0x00, 0xff, 0xff));
    p.drawPolygon(arrow);
    return pm;
}

QPixmap okGlyph() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0x00, 0x40, 0x00), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(0x20, 0xb0, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pm;
}

}  // namespace tagweiser
