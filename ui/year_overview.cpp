// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_overview.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "calendar/day_text.hpp"
#include "calendar/leave_plan.hpp"
#include "platform/clock.hpp"
#include "platform/leave_data.hpp"
#include "platform/qt_text.hpp"
#include "platform/window_system.hpp"
#include "print/print_module.hpp"
#include "ui/guarded.hpp"
#include "ui/icons.hpp"
#include "ui/keys.hpp"
#include "ui/year_legend.hpp"
#include "ui/year_list.hpp"
#include "ui/year_planner.hpp"
#include "ui/year_print.hpp"

namespace tagweiser {
// Builds the window and its connections but plans no year: the months and the legend get their
// data from refresh once showYear has set a plan. Handlers that compute, store or print run
// through guarded, so that an error in them is reported by failed.
YearOverview::YearOverview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Jahresübersicht"));
    setWindowIcon(programIcon());

    previous_ = new QPushButton(QIcon(arrowGlyph(true)), QString(), this);
    previous_->setAccessibleName(QStringLiteral("Vorheriges Jahr"));
    next_ = new QPushButton(QIcon(arrowGlyph(false)), QString(), this);
    next_->setAccessibleName(QStringLiteral("Nächstes Jahr"));
    title_ = new QLabel(this);
    QFont big = title_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title_->setFont(big);
    print_ = new QPushButton(QStringLiteral("&Drucken…"), this);
    printPlanner_ = new QPushButton(QStringLiteral("Als &Jahresplaner drucken…"), this);
    printPlanner_->setToolTip(
        QStringLiteral("Das Jahr als Wandplaner drucken: zwölf Monatsspalten zu 31 Tagen"));
    suggest_ = new QPushButton(QStringLiteral("&Vorschlag…"), this);
    suggest_->setToolTip(
        QStringLiteral("Die übrigen Urlaubstage so legen, dass sie die meisten "
                       "freien Tage bringen"));
    leaveLabel_ = new QLabel(this);
    pdf_ = new QPushButton(QStringLiteral("Als &PDF speichern…"), this);
    list_ = new YearList(this);
    showList_ = new QPushButton(QStringLiteral("&Liste"), this);
    showList_->setCheckable(true);
    showList_->setChecked(true);
    showList_->setToolTip(
        QStringLiteral("Die Feiertage und Brückentage des Jahres neben den "
                       "Monaten zeigen"));
    // Connected after setChecked(true), so checking the button during construction calls nothing;
    // from here on the list's visibility follows the button.
    connect(showList_, &QPushButton::toggled, list_, &QWidget::setVisible);
    const QString module = printModulePath();
    // QLibrary accepts a name without its suffix, so the path may name no file as it stands. The
    // bare path and both suffixed ones are tried, and without a module neither print button is
    // shown.
    const bool printable = QFileInfo::exists(module) ||
                           QFileInfo::exists(module + QStringLiteral(".so")) ||
                           QFileInfo::exists(module + QStringLiteral(".dll"));
    print_->setVisible(printable);
    printPlanner_->setVisible(printable);
    // The buttons take the focus only by Tab: Space and the arrows stay the year's.
    for (QPushButton* b : {previous_, next_, print_, printPlanner_, pdf_, suggest_, showList_}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(suggest_, &QPushButton::clicked, this, [this] { guarded([this] { suggest(); }); });
    connect(previous_, &QPushButton::clicked, this, [this] { guarded([this] { stepYear(-1); }); });
    connect(next_, &QPushButton::clicked, this, [this] { guarded([this] { stepYear(1); }); });
    connect(pdf_, &QPushButton::clicked, this, [this] { guarded([this] { askPdf(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { guarded([this] { printPage(false); }); });
    connect(printPlanner_, &QPushButton::clicked, this,
            [this] { guarded([this] { printPage(true); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(previous_);
    top->addWidget(title_, 1, Qt::AlignCenter);
    top->addWidget(next_);
    top->addSpacing(24);
    top->addWidget(suggest_);
    top->addWidget(showList_);
    top->addWidget(print_);
    top->addWidget(printPlanner_);
    top->addWidget(pdf_);
    auto* grid = new QGridLayout;
    for (int m = 1; m <= 12; ++m) {
        auto* view = new YearMonthView(plan_, m, this);
        // months_ counts from 0 and months from 1. The grid has three rows of four: May (m = 5)
        // goes to index 4, row 1, column 0, and December to index 11, row 2, column 3.
        months_[static_cast<std::size_t>(m - 1)] = view;
        grid->addWidget(view, (m - 1) / 4, (m - 1) % 4);
        connect(view, &YearMonthView::dayActivated, this, &YearOverview::daySelected);
        connect(view, &YearMonthView::dayClicked, this,
                [this](DateSerial d, Qt::KeyboardModifiers held) {
                    guarded([this, d, held] { markDay(d, held); });
                });
    }
    // December is the last month made; its paint event tells eventFilter when the postponed list
    // may be filled.
    months_[11]->installEventFilter(this);
    legend_ = new YearLegend(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(leaveLabel_);
    layout->addWidget(legend_);
    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addWidget(list_);
    layout->addLayout(body, 1);
}

QString YearOverview::printModulePath() {
    // The environment variable replaces the path whole; set but empty it counts as unset, and the
    // module is looked for beside the program.
    if (const QByteArray path = qgetenv("TAGWEISER_PRINT_MODULE"); !path.isEmpty())
        return QString::fromLocal8Bit(path);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tagweiser-print");
}

// Gathers the window's state into one value for the months, the legend and the page painters. The
// colours come from the screen's palette, so savePdf and printPage replace them in their own copy.
// Without a plan both legend flags stay false.
YearLook YearOverview::look() const {
    YearLook l;
    l.colours = ColourScheme::from(palette());
    l.today = today_;
    l.selected = selected_;
    l.fontPixels = std::max(11, fontInfo().pixelSize());
    l.schoolHolidays = plan_ && drawsSchoolHolidays(*plan_);
    l.leave = plan_ && drawsLeave(*plan_);
    l.cursor = cursor_;
    return l;
}

// Reads the year's kept leave and builds a plan on it. If reading fails, the error is reported and
// the year is still planned, with no leave. The caller has to store the result in plan_ and
// refresh.
std::shared_ptr<const YearPlan> YearOverview::planOf(int year, std::optional<Area> state) {
    std::vector<LeaveDay> leave;
    try {
        leave = platform::loadKeptLeave(year).days;
    } catch (const std::exception& e) {
        emit failed(QStringLiteral("Konnte den Urlaub %1 nicht lesen").arg(year),
                    QString::fromUtf8(e.what()));
    }
    // The plan is given the address of leave_, so the new days must be in place before it is
    // built.
    leave_ = std::move(leave);
    // A Shift range must not reach back to a day marked before this load, which may lie in another
    // year.
    lastMarked_ = 0;
    return std::make_shared<YearPlan>(
        year, state, Layers(Layer::Bridges).with(Layer::SchoolHolidays).with(Layer::Leave),
        school_.get(), &leave_);
}

// Rebuilds the current year and area with other leave, without reading or storing anything; plan_
// must be set. Unlike planOf it leaves lastMarked_ alone, so a Shift range can still start at the
// last marked day. The argument is taken by value: a caller that passes a named vector keeps its
// own copy.
std::shared_ptr<const YearPlan> YearOverview::withLeave(std::vector<LeaveDay> leave) {
    leave_ = std::move(leave);
    return std::make_shared<YearPlan>(
        plan_->year(), plan_->area(),
        Layers(Layer::Bridges).with(Layer::SchoolHolidays).with(Layer::Leave), school_.get(),
        &leave_);
}

// The allowance counts half days, so 61 means 30,5 days. Before a year is shown it is only stored,
// and refresh writes the label later.
void YearOverview::setLeaveAllowance(int halves) {
    allowanceHalves_ = halves;
    if (plan_) showLeave();
}

namespace {

// «12», «12,5».
QString dayCount(int halves) {
    QString n = toQString(halvesText(halves));
    n.replace(QLatin1Char('.'), QLatin1Char(','));
    return n;
}

// True for 24 and 31 December, the days that suggest adds as half days of leave.
bool isEve(DateSerial day) {
    const YearMonthDay d = decodeDate(day);
    return d.month == 12 && (d.day == 24 || d.day == 31);
}

}  // namespace

// Recomputes the leave line from leave_ and the plan's calendar. It needs plan_, which
// setLeaveAllowance checks before calling it.
void YearOverview::showLeave() {
    const LeavePlan plan = leavePlanOf(plan_->year(), leave_, plan_->days().scope());
    leaveLabel_->setText(QStringLiteral("Urlaub %1: %2 von %3 Tagen verplant · %4 freie Tage")
                             .arg(plan_->year())
                             .arg(dayCount(plan.leaveHalves), dayCount(allowanceHalves_))
                             .arg(plan.freeDays));
}

// Asks the planned year's own calendar, so the answer depends on the area. The day is looked up by
// its index in that year, which is why markDay compares the years first.
bool YearOverview::isWorkingDay(DateSerial day) const {
    const CalendarYear& y = plan_->days();
    return !y.isFree(y.dayIndex(day));
}

// Plain, a day without leave becomes a whole day and a day with leave loses it. With Alt, a half
// day is dropped, while a whole or unmarked day becomes a half one. With Shift, the working days
// since the last marked day are kept as whole days. Free days and days of another year are
// ignored.
void YearOverview::markDay(DateSerial day, Qt::KeyboardModifiers modifiers) {
    if (!plan_ || decodeDate(day).year != plan_->year() || !isWorkingDay(day)) return;
    const int year = plan_->year();
    const auto current = std::find_if(leave_.begin(), leave_.end(),
                                      [day](const LeaveDay& l) { return l.day == day; });
    // Receives the days returned by the platform call; after several calls the last result counts.
    // A Shift range always makes at least one call, because day itself has passed the working-day
    // test.
    platform::KeptLeave kept;
    // Shift is tested before Alt, so both together mark a range of whole days. With no earlier
    // mark, or on the same day again, Shift has no range and the click falls through to the cases
    // below.
    if ((modifiers & Qt::ShiftModifier) && lastMarked_ != 0 && lastMarked_ != day) {
        // Every working day from the last one marked to this one.
        for (DateSerial d = std::min(lastMarked_, day); d <= std::max(lastMarked_, day); ++d)
            if (isWorkingDay(d)) kept = platform::keepLeaveDay(year, {d, false});
    } else if (modifiers & Qt::AltModifier) {
        const bool half = current != leave_.end() && current->half;
        kept = half ? platform::dropLeaveDay(year, day) : platform::keepLeaveDay(year, {day, true});
    } else if (current != leave_.end()) {
        kept = platform::dropLeaveDay(year, day);
    } else {
        kept = platform::keepLeaveDay(year, {day, false});
    }
    // Set after a removal too: a Shift click that follows starts its range at the day just cleared
    // and marks it again.
    lastMarked_ = day;
    plan_ = withLeave(std::move(kept.days));
    refresh();
    emit leaveKept();
}

// Works out how to spend the remaining allowance, previews the result in the window and stores it
// only on consent. While the question is open, leave_ and plan_ hold the proposal, so declining
// has to put the earlier leave back.
void YearOverview::suggest() {
    const int year = plan_->year();
    const LeavePlan now = leavePlanOf(year, leave_, plan_->days().scope());
    LeaveRequest r;
    r.year = year;
    r.from = encodeDate(year, 1, 1);
    r.to = encodeDate(year, 12, 31);
    // Whole days only: an allowance of 61 halves gives 30 days, capped at kMostLeaveDays.
    r.days = std::min(kMostLeaveDays, allowanceHalves_ / 2);
    r.halfDays = true;
    // Leave already taken is passed as fixed, so the plan is built around it. Kept days that are
    // free in this calendar are left out.
    for (const LeaveDay& l : leave_)
        if (isWorkingDay(l.day)) r.fixed.push_back(l.day);
    // Compared in halves: with 30 days, 60 planned halves end here, while 59 still go on to a
    // search.
    if (r.days < 1 || 2 * r.days <= now.leaveHalves) {
        QMessageBox::information(this, QStringLiteral("Vorschlag"),
                                 QStringLiteral("Alle Urlaubstage sind verplant."));
        return;
    }
    const LeavePlan best = bestLeavePlan(r, plan_->days().scope());
    std::vector<LeaveDay> added;
    // The best plan is compared with leave_, so that only new days are added and stored; a day
    // already marked, half or whole, stays as it is.
    for (const DateSerial d : best.leave)
        if (std::none_of(leave_.begin(), leave_.end(),
                         [d](const LeaveDay& l) { return l.day == d; }))
            added.push_back({d, isEve(d)});
    if (added.empty()) {
        QMessageBox::information(this, QStringLiteral("Vorschlag"),
                                 QStringLiteral("Mehr freie Tage sind nicht zu gewinnen."));
        return;
    }
    // Shown in the year before it is kept.
    const std::vector<LeaveDay> before = leave_;
    std::vector<LeaveDay> proposed = before;
    proposed.insert(proposed.end(), added.begin(), added.end());
    plan_ = withLeave(proposed);
    refresh();
    QStringList lines;
    // One line for each stretch of leave; a stretch of a single day shows one date instead of a
    // range.
    for (const LeaveStretch& s : best.stretches) {
        QString line = toQString(weekdayAndDate(s.firstLeave));
        if (s.lastLeave != s.firstLeave)
            line += QStringLiteral("–") + toQString(weekdayAndDate(s.lastLeave));
        lines << line + QStringLiteral(" · ") + toQString(leaveDaysText(s.leaveHalves)) +
                     QStringLiteral(" → %1 freie Tage").arg(s.freeDays());
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorschlag"),
                    QStringLiteral("%1 dazu: %2 freie Tage statt %3. Übernehmen?")
                        .arg(toQString(leaveDaysText(best.leaveHalves - now.leaveHalves)))
                        .arg(best.freeDays)
                        .arg(now.freeDays),
                    QMessageBox::NoButton, this);
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    QPushButton* keep = box.addButton(QStringLiteral("Übernehmen"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Verwerfen"), QMessageBox::RejectRole);
    box.exec();
    // Anything but the accept button, closing the box included, restores the earlier leave.
    // Nothing has been stored by then.
    if (box.clickedButton() != keep) {
        plan_ = withLeave(before);
        refresh();
        return;
    }
    platform::KeptLeave kept;
    // added is not empty here, so kept is filled, and the last call's days become the year's
    // leave.
    for (const LeaveDay& l : added) kept = platform::keepLeaveDay(year, l);
    plan_ = withLeave(std::move(kept.days));
    refresh();
    emit leaveKept();
}

void YearOverview::showYear(int year, std::optional<Area> state, DateSerial today,
                            DateSerial selected, std::shared_ptr<const SchoolHolidays> school) {
    // Must come before planOf, which passes school_ on to the plan.
    school_ = std::move(school);
    // The keys start on the selected day if it lies in the shown year, otherwise on 1 January:
    // with 6 May 2027 selected, the year 2028 starts at 1 January 2028.
    cursor_ =
        decodeDate(selected).year == year && selected != 0 ? selected : encodeDate(year, 1, 1);
    plan_ = planOf(year, state);
    today_ = today;
    selected_ = selected;
    refresh();
}

void YearOverview::open(int year, std::optional<Area> state, DateSerial today, DateSerial selected,
                        std::shared_ptr<const SchoolHolidays> school) {
    // The year is set before the window is shown, so its first painting already has a plan.
    showYear(year, state, today, selected, std::move(school));
    // Maximised, the window system sizes it to the screen's area with its frame.
    showMaximized();
    raise();
    activateWindow();
    // The focus goes to the window itself, so that arrows, Space and the page keys reach
    // keyPressEvent at once.
    setFocus();
}

QString YearOverview::title() const {
    return yearTitle(plan_->year(), plan_->area());
}

// Hands the current state to the title, months, legend, list and leave line. The views hold what
// they were last given, so a change to plan_, cursor_, today_ or selected_ shows only after this
// call. It reads plan_ throughout, so a year must have been set.
void YearOverview::refresh() {
    title_->setText(title());
    setWindowTitle(QStringLiteral("Jahresübersicht — ") + title());
    const YearLook l = look();
    for (YearMonthView* m : months_) {
        m->setPlan(plan_);
        m->setLook(l);
        m->setAccessibleName(m->monthName() + QStringLiteral(" ") + QString::number(plan_->year()));
    }
    legend_->setLook(l);
    // The list after the months: filled once they are on the screen (at once for a
    // window already shown).
    if (months_[11]->isVisible())
        list_->setPlan(*plan_);
    else
        listPending_ = true;
    showLeave();
}

// Runs a handler and turns the message of its error into failed, with the second text left empty.
void YearOverview::guarded(const std::function<void()>& handler) {
    runGuarded(handler, [this](const QString& message) { emit failed(message, QString()); });
}

// A step beyond kMinYear or kMaxYear does nothing. The area and the school holidays carry over,
// the new year's leave is read afresh, and selected_ stays, so only the keys' day moves along.
void YearOverview::stepYear(int years) {
    const int year = plan_->year() + years;
    if (year < kMinYear || year > kMaxYear) return;
    plan_ = planOf(year, plan_->area());
    // The keys' day keeps its place in the new year (29 February to the 28th).
    const YearMonthDay at = decodeDate(cursor_);
    cursor_ = encodeDate(year, at.month, std::min(at.day, daysInMonth(year, at.month)));
    refresh();
}

void YearOverview::keyPressEvent(QKeyEvent* e) {
    // The arrows move the keys' day within the year, Space marks it.
    if (plan_ && (heldModifiers(e) & ~(Qt::ShiftModifier | Qt::AltModifier)) == Qt::NoModifier) {
        const int step = e->key() == Qt::Key_Left    ? -1
                         : e->key() == Qt::Key_Right ? 1
                         : e->key() == Qt::Key_Up    ? -7
                         : e->key() == Qt::Key_Down  ? 7
                                                     : 0;
        const DateSerial first = encodeDate(plan_->year(), 1, 1),
                         last = encodeDate(plan_->year(), 12, 31);
        if (step != 0 && heldModifiers(e) == Qt::NoModifier) {
            // Up and Down move by a week and stop at the year's ends: Down on 28 December gives 31
            // December, and Left on 1 January stays there.
            cursor_ = std::clamp(cursor_ + step, first, last);
            refresh();
            return;
        }
        if (e->key() == Qt::Key_Space) {
            const Qt::KeyboardModifiers m = heldModifiers(e);
            guarded([this, m] { markDay(cursor_, m); });
            return;
        }
    }
    if (heldModifiers(e) == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_PageUp:
                guarded([this] { stepYear(-1); });
                return;
            case Qt::Key_PageDown:
                guarded([this] { stepYear(1); });
                return;
            case Qt::Key_Escape:
                close();
                return;
            default:
                break;
        }
    }
    // Keys not used above go to the base class, which leaves them to be handled elsewhere.
    QWidget::keyPressEvent(e);
}

// Watches without consuming: the event goes on to December, which still paints itself.
bool YearOverview::eventFilter(QObject* watched, QEvent* e) {
    // December painted: every month is, and the list may follow.
    if (watched == months_[11] && e->type() == QEvent::Paint && listPending_)
        QTimer::singleShot(0, this, [this] {
            // Several paints may each queue a timer before the first one runs; the flag lets only
            // the first fill the list.
            if (!listPending_ || !plan_) return;
            listPending_ = false;
            list_->setPlan(*plan_);
        });
    return QWidget::eventFilter(watched, e);
}

void YearOverview::resizeEvent(QResizeEvent* e) {
    // The list takes at most a quarter of the window: the months come first.
    list_->setMaximumWidth(std::max(list_->minimumSizeHint().width(), e->size().width() / 4));
    QWidget::resizeEvent(e);
}

void YearOverview::changeEvent(QEvent* e) {
    // The months and the legend hold colours taken from the old palette, so they need a new look.
    if (e->type() == QEvent::PaletteChange) refresh();
    QWidget::changeEvent(e);
}

// Writes the shown year in paper colours, whatever the screen's palette, and leaves the window's
// own look alone. An empty result means success; otherwise it is the reason, which askPdf reports.
QString YearOverview::savePdf(const QString& path) const {
    YearLook l = look();
    l.colours = ColourScheme::paper();
    return writeYearPdf(path, *plan_, l);
}

void YearOverview::askPdf() {
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/Jahr-%1.pdf").arg(plan_->year());
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    // The dialog returns an empty path when it is cancelled, which is no error.
    if (path.isEmpty()) return;
    if (const QString reason = savePdf(path); !reason.isEmpty())
        emit failed(QStringLiteral("Konnte „%1“ nicht speichern").arg(path), reason);
}

// The module is loaded only when something is printed. It supplies the device, while the painting
// is done here through a callback, for the planner page or the year page.
void YearOverview::printPage(bool planner) {
    QLibrary module(printModulePath());
    const auto print = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunctionName));
    // Null both when the module cannot be loaded and when it lacks the function; errorString tells
    // which.
    if (print == nullptr) {
        emit failed(QStringLiteral("Drucken ist nicht möglich"), module.errorString());
        return;
    }
    // The callback is a plain function pointer and can capture nothing, so what it needs travels
    // through the context pointer. page is a local variable, so it may be used only until print
    // returns.
    struct Page {
        const YearPlan* plan;
        YearLook look;
        bool planner;
    } page{plan_.get(), look(), planner};
    page.look.colours = ColourScheme::paper();
    // A test names a file to print into: Qt's own dialog shows it as the printer, a
    // system's dialog that serves only its printers is not asked.
    const QByteArray file = qgetenv("TAGWEISER_PRINT_TO_FILE");
    // Without a file name the dialog is always asked for; with one, only where the system's dialog
    // can print into files.
    const bool ask = file.isEmpty() || platform::printDialogTakesFiles();
    print(
        this,
        [](QPagedPaintDevice* device, void* context) {
            const auto* p = static_cast<const Page*>(context);
            if (p->planner)
                paintPlannerPage(*device, *p->plan, p->look);
            else
                paintYearPage(*device, *p->plan, p->look);
        },
        &page, file.isEmpty() ? nullptr : file.constData(), ask ? 1 : 0);
}

}  // namespace tagweiser
