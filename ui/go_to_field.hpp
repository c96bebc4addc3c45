// SPDX-License-Identifier: GPL-3.0-or-later
// The «Gehe zu Datum» field: a line over the month title where a date is typed (see
// readDate for what it reads).  Enter hands the text on, Escape closes only the field;
// neither reaches the window, whose Enter is OK and whose Escape ends the program.
#pragma once

#include <QLineEdit>
#include <QWidget>

namespace tagweiser {

class TextLabel;

class GoToField : public QWidget {
    Q_OBJECT
  public:
    explicit GoToField(QWidget* parent);

    // Shows the field empty, with the keyboard focus.
    void open();
    // Hides it (the caller gives the focus back).
    void close();
    // The text could not be read: says so beside the field, which stays open.
    void showUnreadable();

    QLineEdit* edit() const { return edit_; }
    TextLabel* message() const { return message_; }

  signals:
    void submitted(const QString& text);
    void cancelled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Empties the field and its undo history.
    void forget();

    QLineEdit* edit_;
    TextLabel* message_;
};

}  // namespace tagweiser
