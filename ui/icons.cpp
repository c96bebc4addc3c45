#include "ui/icons.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tagweiser {
namespace {

// No wide pen here: shapes are filled, and only one-pixel outlines are drawn with a pen.
// Qt's stroker works out the joins and caps of wide pens with the maths library's
// trigonometry, whose code and tables would stay in the program's memory for a few
// small images.

qreal cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

QPointF unit(QPointF d) {
    return d / std::sqrt(QPointF::dotProduct(d, d));
}

// The outline of a stroke of the given width along the points, with square ends and
// mitred joins (as the pen of the earlier drawing had them).
QPolygonF mitredStroke(std::initializer_list<QPointF> points, qreal width) {
    const std::vector<QPointF> pt(points);
    const std::size_t n = pt.size();
    std::vector<QPointF> along(n - 1), across(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        along[i] = unit(pt[i + 1] - pt[i]) * (width / 2);
        across[i] = QPointF(-along[i].y(), along[i].x());
    }
    // One side's corner at point i: where the two segments' edges on that side meet.
    const auto corner = [&](std::size_t i, qreal side) {
        const QPointF a = pt[i - 1] + across[i - 1] * side, b = pt[i] + across[i] * side;
        const qreal turn = cross(along[i - 1], along[i]);
        if (std::abs(turn) < 1e-9) return b;
        return a + along[i - 1] * (cross(b - a, along[i]) / turn);
    };
    QPolygonF outline;
    outline << pt[0] - along[0] + across[0];
    for (std::size_t i = 1; i + 1 < n; ++i) outline << corner(i, 1);
    outline << pt[n - 1] + along[n - 2] + across[n - 2] << pt[n - 1] + along[n - 2] - across[n - 2];
    for (std::size_t i = n - 2; i >= 1; --i) outline << corner(i, -1);
    outline << pt[0] - along[0] - across[0];
    return outline;
}

// A stroke with round ends and joins along the points: the segments' rectangles and a
// disc at every point.
void fillRoundStroke(QPainter& p, std::initializer_list<QPointF> points, qreal width) {
    const QPointF* prev = nullptr;
    for (const QPointF& pt : points) {
        if (prev != nullptr) {
            const QPointF d = unit(pt - *prev) * (width / 2);
            const QPointF across(-d.y(), d.x());
            p.drawPolygon(QPolygonF({*prev + across, pt + across, pt - across, *prev - across}));
        }
        p.drawEllipse(pt, width / 2, width / 2);
        prev = &pt;
    }
}

// "31" in strokes of the given width on a 32-unit grid: no font is loaded to draw the
// icon, which keeps the program's start quick.
void fillDigits(QPainter& p, qreal w) {
    p.drawPolygon(mitredStroke({{7, 14}, {15, 14}, {15, 26}, {7, 26}}, w));  // 3
    p.drawPolygon(mitredStroke({{9, 20}, {15, 20}}, w));
    p.drawPolygon(mitredStroke({{19, 16}, {22, 14}, {22, 26}}, w));  // 1
    p.drawPolygon(mitredStroke({{19, 26}, {25, 26}}, w));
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
    p.setPen(Qt::NoPen);
    const qreal hairline = std::max(1.0, 32.0 / size);
    // The page and its red band, each with a border of one device pixel (more at large
    // sizes) centred on its edge.
    const QRectF page(2, 3, 28, 27);
    const QRectF band(page.left(), page.top(), page.width(), 8);
    const qreal h = hairline / 2;
    const QColor border(0x40, 0x40, 0x40);
    for (const auto& [rect, colour] :
         {std::pair{page, QColor(Qt::white)}, std::pair{band, QColor(0xd0, 0x10, 0x10)}}) {
        p.fillRect(rect, colour);
        QPainterPath ring;
        ring.addRect(rect.adjusted(-h, -h, h, h));
        ring.addRect(rect.adjusted(h, h, -h, -h));
        p.fillPath(ring, border);
    }
    // Binding rings across the band.
    const qreal ring = std::max(1.5, hairline);
    for (qreal x : {9.0, 16.0, 23.0})
        p.fillRect(QRectF(x - ring / 2, 1 - ring / 2, ring, 5 + ring),
                   QColor(0x30, 0x30, 0x30));  // square ends
    p.setBrush(Qt::black);
    fillDigits(p, std::max(2.6, 1.6 * hairline));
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
    p.setPen(Qt::NoPen);
    const std::initializer_list<QPointF> tick = {{2.5, 8.5}, {6.0, 12.5}, {13.5, 3.5}};
    p.setBrush(QColor(0x00, 0x40, 0x00));
    fillRoundStroke(p, tick, 4.2);
    p.setBrush(QColor(0x20, 0xb0, 0x20));
    fillRoundStroke(p, tick, 2.2);
    return pm;
}

}  // namespace tagweiser
