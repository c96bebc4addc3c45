#include "icons.hpp"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace tagweiser {

QPixmap calendarPagePixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    const qreal s = size / 32.0;
    const QRectF page(2 * s, 3 * s, 28 * s, 27 * s);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max<qreal>(1.0, s)));
    p.setBrush(Qt::white);
    p.drawRect(page);
    const QRectF band(page.left(), page.top(), page.width(), 8 * s);
    p.setBrush(QColor(0xd0, 0x10, 0x10));
    p.drawRect(band);
    // Binding rings across the band.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max<qreal>(1.0, 1.5 * s)));
    for (qreal x : {9.0, 16.0, 23.0}) p.drawLine(QPointF(x * s, 1 * s), QPointF(x * s, 6 * s));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPixelSize(std::max(7, static_cast<int>(17 * s)));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(page.left(), band.bottom(), page.width(), page.bottom() - band.bottom()),
               Qt::AlignCenter, QStringLiteral("31"));
    return pm;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(calendarPagePixmap(size));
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

}  // namespace tagweiser
