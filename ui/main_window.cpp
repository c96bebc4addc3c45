#include "ui/main_window.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "cli/autostart.hpp"

#include "date/iso8601.hpp"
#include "platform/day_change_watch.hpp"
#include "platform/memory.hpp"
#include "platform/qt_locale.hpp"
#include "platform/tray_host_watch.hpp"
#include "platform/window_system.hpp"
#include "settings/date_format_setting.hpp"
#include "settings/setting_store.hpp"
#include "settings/state_setting.hpp"
#include "ui/classic_style.hpp"
#include "ui/icons.hpp"
#include "ui/keys.hpp"
#include "ui/text_label.hpp"

namespace tagweiser {
namespace {

constexpr int kFeastLabelLeft = 232;

// The program's window is a main window to screen readers («frame»), though it is
// built on the month dialog.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tagweiser::MainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(LocaleData locale, std::unique_ptr<TrayBackend> trayBackend,
                       DateSerial initialDate, QWidget* parent)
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
    setFont(classicFont(12, false));

    // Empty until their texts are laid out: a child widget shown without a size would
    // be sized to its text on the spot, before the window is.
    longDateLabel_ = new TextLabel(QString(), this);
    longDateLabel_->setGeometry(72, 48, 0, 0);
    longDateLabel_->setFont(classicFont(11, false));
    feastLabel_ = new TextLabel(QString(), this);
    feastLabel_->setGeometry(kFeastLabelLeft, 48, 0, 0);
    feastLabel_->setFont(classicFont(12, false));

    okButton()->setAccessibleName(QStringLiteral("OK, Datum kopieren und beenden"));

    tray_ = new TrayIcon(std::move(trayBackend), this);
    connect(tray_, &TrayIcon::clicked, this, &MainWindow::trayClicked);
    // The program runs for days: today's frame follows midnight and clock changes.
    dayWatch_ = new platform::DayChangeWatch(this);
    connect(dayWatch_, &platform::DayChangeWatch::dayMayHaveChanged, this,
            guard([this] { grid()->setToday(today()); }));
    trayWatch_ = new platform::TrayHostWatch(this);
    connect(trayWatch_, &platform::TrayHostWatch::vanished, this, &MainWindow::trayVanished);
    connect(grid(), &MonthGrid::doubleClicked, this, guard([this] { copyDateToClipboard(); }));
    grid()->setDayLookProvider([this](DateSerial d) { return lookOf(d); });

    showLongDateAndFeast();
    tray_->setToolTip(weekHint());
    tray_->setIcon(programIcon());

    const DateFormatSetting setting = loadDateFormat();
    dateFormat_ = setting.pattern;
    const StateSetting state = loadState();
    days_.setState(state.state);
    showLongDateAndFeast();
    for (const QString& error : {setting.error, state.error}) {
        // Shown once the window is up, over it.
        if (!error.isEmpty()) QTimer::singleShot(0, this, [this, error] { showError(error); });
    }

    // Where minimising is not reported (Wayland), the icon is shown from the start when
    // there is a tray.
    if (!platform::minimisingIsReported())
        QTimer::singleShot(0, this, guard([this] {
                               if (!resident_) showTrayIcon();
                           }));
}

UserSettings MainWindow::currentSettings() {
    UserSettings s;
    s.pattern = dateFormat_;
    s.state = days_.state();
    try {
        const std::optional<bool> inTray = cli::autostartInTray();
        s.autostart = inTray.has_value();
        s.autostartInTray = inTray.value_or(true);
    } catch (const std::runtime_error&) {
        s.autostart = false;  // an entry that cannot be read is one the dialog can replace
    }
    return s;
}

void MainWindow::openSettings() {
    if (settingsDialog_) {  // already open: bring it up
        settingsDialog_->raise();
        settingsDialog_->activateWindow();
        return;
    }
    const UserSettings before = currentSettings();
    SettingsDialog dialog(before, localeData(), date(), this);
    settingsDialog_ = &dialog;
    const int result = dialog.exec();
    settingsDialog_ = nullptr;
    if (result == QDialog::Accepted) saveSettings(dialog.settings(), before);
}

