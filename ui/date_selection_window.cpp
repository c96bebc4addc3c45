// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/date_selection_window.hpp"

#include <algorithm>

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "calendar/date_text.hpp"
#include "date/iso8601.hpp"
#include "platform/clock.hpp"
#include "platform/day_change_watch.hpp"
#include "platform/qt_text.hpp"
#include "platform/window_system.hpp"
#include "ui/classic_style.hpp"
#include "ui/go_to_field.hpp"
#include "ui/guarded.hpp"
#include "ui/icons.hpp"
#include "ui/keys.hpp"
#include "ui/month_grid.hpp"
#include "ui/text_label.hpp"

namespace tagweiser {

namespace {

TextLabel* makeLabel(QWidget* parent, QRect geometry, const QFont& font, const QString& text) {
    auto* l = new TextLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}

// Push buttons like OK, not tool buttons: a second kind of button would bring more of
// Qt's code into memory for two arrows.
QPushButton* makeArrowButton(QWidget* parent, QRect geometry, const QString& name, bool left) {
    auto* b = new QPushButton(parent);
    b->setAutoDefault(false);  // never the dialog's button for Enter
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setGeometry(geometry);
    b->setIcon(QIcon(arrowGlyph(left)));
    b->setIconSize(QSize(13, 13));
    b->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
    return b;
}

}  // namespace

DateSelectionWindow::DateSelectionWindow(LocaleData locale, DateSerial initialDate, QWidget* parent)
    : QDialog(parent), locale_(std::move(locale)) {
    setWindowTitle(QStringLiteral("Datum auswählen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(classicFont(11, Weight::Bold));
    grid_ = new MonthGrid(initialDate, platform::today(), this);
    grid_->setGeometry(22, 65, 318, 120);
    grid_->setFont(classicFont(12));
    QStringList names, fullNames;
    for (const auto& n : locale_.shortDayNames) names << toQString(n);
    for (const auto& n : locale_.longDayNames) fullNames << toQString(n);
    grid_->setWeekdayNames(names, fullNames);
    grid_->setDayNameProvider([this](DateSerial d) { return spokenDayName(d); });

    // The OK glyph is drawn by the program: no icon theme, image plugin or SVG
    // library is loaded for it.
    okBtn_ = new QPushButton(QIcon(okGlyph()), QStringLiteral("OK"), this);
    okBtn_->setIconSize(QSize(16, 16));
    okBtn_->setGeometry(136, 200, 89, 33);
    okBtn_->setFont(classicFont(12));
    okBtn_->setDefault(true);
    okBtn_->setAccessibleName(QStringLiteral("OK, Datum übernehmen"));
    setTabOrder(grid_, okBtn_);

    titleLabel_ = makeLabel(this, {46, 18, 171, 23}, classicFont(16, Weight::Bold), QString());
    titleLabel_->setAlignment(Qt::AlignCenter);
    kwLabel_ = makeLabel(this, {264, 16, 42, 20}, classicFont(16, Weight::Bold, Slant::Italic),
                         QStringLiteral("KW:"));
    kwNumLabel_ =
        makeLabel(this, {304, 16, 30, 20}, classicFont(16, Weight::Bold, Slant::Italic), QString());
    // «KW:» and the number are read as one: «Kalenderwoche 13».
    kwLabel_->setAccessibleHidden(true);
    kwNumLabel_->setAccessiblePrefix(QStringLiteral("Kalenderwoche "));
    prevMonthBtn_ =
        makeArrowButton(this, {22, 16, 20, 20}, QStringLiteral("Vorheriger Monat"), true);
    nextMonthBtn_ =
        makeArrowButton(this, {232, 16, 20, 20}, QStringLiteral("Nächster Monat"), false);

    connect(grid_, &MonthGrid::changed, this, guard([this] { dateChanged(); }));
    // The window runs for days: today's frame and keypad 5 follow midnight, clock
    // changes and the time zone.
    auto* dayWatch = new platform::DayChangeWatch(this);
    connect(dayWatch, &platform::DayChangeWatch::dayMayHaveChanged, this,
            guard([this] { setToday(platform::today()); }));
    connect(prevMonthBtn_, &QPushButton::clicked, this, guard([this] { grid_->previousMonth(); }));
    connect(nextMonthBtn_, &QPushButton::clicked, this, guard([this] { grid_->nextMonth(); }));
    connect(okBtn_, &QPushButton::clicked, this, guard([this] { okPressed(); }));

    for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(okBtn_),
                       static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
    titleLabel_->setToolTip(QStringLiteral("Gehe zu Datum (Strg+G)"));

    grid_->setFocus();
    applyColours();
    showTitleAndWeek();
    textsChanged();
}

void DateSelectionWindow::applyColours() {
    colours_ = ColourScheme::from(QApplication::palette());
    // The face of the window, and the text of every label on it (they inherit it).
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, colours_.window);
    pal.setColor(QPalette::WindowText, colours_.windowText);
    pal.setColor(QPalette::ButtonText, colours_.headerText);  // the OK button's caption
    setPalette(pal);
    grid_->setColours(colours_);
}

void DateSelectionWindow::textsChanged() {
    if (isVisible())
        layOutTexts();
    else  // posted once however often the texts change meanwhile (Qt merges the requests)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void DateSelectionWindow::layOutTexts() {
    for (const TextLabel* l : {titleLabel_, kwLabel_, kwNumLabel_}) l->layOut();
}

bool DateSelectionWindow::event(QEvent* e) {
    if (e->type() == QEvent::LayoutRequest) {
        layOutTexts();
        return QDialog::event(e);
    }
    if (e->type() == QEvent::ApplicationPaletteChange) {
        const bool handled = QDialog::event(e);
        guarded([this] { applyColours(); });
        return handled;
    }
    if (e->type() == QEvent::WindowStateChange) {
        // The window has one size: a maximise asked for anyway (the maximise button
        // Qt's own Wayland title bar draws for every window) is undone at once, so the
        // window stays where it was.
        constexpr Qt::WindowStates larger = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (windowState() & larger) setWindowState(windowState() & ~larger);
    }
    return QDialog::event(e);
}

DateSerial DateSelectionWindow::date() const {
    return grid_->date();
}

void DateSelectionWindow::setDate(DateSerial d) {
    grid_->setDate(d);
}

DateSerial DateSelectionWindow::today() const {
    return grid_->today();
}

void DateSelectionWindow::setToday(DateSerial t) {
    if (t == grid_->today()) return;
    const bool onToday = date() == grid_->today();
    grid_->setToday(t);
    if (onToday && selectionFollowsToday()) setDate(t);
    emit todayChanged();
}

QString DateSelectionWindow::format(std::string_view pattern) const {
    return toQString(formatDate(pattern, date(), locale_));
}

void DateSelectionWindow::centreOnScreen() {
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

QString DateSelectionWindow::spokenDayName(DateSerial day) const {
    return toQString(formatDate("dddddd", day, locale_));
}

void DateSelectionWindow::showTitleAndWeek() {
    const QString title = format("MMMM YYYY");
    titleLabel_->setText(title);
    if (grid_->accessibleName() != title) grid_->setAccessibleName(title);
    kwNumLabel_->setText(QString::number(weekOfYear(date())));
}

void DateSelectionWindow::dateChanged() {
    showTitleAndWeek();
}

void DateSelectionWindow::okPressed() {
    accept();
}

bool DateSelectionWindow::handleWindowKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = heldModifiers(e);
    if (mods == Qt::NoModifier) {
        // The arrows of the grid step across month and year edges, where the grid alone
        // would stop at the edge of the month.
        if (const int step = MonthGrid::arrowStep(e->key()); step != 0) {
            if (focusWidget() != grid_) return false;
            guarded([this, step] { grid_->stepDays(step); });
            return true;
        }
        switch (e->key()) {
            case Qt::Key_PageUp:
                guarded([this] { grid_->previousMonth(); });
                return true;
            case Qt::Key_PageDown:
                guarded([this] { grid_->nextMonth(); });
                return true;
            case Qt::Key_Home:  // the week's first day as the grid shows it (Sunday or Monday)
                guarded([this] { setDate(firstDayOfShownWeek()); });
                return true;
            case Qt::Key_End:  // and its last (Saturday or Sunday)
                guarded([this] { setDate(firstDayOfShownWeek() + 6); });
                return true;
            case Qt::Key_5:
            case Qt::Key_Clear:  // keypad 5 with Num Lock off
                // Back to today; the key goes on to the focused control.
                if (platform::isKeypadFive(e)) guarded([this] { setDate(today()); });
                return false;
            default:
                return false;
        }
    }
    if (mods == Qt::ShiftModifier && (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown)) {
        const int years = e->key() == Qt::Key_PageUp ? -1 : 1;
        guarded([this, years] { stepYears(years); });
        return true;
    }
    if (const WindowCommand* c = commandOfKey(commands(), e)) {
        guarded(c->run);
        return true;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_C)
        guarded([this] { copyToClipboard(format("dddddd")); });  // and goes on
    return false;
}

const WindowCommands& DateSelectionWindow::commands() {
    if (commands_.empty()) commands_ = makeCommands();
    return commands_;
}

WindowCommands DateSelectionWindow::makeCommands() {
    return {{QStringLiteral("Gehe zu Datum…"), Qt::CTRL | Qt::Key_G, WindowCommand::ContextMenu,
             [this] { openGoToField(); }}};
}

DateSerial DateSelectionWindow::firstDayOfShownWeek() const {
    return date() - (dayOfWeek(date()) - grid_->weekdayOfColumn(0) + 7) % 7;
}

void DateSelectionWindow::stepYears(int years) {
    const YearMonthDay d = decodeDate(date());
    const int year = d.year + years;
    if (year < kMinYear || year > kMaxYear) throw DateError();
    setDate(encodeDate(year, d.month, std::min(d.day, daysInMonth(year, d.month))));
}

void DateSelectionWindow::openGoToField() {
    if (goTo_ == nullptr) {
        goTo_ = new GoToField(this);
        connect(goTo_, &GoToField::submitted, this,
                [this](const QString& text) { guarded([this, text] { goTo(text); }); });
        connect(goTo_, &GoToField::cancelled, this, guard([this] { closeGoToField(); }));
        connect(goTo_, &GoToField::messageShown, this, &DateSelectionWindow::dateLineCovered);
    }
    goTo_->open();
}

void DateSelectionWindow::goTo(const QString& text) {
    std::optional<DateSerial> day;
    try {
        day = readDate(toStdString(text), date(), today());
    } catch (const DateError& e) {  // a day that does not exist, or beyond 9999
        goTo_->showUnreadable(QString::fromUtf8(e.what()));
        return;
    }
    if (!day) {
        goTo_->showUnreadable();
        return;
    }
    setDate(*day);
    closeGoToField();
}

void DateSelectionWindow::closeGoToField() {
    goTo_->close();
    grid_->setFocus(Qt::OtherFocusReason);
}

void DateSelectionWindow::afterFirstPaint() {}

bool DateSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == okBtn_ && firstPaintPending_) {
        firstPaintPending_ = false;
        QTimer::singleShot(0, this, [this] {
            guarded([this] { afterFirstPaint(); });
            emit firstPainted();
        });
    }
    if (watched == titleLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        guarded([this] { openGoToField(); });
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // A key not consumed by the focused child travels on to this window; it has been
    // handled at the child already.
    if (watched == this && focusWidget() != nullptr && focusWidget() != this)
        return QDialog::eventFilter(watched, event);
    if (handleWindowKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void DateSelectionWindow::escapePressed() {}

void DateSelectionWindow::keyPressEvent(QKeyEvent* e) {
    // Escape reaches the window from whatever has the focus; it is never the dialog's
    // «reject».
    if (e->key() == Qt::Key_Escape) {
        if (heldModifiers(e) == Qt::NoModifier) guarded([this] { escapePressed(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

void DateSelectionWindow::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // A raised bevel: light on the top and left, shadow on the bottom and right.  A
    // label that changed inside it does not touch its lines.
    const QRect bevel = bevelRect(), inside = bevel.adjusted(2, 2, -2, -2);
    const QRegion& region = e->region();
    if (std::none_of(region.begin(), region.end(),
                     [&](const QRect& r) { return r.intersects(bevel) && !inside.contains(r); }))
        return;
    QPainter p(this);
    qDrawShadeRect(&p, bevel, palette(), false, 1, 0);
}

void DateSelectionWindow::guarded(const std::function<void()>& handler) {
    runGuarded(handler, [this](const QString& message) { showError(message); });
}

void DateSelectionWindow::showError(const QString& message, const QString& reason) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    box.setInformativeText(reason);
    box.exec();
}

void DateSelectionWindow::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tagweiser
