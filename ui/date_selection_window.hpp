// The month window: title, week number, arrow buttons, the month grid and OK, with a
// key map that lets the selection run across month and year edges.
#pragma once

#include <QDialog>
#include <functional>

#include "date/date_format.hpp"
#include "date/date_util.hpp"

class QLabel;
class QPushButton;
class QToolButton;

namespace tagweiser {

class MonthGrid;

QFont classicFont(int pixelHeight, bool bold, bool italic = false);

class DateSelectionWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 362;
    static constexpr int kClientHeight = 244;

    explicit DateSelectionWindow(LocaleData locale, QWidget* parent = nullptr);

    DateSerial date() const;
    // Raises DateError outside 1 January 1 .. 31 December 9999 and keeps the date.
    void setDate(DateSerial date);

    const LocaleData& localeData() const { return locale_; }
    QString format(std::string_view pattern) const;

    MonthGrid* grid() const { return grid_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* weekLabel() const { return kwLabel_; }
    QLabel* weekNumberLabel() const { return kwNumLabel_; }
    QToolButton* previousMonthButton() const { return prevMonthBtn_; }
    QToolButton* nextMonthButton() const { return nextMonthBtn_; }
    QPushButton* okButton() const { return okBtn_; }
    QRect bevelRect() const { return {8, 8, 345, 185}; }

    // Places the window in the middle of its screen.
    void centreOnScreen();

  protected:
    // The window's keys, seen before the focused control.  Returns true when consumed.
    virtual bool handleWindowKey(QKeyEvent* e);
    // Keys of the grid that the window handles itself; true when consumed.
    bool handleGridKey(QKeyEvent* e);
    // Runs on every change of the selected date.
    virtual void dateChanged();
    // Runs once, right after the window has been painted for the first time: work that
    // need not delay the window's appearance.
    virtual void afterFirstPaint();

    // Runs a handler; an error it raises is shown in an error box and the program goes on.
    void guarded(const std::function<void()>& handler);
    virtual void showError(const QString& message);

    void copyToClipboard(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    LocaleData locale_;
    MonthGrid* grid_;
    QLabel* titleLabel_;
    QLabel* kwLabel_;
    QLabel* kwNumLabel_;
    QToolButton* prevMonthBtn_;
    QToolButton* nextMonthBtn_;
    QPushButton* okBtn_;
    bool firstPaintPending_ = true;
};

// Shift, Ctrl, Alt and Meta of an event; the keypad flag is not a modifier here.
Qt::KeyboardModifiers heldModifiers(const QKeyEvent* e);

}  // namespace tagweiser