void MainWindow::saveSettings(const UserSettings& s, const UserSettings& before) {
    std::vector<std::pair<const char*, QString>> values = {{kDateFormatKey, s.pattern}};
    // «keiner» is written only over a state that was there: a file without the line
    // already means no state.
    const QString stateCode = s.state ? toQString(code(*s.state)) : QString();
    if (s.state || readStoredText(kStateKey).state != StoredText::State::Missing)
        values.emplace_back(kStateKey, stateCode);
    // The window follows the values also when they cannot be kept for the next start.
    dateFormat_ = s.pattern;
    days_.setState(s.state);
    grid()->update();
    showLongDateAndFeast();
    if (!writeStoredTexts(values))
        showError(settingMessage("Konnte Daten für '%1' nicht setzen", kDateFormatKey));
    if (s.autostart != before.autostart ||
        (s.autostart && s.autostartInTray != before.autostartInTray)) {
        try {
            cli::setAutostart(s.autostart, s.autostartInTray);
        } catch (const std::runtime_error& e) {
            showError(QString::fromUtf8(e.what()));
        }
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e) {
    // The grid has no menu of its own; the window's is for the space around it.
    if (grid()->geometry().contains(e->pos())) return;
    QMenu menu(this);
    QAction* settings = menu.addAction(QStringLiteral("Einstellungen…"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));  // shown beside it
    connect(settings, &QAction::triggered, this, guard([this] { openSettings(); }));
    menu.exec(e->globalPos());
}

MainWindow::~MainWindow() = default;

QString MainWindow::weekHint() const {
    return QStringLiteral("Woche %1").arg(weekOfYear(date()));
}

void MainWindow::copyDateToClipboard() {
    copyToClipboard(format(toStdString(dateFormat_)));
}

void MainWindow::dateChanged() {
    DateSelectionWindow::dateChanged();
    showLongDateAndFeast();
    if (resident_) tray_->setToolTip(weekHint());
}

void MainWindow::showLongDateAndFeast() {
    longDateLabel_->setText(format("dddddd"));
    // The calendar follows the shown year, so every day gets its own year's feasts.
    feastLabel_->setText(toQString(days_.at(date()).feastName()));
    textsChanged();
}

void MainWindow::layOutTexts() {
    DateSelectionWindow::layOutTexts();
    // Both lines are as wide as their texts.  In a wider font than the layout was made
    // for, a long date reaches into the feast name: the name then moves right instead
    // of overlapping it.
    longDateLabel_->resize(longDateLabel_->sizeHint());
    const QPoint feastAt(std::max(kFeastLabelLeft, longDateLabel_->geometry().right() + 6), 48);
    feastLabel_->setGeometry(QRect(feastAt, feastLabel_->sizeHint()));
}

MonthGrid::DayLook MainWindow::lookOf(DateSerial day) const {
    MonthGrid::DayLook look;
    DayInfo info;
    try {
        info = days_.at(day);
    } catch (const DateError&) {
        return look;  // asked while painting, where nothing may throw; the grid shows no such day
    }
    if (info.isSunday()) look.text = colours().feast;
    if (!info.isFeast()) return look;
    look.toolTip = toQString(info.name());
    if (info.holiday != Holiday::Unknown) {
        // With a state: its public holidays stand out, on a cell of their own colour;
        // other feasts are named but are working days there.
        switch (info.holiday) {
            case Holiday::Yes:
                look.background = colours().holiday;
                look.text = colours().holidayText;
                look.toolTip +=
                    QStringLiteral(" (Feiertag in %1)").arg(toQString(name(*days_.state())));
                break;
            case Holiday::Partly:
                look.text = colours().regional;
                look.toolTip += QStringLiteral(" (Feiertag %1)").arg(toQString(info.where));
                break;
            default:
                if (!info.isSunday()) look.text = colours().regional;
                break;
        }
        return look;
    }
    if (info.isRegional()) {
        look.text = colours().regional;
        look.toolTip += QStringLiteral(" (regional)");
    } else {
        look.text = colours().feast;
    }
    return look;
}

QString MainWindow::spokenDayName(DateSerial day) const {
    QString name = DateSelectionWindow::spokenDayName(day);
    const QString feast = lookOf(day).toolTip;
    if (!feast.isEmpty()) name += QStringLiteral(", ") + feast;
    return name;
}

void MainWindow::okPressed() {
    copyDateToClipboard();
    close();
}

bool MainWindow::handleWindowKey(QKeyEvent* e) {
    if (DateSelectionWindow::handleWindowKey(e)) return true;
    if (e->key() == Qt::Key_Escape && heldModifiers(e) == Qt::NoModifier) {
        close();
        return true;
    }
    // A key of the window, not a QShortcut: with any shortcut Qt matches every key
    // pressed against the keyboard map first (8 K instructions an arrow key).
    if (e->key() == Qt::Key_Comma && heldModifiers(e) == Qt::ControlModifier) {
        guarded([this] { openSettings(); });
        return true;
    }
    return false;
}

void MainWindow::changeEvent(QEvent* e) {
    DateSelectionWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        !inTray_) {
        // Hidden after the state change has been handled by the window system.
        QTimer::singleShot(0, this, guard([this] { minimised(); }));
    }
}

