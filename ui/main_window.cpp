#include "main_window.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "date_format_setting.hpp"
#include "icons.hpp"
#include "month_grid.hpp"
#include "qt_locale.hpp"
#include "tray/tray_icon.hpp"

namespace tagweiser {
namespace {

// Gives memory that start-up used and freed (font configuration, the first layout)
// back to the system, so the program sits small in the tray all day.
void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

constexpr int kFeastLabelLeft = 232;
const QColor kFeastColour(0xc0, 0x00, 0x00);
const QColor kRegionalColour(0xb0, 0x60, 0x00);

}  // namespace

MainWindow::MainWindow(LocaleData locale, std::unique_ptr<TrayBackend> trayBackend, QWidget* parent)
    : DateSelectionWindow(std::move(locale), parent) {
    setWindowTitle(QStringLiteral("Tagweiser von K.Brennholt"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(classicFont(12, false));

    lblWeekDay_ = new QLabel(QStringLiteral("  "), this);
    lblWeekDay_->move(72, 48);
    lblWeekDay_->setFont(classicFont(11, false));
    lblFeiertag_ = new QLabel(this);
    lblFeiertag_->move(kFeastLabelLeft, 48);
    lblFeiertag_->setFont(classicFont(12, false));
    for (QLabel* l : {lblWeekDay_, lblFeiertag_}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
    }

    tray_ = new TrayIcon(std::move(trayBackend), this);
    connect(tray_, &TrayIcon::clicked, this, &MainWindow::restoreFromTray);
    connect(tray_, &TrayIcon::rightClicked, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { showTrayMenu(pos); });
    connect(grid(), &MonthGrid::doubleClicked, this,
            [this] { guarded([this] { copyDateToClipboard(); }); });
    disconnect(okButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, [this] {
        guarded([this] {
            copyDateToClipboard();
            close();
        });
    });
    grid()->setDayLookProvider([this](DateSerial d) { return lookOf(d); });

    // Selecting today again fills the long-date line and the feast name, and builds
    // the calendar of today's year on the way.
    setDate(today());
    tray_->setToolTip(weekHint());
    tray_->setIcon(programIcon());

    const DateFormatSetting setting = loadDateFormat();
    dateFormat_ = setting.pattern;
    if (!setting.error.isEmpty()) {
        // Shown once the window is up, over it.
        QTimer::singleShot(0, this, [this, message = setting.error] { showError(message); });
    }
}

MainWindow::~MainWindow() = default;

QString MainWindow::weekHint() const {
    return QStringLiteral("Woche %1").arg(weekNumberLabel()->text());
}

void MainWindow::copyDateToClipboard() {
    copyToClipboard(format(toStdString(dateFormat_)));
}

const WorkingCalendar& MainWindow::calendarFor(int year) {
    if (!calendar_ || calendar_->year() != year) calendar_.emplace(year, YearInput::Exact);
    return *calendar_;
}

void MainWindow::dateChanged() {
    DateSelectionWindow::dateChanged();
    lblWeekDay_->setText(format("dddddd"));
    lblWeekDay_->adjustSize();
    const DateRec r = decodeDate(date());
    // The calendar follows the shown year, so every day gets its own year's feasts.
    const WorkingCalendar& cal = calendarFor(r.year);
    const DayKind k = cal.dayKind(r.day, r.month);
    lblFeiertag_->setText(FeastCalendar::isFeast(k) ? toQString(cal.workKindName(k)) : QString());
    lblFeiertag_->adjustSize();
    // In a wider font than the layout was made for, a long date reaches into the feast
    // name: the name then moves right instead of overlapping it.
    lblFeiertag_->move(std::max(kFeastLabelLeft, lblWeekDay_->geometry().right() + 6), 48);
}

MonthGrid::DayLook MainWindow::lookOf(DateSerial day) const noexcept {
    MonthGrid::DayLook look;
    // Runs while painting, where nothing may throw; days outside the range look plain.
    if (day < kMinSerial || day > kMaxSerial) return look;
    const DateRec r = decodeDate(day);
    if (!calendar_ || calendar_->year() != r.year) return look;
    const DayKind k = calendar_->dayKind(r.day, r.month);
    if (dayOfWeek(day) == 1) look.text = kFeastColour;
    if (!FeastCalendar::isFeast(k)) return look;
    look.toolTip = toQString(calendar_->workKindName(k));
    if (calendar_->isWorkRegional(k)) {
        look.text = kRegionalColour;
        look.toolTip += QStringLiteral(" (regional)");
    } else {
        look.text = kFeastColour;
    }
    return look;
}

bool MainWindow::handleWindowKey(QKeyEvent* e) {
    if (DateSelectionWindow::handleWindowKey(e)) return true;
    if (e->key() == Qt::Key_Escape && heldModifiers(e) == Qt::NoModifier) {
        close();
        return true;
    }
    return false;
}

void MainWindow::changeEvent(QEvent* e) {
    DateSelectionWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        !inTray_) {
        // Hidden after the state change has been handled by the window system.
        QTimer::singleShot(0, this, [this] { guarded([this] { minimised(); }); });
    }
}

void MainWindow::afterFirstPaint() {
    DateSelectionWindow::afterFirstPaint();
    // Drawing the icon in every size the window system takes can wait for the window.
    setWindowIcon(programIcon());
    releaseFreedMemory();
}

void MainWindow::minimised() {
    if (!(windowState() & Qt::WindowMinimized) || inTray_) return;
    // Without a tray the window stays an ordinary minimised window, never unreachable.
    if (!enterTray()) return;
    hide();
    releaseFreedMemory();
}

void MainWindow::showTrayMenu(QPoint screenPos) {
    // Built when asked for: most runs never open it.
    if (!trayMenu_) {
        trayMenu_ = new QMenu(this);
        trayMenu_->addAction(QStringLiteral("Anzeigen"), this, &MainWindow::restoreFromTray);
        trayMenu_->addAction(QStringLiteral("Beenden"), this, [this] {
            close();
            QCoreApplication::quit();  // a hidden window's closing alone does not end it
        });
    }
    trayMenu_->popup(screenPos);
}

bool MainWindow::enterTray() {
    tray_->setToolTip(weekHint());
    if (!tray_->setActive(true)) return false;
    inTray_ = true;
    return true;
}

void MainWindow::restoreFromTray() {
    inTray_ = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    grid()->setFocus();
    tray_->setActive(false);
}

}  // namespace tagweiser
