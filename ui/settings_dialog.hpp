// SPDX-License-Identifier: GPL-3.0-or-later
// «Einstellungen»: the copy pattern with a live preview and a table of its letters,
// the state whose public holidays are marked, the school holidays (shown or not, of
// which schools, an import for the state), the week in the tray icon, and the start at
// login (in the tray or as a window).  The dialog only edits values, which the main
// window saves and applies; an import of school holidays is made at once.
#pragma once

#include <QDialog>
#include <optional>

#include "date/date_format.hpp"
#include "settings/user_settings.hpp"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tagweiser {

class StateBox;

class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    // The preview shows date in the pattern, formatted with locale.
    SettingsDialog(const UserSettings& current, LocaleData locale, DateSerial date,
                   QWidget* parent = nullptr);

    UserSettings settings() const;

    QLineEdit* patternEdit() const { return pattern_; }
    QLabel* preview() const { return preview_; }
    StateBox* stateBox() const { return state_; }
    QCheckBox* weekInTrayIconBox() const { return weekInIcon_; }
    QComboBox* weekStartBox() const { return weekStart_; }
    QCheckBox* autostartBox() const { return autostart_; }
    QCheckBox* trayBox() const { return tray_; }
    QCheckBox* schoolHolidaysBox() const { return school_; }
    QComboBox* schoolTypeBox() const { return schoolType_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* removeImportButton() const { return removeImport_; }
    QDoubleSpinBox* leaveDaysBox() const { return leaveDays_; }
    QDoubleSpinBox* carriedLeaveBox() const { return carried_; }
    QLineEdit* carriedUntilEdit() const { return carriedUntil_; }

    // Reads a calendar of school holidays for the chosen state (what «Schulferien
    // einlesen…» does after its file dialog); says in a box what it took, or why not.
    void importSchoolHolidays(const QString& file);

  signals:
    // An import was made or removed: the views read the school holidays again.
    void schoolHolidaysChanged();

  protected:
    // A minimised dialog would leave the window it blocks unusable: it comes back.
    void changeEvent(QEvent* e) override;

  private:
    void showPreview();
    // What the school holidays' fields offer for the chosen state.
    void showSchoolChoices();
    std::optional<State> chosenState() const;

    LocaleData locale_;
    DateSerial date_;
    QLineEdit* pattern_;
    QLabel* preview_;
    StateBox* state_;
    QComboBox* weekStart_;
    QCheckBox* weekInIcon_;
    QCheckBox* autostart_;
    QCheckBox* tray_;
    QCheckBox* school_;
    QComboBox* schoolType_;
    QPushButton* import_;
    QPushButton* removeImport_;
    QDoubleSpinBox* leaveDays_;
    QDoubleSpinBox* carried_;
    QLineEdit* carriedUntil_;
    DayOfYear carriedUntilBefore_;  // kept when the field holds no day
};

}  // namespace tagweiser
