// SPDX-License-Identifier: GPL-3.0-or-later
// The month window: title, week number, arrow buttons, the month grid and OK.  Its key
// map (handleWindowKey), which sees every key before the focused control, has the month
// steps (Page Up/Down, like the arrow buttons), the year steps (Shift+Page Up/Down), the
// day and week steps of the grid's arrow keys, Home/End (the week's Sunday/Saturday),
// Ctrl+C, keypad 5 and the commands' keys (Ctrl+G: the go-to field, also a click on
// the title); Escape
// comes to escapePressed.  The window keeps today, which follows the clock, for the
// grid's frame and for keypad 5.
#pragma once

#include <QDialog>
#include <functional>

#include "date/date_format.hpp"
#include "platform/clock.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/window_commands.hpp"

class QPushButton;

namespace tagweiser {

class GoToField;
class MonthGrid;
class TextLabel;

class DateSelectionWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 362;
    static constexpr int kClientHeight = 244;

    // Opens on initialDate; "today" (keypad 5, the grid's frame) is read from the clock.
    explicit DateSelectionWindow(LocaleData locale, DateSerial initialDate = platform::today(),
                                 QWidget* parent = nullptr);

    DateSerial date() const;
    // Raises DateError outside 1 January 1 .. 31 December 9999 and keeps the date.
    void setDate(DateSerial date);
    // Today as the window knows it: read at the start, then at every change of day.
    DateSerial today() const;

    const LocaleData& localeData() const { return locale_; }
    // The selected date in a pattern of the formatter.
    QString format(std::string_view pattern) const;

    MonthGrid* grid() const { return grid_; }
    TextLabel* titleLabel() const { return titleLabel_; }
    TextLabel* weekLabel() const { return kwLabel_; }
    TextLabel* weekNumberLabel() const { return kwNumLabel_; }
    QPushButton* previousMonthButton() const { return prevMonthBtn_; }
    QPushButton* nextMonthButton() const { return nextMonthBtn_; }
    QPushButton* okButton() const { return okBtn_; }
    QRect bevelRect() const { return {8, 8, 345, 185}; }

    // Opens the «Gehe zu Datum» field over the title.
    void openGoToField();
    // The field, once it has been opened (made on first use).
    GoToField* goToField() const { return goTo_; }

    // Places the window in the middle of its screen.
    void centreOnScreen();

    // The colours in use, from the application's palette; they follow its changes.
    const ColourScheme& colours() const { return colours_; }

    // The window's commands with a key and a text (made when first asked).
    const WindowCommands& commands();

  signals:
    // Today has changed (midnight, the clock or the time zone was set).
    void todayChanged();
    // The window has been painted for the first time, and afterFirstPaint has run.
    void firstPainted();

  protected:
    // The commands of this window: «Gehe zu Datum…» (Ctrl+G).
    virtual WindowCommands makeCommands();
    // The window's keys, seen before the focused control.  Returns true when consumed.
    virtual bool handleWindowKey(QKeyEvent* e);
    // Escape without a modifier: nothing here (this window has no cancel button).
    virtual void escapePressed();
    // Runs on every change of the selected date (not for the one it opens on).
    virtual void dateChanged();
    // How a screen reader names a day of the grid: its long date.
    virtual QString spokenDayName(DateSerial day) const;
    // OK pressed (or Enter): closes the dialog as accepted.
    virtual void okPressed();
    // Whether a selection on today moves to the new today at a change of day (this
    // window: never; the main window while it is hidden in the tray, so its tooltip
    // keeps the current week).
    virtual bool selectionFollowsToday() const { return false; }
    // Runs once, right after the window has been painted for the first time: work that
    // need not delay the window's appearance.
    virtual void afterFirstPaint();
    // The go-to field's message covers the line under the field, or has gone: what the
    // window shows there steps aside meanwhile (this window: nothing).
    virtual void dateLineCovered(bool /*covered*/) {}

    // Runs a handler; an error it raises is shown in an error box and the program goes on.
    void guarded(const std::function<void()>& handler);
    // A slot that runs handler guarded.
    template <class F>
    auto guard(F handler) {
        return [this, handler = std::move(handler)] { guarded(handler); };
    }
    // The error box; reason, where given, is its second text.
    virtual void showError(const QString& message, const QString& reason = {});

    void copyToClipboard(const QString& text);

    // The texts have changed: a window on screen lays them out at once; one that is not
    // (being built, or in the tray) from the event loop.  Shaping the texts loads their
    // fonts, which takes longer than anything else in building the window: a new window
    // does it after it has asked to be shown, while the window manager maps it.
    void textsChanged();
    // Shapes the texts and places those that are placed by their widths.
    virtual void layOutTexts();

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void showTitleAndWeek();
    // A change of the desktop's palette: the colours are chosen anew.
    void applyColours();
    void setToday(DateSerial today);
    // A year back or on, the day kept (29 February becomes 28 February).
    void stepYears(int years);
    // The first day of the selected day's week, as the grid's columns begin.
    DateSerial firstDayOfShownWeek() const;
    void goTo(const QString& text);
    void closeGoToField();

    LocaleData locale_;
    MonthGrid* grid_;
    TextLabel* titleLabel_;
    TextLabel* kwLabel_;
    TextLabel* kwNumLabel_;
    QPushButton* prevMonthBtn_;
    QPushButton* nextMonthBtn_;
    QPushButton* okBtn_;
    GoToField* goTo_ = nullptr;
    ColourScheme colours_;
    WindowCommands commands_;
    bool firstPaintPending_ = true;
};

}  // namespace tagweiser
