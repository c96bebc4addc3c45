// SPDX-License-Identifier: GPL-3.0-or-later
// «Einstellungen»: the copy pattern with a live preview and a table of its letters,
// the state whose public holidays are marked, the week in the tray icon, and the start
// at login (in the tray or as a window).  The dialog only edits values; the main window saves and
// applies them.
#pragma once

#include <QDialog>
#include <optional>

#include "date/date_format.hpp"
#include "settings/user_settings.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tagweiser {

class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    // The preview shows date in the pattern, formatted with locale.
    SettingsDialog(const UserSettings& current, LocaleData locale, DateSerial date,
                   QWidget* parent = nullptr);

    UserSettings settings() const;

    QLineEdit* patternEdit() const { return pattern_; }
    QLabel* preview() const { return preview_; }
    QComboBox* stateBox() const { return state_; }
    QCheckBox* weekInTrayIconBox() const { return weekInIcon_; }
    QComboBox* weekStartBox() const { return weekStart_; }
    QCheckBox* autostartBox() const { return autostart_; }
    QCheckBox* trayBox() const { return tray_; }

  protected:
    // A minimised dialog would leave the window it blocks unusable: it comes back.
    void changeEvent(QEvent* e) override;

  private:
    void showPreview();

    LocaleData locale_;
    DateSerial date_;
    QLineEdit* pattern_;
    QLabel* preview_;
    QComboBox* state_;
    QComboBox* weekStart_;
    QCheckBox* weekInIcon_;
    QCheckBox* autostart_;
    QCheckBox* tray_;
};

}  // namespace tagweiser
