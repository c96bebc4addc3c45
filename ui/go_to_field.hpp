// SPDX-License-Identifier: GPL-3.0-or-later
// The «Gehe zu Datum» field: a line over the month title where a date is typed (see
// readDate for what it reads).  Enter hands the text on, Escape closes only the field;
// neither reaches the window, whose Enter is OK and whose Escape ends the program.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tagweiser {

class GoToField : public QWidget {
    Q_OBJECT
  public:
    explicit GoToField(QWidget* parent);

    // Shows the field empty, with the keyboard focus.
    void open();
    // Hides it (the caller gives the focus back).
    void close();
    // The text could not be read: says why (the reader's reason, or «Unbekanntes Datum»
    // for a text of no known form) under the field in the error colour, over the
    // window's date line and, when it takes more than a line, over the top of the grid;
    // the field stays open.
    void showUnreadable(const QString& reason = {});

    QLineEdit* edit() const { return edit_; }
    QLabel* message() const { return message_; }

  signals:
    void submitted(const QString& text);
    void cancelled();
    // The message is shown over the line under the field, or gone again: the window
    // hides what it shows there meanwhile.
    void messageShown(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Empties the field and its undo history.
    void forget();
    void hideMessage();

    QLineEdit* edit_;
    QLabel* message_;
};

}  // namespace tagweiser
