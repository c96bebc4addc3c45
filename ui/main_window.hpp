// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: the month window with the long date and feast line, the day
// colours of the chosen state's holidays, copying in the user's pattern (OK or Enter,
// which also end the program; a double-click, which leaves it open), Escape to end,
// the year window (Ctrl+J), the settings (Ctrl+,) and the context menu, and its place
// in the tray.
#pragma once

#include <memory>

#include "calendar/day_lookup.hpp"
#include "settings/user_settings.hpp"
#include "tray/tray_icon.hpp"
#include "ui/date_selection_window.hpp"
#include "ui/month_grid.hpp"

namespace tagweiser {

class SettingsDialog;
class TextLabel;
class TrayController;
class YearOverview;

class MainWindow : public DateSelectionWindow {
    Q_OBJECT
  public:
    // The settings as the start read them (their errors are shown once the window is
    // up); without a tray backend the desktop's notification area is used.
    MainWindow(LocaleData locale, const LoadedSettings& settings,
               std::unique_ptr<TrayBackend> tray = nullptr,
               DateSerial initialDate = platform::today(), QWidget* parent = nullptr);
    ~MainWindow() override;

    TextLabel* longDateLabel() const { return longDateLabel_; }
    TextLabel* feastLabel() const { return feastLabel_; }
    TrayController* tray() const { return tray_; }
    const QString& dateFormat() const { return settings_.pattern; }
    std::optional<Area> state() const { return days_.state(); }
    // The school holidays the views draw (none when not shown or not known).
    const std::shared_ptr<const SchoolHolidays>& schoolHolidays() const {
        return days_.schoolHolidays();
    }

    // "Woche N" with the week of the selected date.
    QString weekHint() const;
    // Copies the selected date in the user's pattern.
    void copyDateToClipboard();

    // «Einstellungen…»: the dialog, with the settings as they are stored now; OK saves
    // what changed and the window follows at once.
    void openSettings();
    // The year overview of the selected day's year (one window; a second call raises it).
    void openYearOverview();
    YearOverview* yearOverview() const { return yearOverview_; }
    SettingsDialog* settingsDialog() const { return settingsDialog_; }
    // The first show brings the errors of reading the settings first, in one box.
    void setVisible(bool visible) override;

  protected:
    WindowCommands makeCommands() override;
    void escapePressed() override;
    void dateChanged() override;
    void okPressed() override;
    QString spokenDayName(DateSerial day) const override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void afterFirstPaint() override;
    void layOutTexts() override;
    void dateLineCovered(bool covered) override;

  private:
    void showLongDateAndFeast();
    // The days of leave of a year in half days: Urlaubstage, and this year Resturlaub
    // until it lapses.
    int leaveAllowance(int year) const;
    void apply(const UserSettings& settings);
    // Reads the state's school holidays when the settings ask for them; what cannot be
    // read, as an error box says it (none for a table that is not installed).
    std::optional<SettingError> loadSchoolHolidays();
    // The program's icon, or the page with today's week (WeekInTrayIcon).
    void showTrayIcon();
    bool selectionFollowsToday() const override;
    DayLook lookOf(DateSerial day) const;
    void showStartupErrors();

    TextLabel* longDateLabel_;
    TextLabel* feastLabel_;
    YearOverview* yearOverview_ = nullptr;  // made when first opened
    bool feastLabelSmall_ = false;          // a name too long for the line's 12 px
    TrayController* tray_;
    // A cache of the shown year's calendar, with the school holidays the grid marks.
    mutable DayLookup days_{std::nullopt, Layer::SchoolHolidays};
    SettingsDialog* settingsDialog_ = nullptr;
    UserSettings settings_;
    std::vector<SettingError> startupErrors_;  // not yet shown
};

}  // namespace tagweiser
