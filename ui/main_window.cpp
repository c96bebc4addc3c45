// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "date/iso8601.hpp"
#include "platform/clipboard_keeper.hpp"
#include "platform/leave_data.hpp"
#include "platform/qt_text.hpp"
#include "platform/school_data.hpp"
#include "ui/classic_style.hpp"
#include "ui/icons.hpp"
#include "ui/keys.hpp"
#include "ui/settings_dialog.hpp"
#include "ui/text_label.hpp"
#include "ui/tray_controller.hpp"
#include "ui/year_overview.hpp"

namespace tagweiser {
namespace {

constexpr int kFeastLabelLeft = 232;
constexpr int kLongDateLeft = 72;
constexpr int kDateLineTop = 48;
// Where a date line too long for its place starts and ends: the grid's edges, and
// the window's margin right of the grid.
constexpr int kDateLineLeftmost = 22;
constexpr int kDateLineRightMargin = 10;

// The program's window is a main window to screen readers («frame»), though it is
// built on the month dialog.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tagweiser::MainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(LocaleData locale, const LoadedSettings& settings,
                       std::unique_ptr<TrayBackend> trayBackend, DateSerial initialDate,
                       QWidget* parent)
    : DateSelectionWindow(std::move(locale), initialDate, parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)accessible;
    setWindowTitle(QStringLiteral("Tagweiser von K.Brennholt"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(classicFont(12));

    // Empty until their texts are laid out: a child widget shown without a size would
    // be sized to its text on the spot, before the window is.
    longDateLabel_ = new TextLabel(QString(), this);
    longDateLabel_->setGeometry(kLongDateLeft, kDateLineTop, 0, 0);
    longDateLabel_->setFont(classicFont(11));
    feastLabel_ = new TextLabel(QString(), this);
    feastLabel_->setGeometry(kFeastLabelLeft, kDateLineTop, 0, 0);
    feastLabel_->setFont(classicFont(12));

    okButton()->setAccessibleName(QStringLiteral("OK, Datum kopieren und beenden"));

    tray_ = new TrayController(this, std::move(trayBackend), TrayController::platformMode(), this);
    tray_->setToolTipSource([this] { return weekHint(); });
    for (const WindowCommand& c : commands())
        if ((c.places & WindowCommand::TrayMenu) != 0) tray_->addMenuEntry(c.text, guard(c.run));
    connect(this, &DateSelectionWindow::todayChanged, this, guard([this] { showTrayIcon(); }));
    connect(tray_, &TrayController::restored, grid(), [this] { grid()->setFocus(); });
    connect(grid(), &MonthGrid::doubleClicked, this, guard([this] { copyDateToClipboard(); }));
    grid()->setDayLookProvider([this](DateSerial d) { return lookOf(d); });

    settings_ = settings.settings;
    days_.setState(settings_.state);
    // The grid marks the kept leave too; a plan that cannot be read is the year
    // window's to say.
    days_.setLeaveSource([](int year) {
        try {
            return platform::loadKeptLeave(year).days;
        } catch (const std::exception&) {
            return std::vector<LeaveDay>{};
        }
    });
    startupErrors_ = settings.errors;
    if (std::optional<SettingError> school = loadSchoolHolidays())
        startupErrors_.push_back(std::move(*school));
    grid()->setMondayFirst(settings_.mondayFirst);
    showLongDateAndFeast();
    showTrayIcon();
    // Shown before the window, in one box; in the tray from the event loop.
    if (!startupErrors_.empty()) QTimer::singleShot(0, this, [this] { showStartupErrors(); });
}

void MainWindow::setVisible(bool visible) {
    if (visible) showStartupErrors();
    DateSelectionWindow::setVisible(visible);
}

void MainWindow::showStartupErrors() {
    if (startupErrors_.empty()) return;
    const SettingError all = together(startupErrors_);
    startupErrors_.clear();
    showError(all.message, all.reason);
}

MainWindow::~MainWindow() = default;

void MainWindow::openSettings() {
    if (settingsDialog_) {  // already open: bring it up
        settingsDialog_->raise();
        settingsDialog_->activateWindow();
        return;
    }
    const UserSettings before = readSettings(settings_);
    SettingsDialog dialog(before, localeData(), date(), this);
    settingsDialog_ = &dialog;
    // An import takes effect at once, whatever the dialog ends with.
    connect(&dialog, &SettingsDialog::schoolHolidaysChanged, this, [this] {
        if (const std::optional<SettingError> school = loadSchoolHolidays())
            showError(school->message, school->reason);
        grid()->update();
        showLongDateAndFeast();
    });
    const int result = dialog.exec();
    settingsDialog_ = nullptr;
    if (result != QDialog::Accepted) return;
    const UserSettings after = dialog.settings();
    // The window follows the values also when they cannot be kept for the next start.
    apply(after);
    if (const std::vector<SettingError> errors = saveChangedSettings(before, after);
        !errors.empty()) {
        const SettingError all = together(errors);
        showError(all.message, all.reason);
    }
}

std::optional<SettingError> MainWindow::loadSchoolHolidays() {
    const std::optional<State> state = settings_.state ? settings_.state->state() : std::nullopt;
    if (!settings_.schoolHolidays || !state) {
        days_.setSchoolHolidays(nullptr);
        return std::nullopt;
    }
    platform::SchoolData read = platform::loadSchoolHolidays(*state, settings_.schoolType);
    days_.setSchoolHolidays(std::make_shared<const SchoolHolidays>(std::move(read.holidays)));
    if (read.problem.empty() || read.tableMissing) return std::nullopt;
    return SettingError{QStringLiteral("Konnte die Schulferien nicht lesen"),
                        toQString(read.problem)};
}

void MainWindow::apply(const UserSettings& settings) {
    settings_ = settings;
    days_.setState(settings.state);
    if (const std::optional<SettingError> school = loadSchoolHolidays())
        showError(school->message, school->reason);
    grid()->setMondayFirst(settings.mondayFirst);
    grid()->update();
    showLongDateAndFeast();
    showTrayIcon();
}

void MainWindow::openYearOverview() {
    if (yearOverview_ == nullptr) {
        yearOverview_ = new YearOverview(this);
        connect(yearOverview_, &YearOverview::daySelected, this, [this](DateSerial day) {
            guarded([this, day] {
                setDate(day);
                tray_->bringToFront();
            });
        });
        connect(
            yearOverview_, &YearOverview::failed, this,
            [this](const QString& message, const QString& reason) { showError(message, reason); });
        connect(yearOverview_, &YearOverview::leaveKept, this, [this] {
            days_.forget();
            grid()->update();
        });
    }
    yearOverview_->setLeaveAllowance(leaveAllowance(decodeDate(date()).year));
    yearOverview_->open(decodeDate(date()).year, settings_.state, today(), date(),
                        days_.schoolHolidays());
}

int MainWindow::leaveAllowance(int year) const {
    // The days carried over from last year count in the year they were carried into, as
    // long as they have not lapsed today.
    const YearMonthDay now = decodeDate(today());
    const bool carried =
        year == now.year &&
        (now.month < settings_.carriedUntil.month ||
         (now.month == settings_.carriedUntil.month && now.day <= settings_.carriedUntil.day));
    return settings_.leaveHalves + (carried ? settings_.carriedHalves : 0);
}

void MainWindow::showTrayIcon() {
    // Today's week, whatever day is selected: what one reads at a glance.
    tray_->showWeek(settings_.weekInTrayIcon ? weekOfYear(today()) : 0);
}

bool MainWindow::selectionFollowsToday() const {
    return tray_->isInTray() || !isVisible();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e) {
    // The grid has no menu of its own; the window's is for the space around it.
    if (grid()->geometry().contains(e->pos())) return;
    QMenu menu(this);
    addToMenu(menu, commands(), WindowCommand::ContextMenu,
              [this](const WindowCommand& c) { guarded(c.run); });
    menu.exec(e->globalPos());
}

QString MainWindow::weekHint() const {
    return QStringLiteral("Woche %1").arg(weekOfYear(date()));
}

void MainWindow::copyDateToClipboard() {
    copyToClipboard(format(toStdString(settings_.pattern)));
}

void MainWindow::dateChanged() {
    DateSelectionWindow::dateChanged();
    showLongDateAndFeast();
    tray_->toolTipChanged();
}

void MainWindow::showLongDateAndFeast() {
    longDateLabel_->setText(format("dddddd"));
    // The calendar follows the shown year, so every day gets its own year's feasts.  The
    // line names the day's one kind: with a chosen area that area's, without one the
    // table's.
    const CalendarYear& year = days_.yearOf(date());
    const int doy = year.dayIndex(date());
    const DayKind kind = days_.state() ? year.kind(doy) : year.tableKind(doy);
    feastLabel_->setText(isFeast(kind) ? toQString(year.nameOf(kind)) : QString());
    // The day's feasts with their status and the spans it lies in («Sommerferien»).
    const QString about = lookOf(date()).toolTip;
    feastLabel_->setToolTip(about);
    longDateLabel_->setToolTip(about);
    textsChanged();
}

void MainWindow::layOutTexts() {
    DateSelectionWindow::layOutTexts();
    // Both lines are as wide as their texts, the name at its place when it fits there.
    // A longer name (or a long date in a wider font) is never cut nor laid over the
    // date: it moves left up to the date's end; if still too long the date line starts
    // at the grid's edge; the longest names are then set a pixel smaller.
    longDateLabel_->resize(longDateLabel_->sizeHint());
    if (longDateLabel_->x() != kLongDateLeft) longDateLabel_->move(kLongDateLeft, kDateLineTop);
    if (feastLabelSmall_) {
        feastLabel_->setFont(classicFont(12));
        feastLabelSmall_ = false;
    }
    const auto fits = [this](int left) {
        return left + feastLabel_->sizeHint().width() <= width() - kDateLineRightMargin;
    };
    const auto afterDate = [this] { return longDateLabel_->geometry().right() + 6; };
    int left = std::max(kFeastLabelLeft, afterDate());
    if (!fits(left)) {
        left = afterDate();
        if (!fits(left)) {
            longDateLabel_->move(kDateLineLeftmost, kDateLineTop);
            left = afterDate();
            if (!fits(left)) {
                feastLabel_->setFont(classicFont(11));
                feastLabelSmall_ = true;
            }
        }
    }
    feastLabel_->setGeometry(QRect(QPoint(left, kDateLineTop), feastLabel_->sizeHint()));
}

void MainWindow::dateLineCovered(bool covered) {
    longDateLabel_->setVisible(!covered);
    feastLabel_->setVisible(!covered);
}

DayLook MainWindow::lookOf(DateSerial day) const {
    try {
        return dayLookOf(days_.planOf(day), day, colours());
    } catch (const DateError&) {
        return {};  // asked while painting, where nothing may throw; the grid shows no such day
    }
}

QString MainWindow::spokenDayName(DateSerial day) const {
    QString name = DateSelectionWindow::spokenDayName(day);
    const QString feast = lookOf(day).toolTip;
    if (!feast.isEmpty()) name += QStringLiteral(", ") + feast;
    return name;
}

void MainWindow::okPressed() {
    // The program ends right after: where the system has a keeper that takes the text
    // directly, the program does not offer it itself.
    const QString text = format(toStdString(settings_.pattern));
    if (!platform::copyToOutliveProgram(text)) copyToClipboard(text);
    close();
}

void MainWindow::escapePressed() {
    close();
}

WindowCommands MainWindow::makeCommands() {
    // Keys of the window's key map, not QShortcuts: with any shortcut Qt matches every
    // key pressed against the keyboard map first.
    WindowCommands commands = DateSelectionWindow::makeCommands();
    const unsigned both = WindowCommand::ContextMenu | WindowCommand::TrayMenu;
    commands.push_back({QStringLiteral("Jahresübersicht…"), Qt::CTRL | Qt::Key_J, both,
                        [this] { openYearOverview(); }});
    commands.push_back({QStringLiteral("Einstellungen…"), Qt::CTRL | Qt::Key_Comma, both,
                        [this] { openSettings(); }});
    return commands;
}

void MainWindow::afterFirstPaint() {
    DateSelectionWindow::afterFirstPaint();
    // Drawing the icon in every size the window system takes can wait for the window.
    setWindowIcon(programIcon());
}

}  // namespace tagweiser
