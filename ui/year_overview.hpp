// SPDX-License-Identifier: GPL-3.0-or-later
// «Jahresübersicht»: the twelve months of a year Monday first with ISO weeks, the
// public holidays of the chosen state (or the nationwide ones), partial holidays and
// bridge days marked, today framed and the main window's day marked.  Page Up/Down and
// two arrow buttons change the year, a double-click on a day selects it in the main
// window, Escape closes; «Drucken…» and «Als PDF speichern…» put it on one A4 page.
// Built only when first asked for.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "calendar/year_plan.hpp"
#include "ui/year_month.hpp"

class QLabel;
class QPushButton;

namespace tagweiser {

class YearLegend;
class YearList;

class YearOverview : public QWidget {
    Q_OBJECT
  public:
    explicit YearOverview(QWidget* parent = nullptr);

    // Shows year for the state, with the state's school holidays when given; today is
    // framed and selected marked.
    void showYear(int year, std::optional<Area> state, DateSerial today, DateSerial selected,
                  std::shared_ptr<const SchoolHolidays> school = {});
    // The same, and the window opened over the screen's area (frame and title bar
    // included), in front.
    void open(int year, std::optional<Area> state, DateSerial today, DateSerial selected,
              std::shared_ptr<const SchoolHolidays> school = {});
    // 0 until a year is shown.
    int year() const { return plan_ ? plan_->year() : 0; }
    QString title() const;
    YearMonthView* month(int number) const {
        return months_.at(static_cast<std::size_t>(number - 1));
    }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* plannerButton() const { return printPlanner_; }
    QPushButton* suggestButton() const { return suggest_; }
    QLabel* leaveLabel() const { return leaveLabel_; }
    YearList* list() const { return list_; }
    QPushButton* listButton() const { return showList_; }
    // The days of leave a year has (in half days), for «Urlaub 2027: 12 von 30 Tagen».
    void setLeaveAllowance(int halves);
    // What a click on a day does: leave or not; with Shift every working day from the
    // last click's day to it; with Alt a half day.
    void markDay(DateSerial day, Qt::KeyboardModifiers modifiers);
    // «Vorschlag…»: the best plan for the days still free, to keep or to drop.
    void suggest();
    const std::vector<LeaveDay>& leave() const { return leave_; }
    // The day the keys move (arrows) and mark (Space, with Shift or Alt as a click).
    DateSerial cursor() const { return cursor_; }

    // Writes the page to path; the German reason when it failed.
    QString savePdf(const QString& path) const;
    // Where the print module is: beside the program (TAGWEISER_PRINT_MODULE for tests).
    static QString printModulePath();

  signals:
    void daySelected(tagweiser::DateSerial day);
    // The kept plan of leave was written: the other views read it again.
    void leaveKept();
    // An error to show in the program's error box.
    void failed(const QString& message, const QString& reason);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Runs a handler; an error it raises is reported through failed, and the window
    // goes on (no exception crosses the event loop).
    void guarded(const std::function<void()>& handler);
    void stepYear(int years);
    void refresh();
    void askPdf();
    // The overview's page, or the wall planner's.
    void printPage(bool planner);
    YearLook look() const;
    // The plan of the year with its kept leave (read again; what cannot be read is said
    // through failed, and no leave shown).
    std::shared_ptr<const YearPlan> planOf(int year, std::optional<Area> state);
    std::shared_ptr<const YearPlan> withLeave(std::vector<LeaveDay> leave);
    void showLeave();
    bool isWorkingDay(DateSerial day) const;

    std::shared_ptr<const YearPlan> plan_;  // none until showYear
    std::shared_ptr<const SchoolHolidays> school_;
    std::vector<LeaveDay> leave_;  // the shown year's kept plan
    int allowanceHalves_ = 60;
    DateSerial lastMarked_ = 0;
    DateSerial cursor_ = 0;
    QLabel* leaveLabel_;
    QPushButton* suggest_;
    DateSerial today_ = 0, selected_ = 0;
    QLabel* title_;
    YearLegend* legend_;
    YearList* list_;
    bool listPending_ = false;  // the list waits for the months to be painted
    QPushButton* showList_;
    QPushButton *previous_, *next_, *print_, *printPlanner_, *pdf_;
    std::array<YearMonthView*, 12> months_{};
};

}  // namespace tagweiser