void MainWindow::afterFirstPaint() {
    DateSelectionWindow::afterFirstPaint();
    // Drawing the icon in every size the window system takes can wait for the window.
    setWindowIcon(programIcon());
    platform::releaseFreedMemory();
}

void MainWindow::minimised() {
    if (!(windowState() & Qt::WindowMinimized) || inTray_) return;
    // Without a tray the window stays an ordinary minimised window, never unreachable.
    if (!enterTray()) return;
    hide();
    platform::releaseFreedMemory();
}

void MainWindow::makeTrayMenu() {
    if (trayMenu_) return;  // made when first needed: most runs never use the tray
    trayMenu_ = new QMenu(this);
    trayMenu_->addAction(QStringLiteral("Anzeigen"), this, &MainWindow::restoreFromTray);
    trayMenu_->addAction(QStringLiteral("Einstellungen…"), this, guard([this] { openSettings(); }));
    trayMenu_->addAction(QStringLiteral("Beenden"), this, [this] {
        close();
        QCoreApplication::quit();  // a hidden window's closing alone does not end it
    });
    tray_->setMenu(trayMenu_);
}

bool MainWindow::showTrayIcon() {
    makeTrayMenu();
    tray_->setToolTip(weekHint());
    if (!tray_->setActive(true)) return false;
    trayWatch_->start();
    // Where minimising is not reported the icon stays while the program runs: it is
    // the way to hide the window and to bring it back.
    if (!platform::minimisingIsReported()) resident_ = true;
    return true;
}

bool MainWindow::enterTray() {
    if (!resident_ && !showTrayIcon()) return false;
    inTray_ = true;
    return true;
}

void MainWindow::trayClicked() {
    if (resident_ && isVisible() && !inTray_) {
        hide();
        inTray_ = true;
        platform::releaseFreedMemory();
        return;
    }
    restoreFromTray();
}

void MainWindow::trayVanished() {
    if (resident_) {
        // The icon is gone with its host: the window is an ordinary window again.
        resident_ = false;
        trayWatch_->stop();
        tray_->setActive(false);
        if (inTray_) {
            inTray_ = false;
            show();
        }
        return;
    }
    if (!inTray_) return;
    // Back as an ordinary minimised window: never unreachable.  A tray that comes back
    // later changes nothing.
    inTray_ = false;
    trayWatch_->stop();
    tray_->setActive(false);
    showMinimized();
}

void MainWindow::bringToFront() {
    if (inTray_ || !isVisible()) {
        restoreFromTray();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::restoreFromTray() {
    inTray_ = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    grid()->setFocus();
    if (resident_) return;  // the icon stays
    trayWatch_->stop();
    tray_->setActive(false);
}

}  // namespace tagweiser
