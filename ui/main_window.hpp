// The program's window: the month window plus the long date and feast line, copying in
// the user's pattern, Escape to close and hiding into the tray while minimised, the
// chosen state's public holidays and the settings dialog.
#pragma once

#include <memory>

#include "calendar/day_lookup.hpp"
#include "tray/tray_icon.hpp"
#include "ui/date_selection_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/settings_dialog.hpp"

class QMenu;

namespace tagweiser {

class TextLabel;

namespace platform {
class DayChangeWatch;
class TrayHostWatch;
}  // namespace platform

class MainWindow : public DateSelectionWindow {
    Q_OBJECT
  public:
    // Without a tray backend the desktop's notification area is used.
    explicit MainWindow(LocaleData locale, std::unique_ptr<TrayBackend> tray = nullptr,
                        DateSerial initialDate = today(), QWidget* parent = nullptr);
    ~MainWindow() override;

    TextLabel* longDateLabel() const { return longDateLabel_; }
    TextLabel* feastLabel() const { return feastLabel_; }
    TrayIcon* trayIcon() const { return tray_; }
    const QString& dateFormat() const { return dateFormat_; }

    // "Woche N" with the week of the selected date.
    QString weekHint() const;
    // Copies the selected date in the user's pattern.
    void copyDateToClipboard();
    // Back from the tray: shows, raises and focuses the window; removes the icon.
    void restoreFromTray();
    // Another start asked for the window: from the tray, from minimised or from behind
    // other windows, with the date the user left selected.
    void bringToFront();
    // Shows the tray icon with the week hint in place of the window (which the caller
    // hides if shown); false, and nothing done, when there is no tray.
    bool enterTray();
    // The tray icon's menu: show the window, or end the program.
    QMenu* trayMenu() const { return trayMenu_; }
    // Whether the window is hidden in the tray.
    bool isInTray() const { return inTray_; }
    // Whether the icon is shown all the time (where minimising is not reported).
    bool hasResidentTrayIcon() const { return resident_; }

    // The settings as they are now (the autostart entry read from its file).
    UserSettings currentSettings();
    // «Einstellungen…»: the dialog; OK saves and applies what it holds.
    void openSettings();
    std::optional<State> state() const { return days_.state(); }
    SettingsDialog* settingsDialog() const { return settingsDialog_; }

  protected:
    bool handleWindowKey(QKeyEvent* e) override;
    void dateChanged() override;
    void okPressed() override;
    QString spokenDayName(DateSerial day) const override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void afterFirstPaint() override;
    void layOutTexts() override;

  private:
    void showLongDateAndFeast();
    void minimised();
    // The tray went away while the window was hidden in it (or, resident, at all).
    void trayVanished();
    void makeTrayMenu();
    // Shows the icon with the week hint; false when there is no tray.
    bool showTrayIcon();
    // A click on the icon: brings the window back; with a resident icon, hides a shown
    // window.
    void trayClicked();
    // Saves the settings (the setting file or registry; the autostart entry when it
    // differs from before) and applies them to the window at once; errors are shown in
    // the error box.
    void saveSettings(const UserSettings& s, const UserSettings& before);
    MonthGrid::DayLook lookOf(DateSerial day) const;

    TextLabel* longDateLabel_;
    TextLabel* feastLabel_;
    TrayIcon* tray_;
    platform::TrayHostWatch* trayWatch_;
    platform::DayChangeWatch* dayWatch_;
    mutable DayLookup days_;  // a cache of the shown year's calendar
    QMenu* trayMenu_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    QString dateFormat_;
    bool inTray_ = false;
    bool resident_ = false;  // the icon stays while the program runs (Wayland)
};

}  // namespace tagweiser
