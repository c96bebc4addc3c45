// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tagweiser {
namespace {

// The page's colours, the same at every size.
constexpr QRgb kPageBorder = qRgb(0x40, 0x40, 0x40);
constexpr QRgb kBandRed = qRgb(0xd0, 0x10, 0x10);
constexpr QRgb kDigitInk = qRgb(0x20, 0x20, 0x20);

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

// The seven segments of a digit: top, top right, bottom right, bottom, bottom left, top
// left, middle; bit 0 is the top.
constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A digit of w x h device pixels at (x, y) with strokes t pixels wide, every edge on a
// whole pixel: sharp at any size without a font.
void fillDigit(QPainter& p, int digit, int x, int y, int w, int h, int t) {
    if (digit == 1) {  // a stroke in the middle with a flag, not the right-hand segments
        const int stem = x + (w - t + 1) / 2;
        p.fillRect(QRect(stem, y, t, h), p.brush());
        if (stem - t >= x) p.fillRect(QRect(stem - t, y + (h >= 9 ? t : 0), t, t), p.brush());
        return;
    }
    const int mid = (h - t) / 2;
    const std::array<QRect, 7> segment = {QRect(x, y, w, t),                      // top
                                          QRect(x + w - t, y, t, mid + t),        // top right
                                          QRect(x + w - t, y + mid, t, h - mid),  // bottom right
                                          QRect(x, y + h - t, w, t),              // bottom
                                          QRect(x, y + mid, t, h - mid),          // bottom left
                                          QRect(x, y, t, mid + t),                // top left
                                          QRect(x, y + mid, w, t)};               // middle
    for (std::size_t i = 0; i < segment.size(); ++i)
        if ((kSegments[static_cast<std::size_t>(digit)] >> i & 1U) != 0)
            p.fillRect(segment[i], p.brush());
}

// One or two digits of strokes t pixels wide side by side in the box, a stroke's width
// apart and centred; one digit has the width of each of two.
void fillWeekDigits(QPainter& p, int week, const QRect& box, int t) {
    const int gap = t;
    const int w = (box.width() - gap) / 2, h = box.height();
    if (week >= 10) {
        const int x = box.x() + (box.width() - (2 * w + gap)) / 2;
        fillDigit(p, week / 10, x, box.y(), w, h, t);
        fillDigit(p, week % 10, x + w + gap, box.y(), w, h, t);
    } else {
        fillDigit(p, week, box.x() + (box.width() - w) / 2, box.y(), w, h, t);
    }
}

// The week on the page's face under the band: the largest two digits that fit, dark
// on the white face, in device pixels.
void fillWeek(QPainter& p, int size, int week) {
    // Clear of the page's border, which grows with the size.
    const int small = size <= 16 ? 1 : 0;
    const int left = static_cast<int>(std::ceil(3.0 * size / 32)) + 1 - small;
    const int right = static_cast<int>(std::floor(29.0 * size / 32)) - 1 + small;
    const int top = static_cast<int>(std::ceil(11.0 * size / 32)) + (size >= 24 ? 2 : 1);
    const int bottom = static_cast<int>(std::floor(30.0 * size / 32)) - 1;
    const int t = std::max(1, static_cast<int>(std::lround(size / 14.0)));
    fillWeekDigits(p, week, QRect(left, top, right - left, bottom - top), t);
}

// The small page a panel shows at 24 pixels and less: no rings, a thin band and the
// digits as large as the face takes, one pixel clear of a border of one pixel.
void fillSmallWeekPage(QPainter& p, int size, int week) {
    const int band = size <= 16 ? 2 : 3;
    p.fillRect(QRect(0, 0, size, size), QColor(kPageBorder));
    p.fillRect(QRect(1, 1, size - 2, size - 2), Qt::white);
    p.fillRect(QRect(1, 1, size - 2, band), QColor(kBandRed));
    const int top = band + 2;
    p.setBrush(QColor(kDigitInk));
    fillWeekDigits(p, week, QRect(2, top, size - 4, size - 2 - top), size <= 16 ? 1 : 2);
}

// Draws the page on demand in the size asked for, so no size is drawn before it is used.
class CalendarPageEngine final : public QIconEngine {
  public:
    explicit CalendarPageEngine(int week = 0) : week_(week) {}
    // A square in the middle of the rectangle (a tray's icon window need not be square):
    // stretched, the page would lose its sharp edges.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        const QRect square(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(square, calendarPagePixmap(side, week_));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return calendarPagePixmap(std::min(size.width(), size.height()), week_);
    }
    // The sizes panels ask for, also at device pixel ratios 1.25, 1.5 and 2: an item of
    // the StatusNotifier protocol sends them all, and the panel picks one.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (week_ == 0) return {{16, 16}, {32, 32}, {48, 48}};
        QList<QSize> sizes;
        for (int s : {16, 20, 22, 24, 28, 30, 32, 33, 36, 40, 44, 48, 64}) sizes.append({s, s});
        return sizes;
    }
    QIconEngine* clone() const override { return new CalendarPageEngine(week_); }
    QString key() const override { return QStringLiteral("tagweiser-calendar-page"); }

  private:
    int week_;
};

}  // namespace

QPixmap calendarPagePixmap(int size, int week) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (week != 0 && size <= 24) {
        p.setPen(Qt::NoPen);
        fillSmallWeekPage(p, size, week);
        return pm;
    }
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    const qreal hairline = std::max(1.0, 32.0 / size);
    // The page and its red band, each with a border of one device pixel (more at large
    // sizes) centred on its edge.
    const QRectF page(2, 3, 28, 27);
    const QRectF band(page.left(), page.top(), page.width(), 8);
    const qreal h = hairline / 2;
    for (const auto& [rect, colour] :
         {std::pair{page, QColor(Qt::white)}, std::pair{band, QColor(kBandRed)}}) {
        p.fillRect(rect, colour);
        QPainterPath ring;
        ring.addRect(rect.adjusted(-h, -h, h, h));
        ring.addRect(rect.adjusted(h, h, -h, -h));
        p.fillPath(ring, QColor(kPageBorder));
    }
    // Binding rings across the band.
    const qreal ring = std::max(1.5, hairline);
    for (qreal x : {9.0, 16.0, 23.0})
        p.fillRect(QRectF(x - ring / 2, 1 - ring / 2, ring, 5 + ring),
                   QColor(0x30, 0x30, 0x30));  // square ends
    p.setBrush(Qt::black);
    if (week == 0) {
        fillDigits(p, std::max(2.6, 1.6 * hairline));
    } else {
        p.resetTransform();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(QColor(kDigitInk));
        fillWeek(p, size, week);
    }
    return pm;
}

QIcon programIcon() {
    static const QIcon icon(new CalendarPageEngine);
    return icon;
}

QIcon weekIcon(int week) {
    return QIcon(new CalendarPageEngine(week >= 1 && week <= 53 ? week : 0));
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
