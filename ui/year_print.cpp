// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_print.hpp"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calendar/easter.hpp"
#include "calendar/plan_text.hpp"
#include "platform/qt_text.hpp"
#include "platform/user_file.hpp"
#include "ui/classic_style.hpp"
#include "ui/year_month.hpp"
#include "ui/year_planner.hpp"

namespace tagweiser {

QString yearTitle(int year, std::optional<Area> state) {
    QString title = QStringLiteral("Jahr %1 — %2")
                        .arg(year)
                        .arg(state ? toQString(state->name()) : QStringLiteral("bundesweit"));
    // Before the country's rules and beyond the Easter table the holidays are missing:
    // said so.
    const KnownYears known = knownYears(state ? state->country() : kGermany);
    if (year < known.first)
        title += QStringLiteral(" (Feiertage erst ab %1)").arg(known.first);
    else if (year > kLastEasterYear)
        title += QStringLiteral(" (Feiertage nur bis %1)").arg(kLastEasterYear);
    return title;
}

namespace {

// One item of the lists: a heading or an entry, its lines as wrapped for a column.
struct ListItem {
    bool heading = false;
    std::vector<QString> lines;
};

// An entry's text in lines no wider than width, broken at spaces, the rest indented
// under its text (past «Do 06.05. »).
std::vector<QString> wrapped(const QString& text, const QFontMetricsF& metrics, qreal width) {
    const qreal indent = metrics.horizontalAdvance(text.left(10));
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        const qreal room = lines.empty() ? width : width - indent;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

// The items flowed into columns of capacity lines each: a heading stays with its first
// entry, an entry is not split.  The column of each item, or nothing when they do not
// fit into columns.
std::optional<std::vector<int>> flow(const std::vector<ListItem>& items, int columns,
                                     int capacity) {
    std::vector<int> columnOf(items.size());
    int column = 0, used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        int need = static_cast<int>(items[i].lines.size());
        if (items[i].heading && i + 1 < items.size())
            need += static_cast<int>(items[i + 1].lines.size());
        // A list that would run over into the next column starts there when it then
        // fits whole.
        int block = 0;
        for (std::size_t j = i; j < items.size() && (j == i || !items[j].heading); ++j)
            block += static_cast<int>(items[j].lines.size());
        const int gap = items[i].heading && used > 0 ? 1 : 0;  // a blank line before
        const bool moveList = items[i].heading && used > 0 && used + gap + block > capacity &&
                              block <= capacity && column + 1 < columns;
        if (moveList || (used > 0 && used + gap + need > capacity)) {
            ++column;
            used = 0;
        } else {
            used += gap;
        }
        if (column >= columns || need > capacity) return std::nullopt;
        columnOf[i] = column;
        used += static_cast<int>(items[i].lines.size());
    }
    return columnOf;
}

}  // namespace

YearLook paperLook(const YearLook& screen, const YearPlan& plan) {
    YearLook look = screen;
    look.today = 0;  // paper is kept beyond today
    look.selected = 0;
    look.cursor = 0;
    look.schoolHolidays = drawsSchoolHolidays(plan);
    look.leave = drawsLeave(plan);
    return look;
}

int pointPixels(qreal points, qreal unit) {
    return std::max(1, static_cast<int>(std::ceil(points * unit)));
}

qreal paintPageHead(QPainter& p, qreal width, const YearPlan& plan, const YearLook& look,
                    qreal unit) {
    const auto pixels = [unit](qreal points) { return pointPixels(points, unit); };
    p.setFont(classicFont(pixels(15), Weight::Bold));
    p.setPen(look.colours.windowText);
    const QString title = yearTitle(plan.year(), plan.area());
    p.drawText(QRectF(0, 0, width, 20 * unit), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The legend on the title's line, right of it (the height is the lists'), or under
    // it where that line is too short.
    qreal legendLeft = p.fontMetrics().horizontalAdvance(title) + 24 * unit;
    qreal legendTop = 4 * unit, below = 26 * unit;
    p.setFont(classicFont(pixels(8)));
    if (legendLeft + yearLegendWidth(p, 12 * unit, look, false) > width) {
        legendLeft = 0;
        legendTop = 21 * unit;
        below = 38 * unit;
    }
    paintYearLegend(p, QRectF(legendLeft, legendTop, width - legendLeft, 12 * unit), look, false);
    return below;
}

void paintYearPage(QPagedPaintDevice& device, const YearPlan& plan, const YearLook& screenLook) {
    QPainter p(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const qreal pt = device.logicalDpiY() / 72.0;  // device units per point
    const auto pixels = [pt](qreal points) { return std::max(1, static_cast<int>(points * pt)); };
    YearLook look = paperLook(screenLook, plan);

    const qreal monthsTop = paintPageHead(p, page.width(), plan, look, pt);
    const QString title = yearTitle(plan.year(), plan.area());

    // The lists below the months, in three columns: the largest type (8.5 down to
    // 7.5 pt) that fits under months of 9-pt days.  Where none does, the months take
    // the page and the lists go on a second one, in 8.5 pt.
    const DateSerial jan1 = encodeDate(plan.year(), 1, 1);
    const std::vector<PlanList> lists =
        planLists(plan, jan1, jan1 + plan.days().dayCount() - 1, Wording::Short);
    constexpr int kListColumns = 3;
    const qreal columnGap = 16 * pt;
    const qreal columnWidth = (page.width() - (kListColumns - 1) * columnGap) / kListColumns;
    const qreal monthGap = 12 * pt, rowGap = 8 * pt;
    constexpr qreal kDayPoints = 9;
    // A month is eight rows (name, heads, six weeks); a row at least 1.4 times the
    // day's type.
    const qreal monthsHeight = 3 * 8 * 1.4 * kDayPoints * pt + 2 * rowGap;
    std::vector<ListItem> items;
    std::vector<int> columnOf;
    qreal listPoints = 0;
    const auto fitLists = [&](qreal room, const std::vector<qreal>& sizes) {
        for (const qreal size : sizes) {
            const QFontMetricsF metrics(classicFont(pixels(size)), &device);
            items.clear();
            for (const PlanList& list : lists) {
                items.push_back({true, {toQString(list.heading)}});
                for (const std::string& e : list.lines)
                    items.push_back({false, wrapped(toQString(e), metrics, columnWidth)});
            }
            const int most = static_cast<int>(room / (size * 1.25 * pt));
            // The shortest columns that hold the lists: the months get the rest.
            for (int capacity = 1; capacity <= most; ++capacity) {
                if (const auto fitted = flow(items, kListColumns, capacity)) {
                    columnOf = *fitted;
                    listPoints = size;
                    return true;
                }
            }
        }
        return false;
    };
    bool secondPage = false;
    if (!fitLists(page.height() - monthsTop - monthsHeight - 10 * pt, {8.5, 8.0, 7.5})) {
        secondPage = fitLists(page.height() - 30 * pt, {8.5, 8.0, 7.5});
        if (!secondPage) {  // longer than a page: the columns run on, cut at its end
            listPoints = 7.5;
            columnOf.assign(items.size(), 0);
            int column = 0;
            qreal used = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const qreal h = static_cast<qreal>(items[i].lines.size()) * listPoints * 1.25 * pt;
                if (used + h > page.height() - 30 * pt) {
                    ++column;
                    used = 0;
                }
                columnOf[i] = std::min(column, kListColumns);
                used += h;
            }
            secondPage = true;
        }
    }
    // The months fill the page's width and what the lists leave of its height.
    qreal listHeight = 0;
    {
        std::array<qreal, kListColumns> used{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (columnOf[i] >= kListColumns) continue;
            auto& u = used[static_cast<std::size_t>(columnOf[i])];
            if (items[i].heading && u > 0) u += listPoints * 1.25 * pt;
            u += static_cast<qreal>(items[i].lines.size()) * listPoints * 1.25 * pt;
        }
        listHeight = *std::max_element(used.begin(), used.end());
    }
    const qreal listsOnPage = secondPage ? 0 : listHeight;
    const qreal monthsBottom = page.height() - listsOnPage - (listsOnPage > 0 ? 10 * pt : 0);
    const qreal monthHeight =
        std::min((monthsBottom - monthsTop - 2 * rowGap) / 3, 8 * 1.6 * 10 * pt);
    const qreal monthWidth = (page.width() - 3 * monthGap) / 4;
    // Days of 9 pt at least, larger where the months have room.
    look.fontPixels =
        std::min(std::max(kDayPoints * pt, monthHeight / 8 / 1.6), monthWidth / 8 / 1.5);
    for (int m = 1; m <= 12; ++m) {
        const int col = (m - 1) % 4, row = (m - 1) / 4;
        paintYearMonth(p,
                       QRectF(col * (monthWidth + monthGap),
                              monthsTop + row * (monthHeight + rowGap), monthWidth, monthHeight),
                       plan, m, look);
    }

    const QFont listFont = classicFont(pixels(listPoints));
    const QFont headingFont = classicFont(pixels(listPoints + 0.5), Weight::Bold);
    const qreal lineHeight = listPoints * 1.25 * pt;
    qreal listTop = monthsTop + 3 * monthHeight + 2 * rowGap + 10 * pt;
    if (secondPage) {
        device.newPage();
        p.setFont(classicFont(pixels(12), Weight::Bold));
        p.setPen(look.colours.windowText);
        p.drawText(QRectF(0, 0, page.width(), 20 * pt), Qt::AlignLeft | Qt::AlignVCenter, title);
        listTop = 30 * pt;
    }
    std::array<qreal, kListColumns> y{};
    y.fill(listTop);
    p.setPen(look.colours.windowText);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (columnOf[i] >= kListColumns) break;  // cut at the page's end
        const auto column = static_cast<std::size_t>(columnOf[i]);
        const qreal x = static_cast<qreal>(column) * (columnWidth + columnGap);
        if (items[i].heading && y[column] > listTop) y[column] += lineHeight;
        p.setFont(items[i].heading ? headingFont : listFont);
        const qreal indent =
            items[i].heading ? 0 : p.fontMetrics().horizontalAdvance(items[i].lines[0].left(10));
        for (std::size_t l = 0; l < items[i].lines.size(); ++l) {
            if (y[column] + lineHeight > page.height() + pt) break;  // rounding aside
            p.drawText(QRectF(x + (l == 0 ? 0 : indent), y[column], columnWidth, lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, items[i].lines[l]);
            y[column] += lineHeight;
        }
    }
}

QByteArray yearPdf(const YearPlan& plan, const YearLook& look, PrintForm form) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(form.a3 ? QPageSize::A3 : QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(yearTitle(plan.year(), plan.area()));
        pdf.setCreator(QStringLiteral("Tagweiser"));
        if (form.planner)
            paintPlannerPage(pdf, plan, look);
        else
            paintYearPage(pdf, plan, look);
    }
    return bytes;
}

QString writeYearPdf(const QString& path, const YearPlan& plan, const YearLook& look,
                     PrintForm form) {
    // The whole document first, in memory: the file is then written in one checked go.
    const QByteArray bytes = yearPdf(plan, look, form);
    return toQString(platform::replaceFile(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace tagweiser
