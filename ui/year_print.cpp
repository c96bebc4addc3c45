// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_print.hpp"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "calendar/easter.hpp"
#include "calendar/plan_text.hpp"
#include "platform/qt_text.hpp"
#include "platform/user_file.hpp"
#include "ui/classic_style.hpp"
#include "ui/year_month.hpp"

namespace tagweiser {

QString yearTitle(int year, std::optional<Area> state) {
    QString title = QStringLiteral("Jahr %1 — %2")
                        .arg(year)
                        .arg(state ? toQString(state->name()) : QStringLiteral("bundesweit"));
    // Beyond the Easter table the feasts counted from Easter are missing: said so.
    if (year > kLastEasterYear)
        title += QStringLiteral(" (Feiertage nur bis %1)").arg(kLastEasterYear);
    return title;
}

namespace {

void paintLegend(QPainter& p, QRectF area, const ColourScheme& c, qreal px) {
    p.setFont(classicFont(static_cast<int>(px)));
    const qreal box = px;
    const std::array<std::pair<QString, QColor>, 3> entries = {
        std::pair{QStringLiteral("Feiertag"), c.holiday},
        std::pair{QStringLiteral("Brückentag"), c.bridge},
        std::pair{QStringLiteral("teilweise Feiertag (unterstrichen)"), c.gridBase}};
    qreal x = area.x();
    for (const auto& [text, colour] : entries) {
        const QRectF square(x, area.center().y() - box / 2, box, box);
        p.fillRect(square, colour);
        p.setPen(c.gridLines);
        p.drawRect(square);
        p.setPen(c.windowText);
        const QRectF label(x + box * 1.4, area.y(), area.width(), area.height());
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
        x += box * 1.4 + p.fontMetrics().horizontalAdvance(text) + box * 2;
    }
    const QRectF today(x, area.center().y() - box / 2, box, box);
    p.setPen(QPen(c.today, std::max<qreal>(1, box / 8)));
    p.drawRect(today);
    p.setPen(c.windowText);
    p.drawText(QRectF(x + box * 1.4, area.y(), area.width(), area.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("heute"));
}

}  // namespace

void paintYearPage(QPagedPaintDevice& device, const YearPlan& plan, const YearLook& screenLook) {
    QPainter p(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const qreal unit = page.height() / 100;  // a hundredth of the page's height
    YearLook look = screenLook;
    look.fontPixels = std::max<qreal>(1, unit * 1.45);
    p.setFont(classicFont(static_cast<int>(unit * 3.2), Weight::Bold));
    p.setPen(look.colours.windowText);
    const QRectF titleArea(0, 0, page.width(), unit * 6);
    p.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, yearTitle(plan.year(), plan.state()));

    // The months on the left three quarters, four by three; the list on the right.
    const qreal listWidth = page.width() * 0.28;
    const QRectF months(0, unit * 7, page.width() - listWidth - unit * 2, unit * 86);
    const qreal gap = unit * 1.5;
    const qreal w = (months.width() - 3 * gap) / 4, h = (months.height() - 2 * gap) / 3;
    for (int m = 1; m <= 12; ++m) {
        const int col = (m - 1) % 4, row = (m - 1) / 4;
        paintYearMonth(p, QRectF(months.x() + col * (w + gap), months.y() + row * (h + gap), w, h),
                       plan, m, look);
    }
    paintLegend(p, QRectF(0, unit * 95, months.width(), unit * 4), look.colours, unit * 1.6);

    const DateSerial jan1 = encodeDate(plan.year(), 1, 1);
    const PlanLists lists = planLists(plan, jan1, jan1 + plan.days().dayCount() - 1);
    std::vector<std::string> lines;
    if (!lists.holidays.empty()) lines.emplace_back("Feiertage");
    lines.insert(lines.end(), lists.holidays.begin(), lists.holidays.end());
    if (!lists.bridges.empty()) lines.emplace_back("Brückentage");
    lines.insert(lines.end(), lists.bridges.begin(), lists.bridges.end());
    QFont listFont = classicFont(static_cast<int>(unit * 1.6));
    p.setFont(listFont);
    qreal lineHeight = p.fontMetrics().height();
    const QRectF list(page.width() - listWidth, unit * 7, listWidth, unit * 92);
    // A long list, or a long line, gets a smaller font rather than leaving the page.
    const auto fits = [&] {
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, p.fontMetrics().horizontalAdvance(toQString(line)));
        return lineHeight * static_cast<qreal>(lines.size()) <= list.height() &&
               widest <= list.width();
    };
    for (int px = listFont.pixelSize(); px > 4 && !fits(); --px) {
        listFont = classicFont(px - 1);
        p.setFont(listFont);
        lineHeight = p.fontMetrics().height();
    }
    qreal y = list.y();
    for (const std::string& line : lines) {
        p.drawText(QRectF(list.x(), y, list.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   toQString(line));
        y += lineHeight;
    }
}

QByteArray yearPdf(const YearPlan& plan, const YearLook& look) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(yearTitle(plan.year(), plan.state()));
        pdf.setCreator(QStringLiteral("Tagweiser"));
        paintYearPage(pdf, plan, look);
    }
    return bytes;
}

QString writeYearPdf(const QString& path, const YearPlan& plan, const YearLook& look) {
    // The whole document first, in memory: the file is then written in one checked go.
    const QByteArray bytes = yearPdf(plan, look);
    return toQString(platform::replaceFile(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace tagweiser
