// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the next modal error box, keeps its text and closes it.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tagweiser::testing {

class ErrorBoxCatcher {
  public:
    ErrorBoxCatcher() {
        // The timers belong to the catcher: they stop with it, not in a later test.
        QTimer::singleShot(0, &context_, [this] { poll(); });
    }
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;
    QString text;
    QString reason;  // the box's informative text

  private:
    void poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            reason = box->informativeText();
            box->close();
            return;
        }
        if (++tries_ < 300) QTimer::singleShot(10, &context_, [this] { poll(); });
    }
    QObject context_;
    int tries_ = 0;
};

}  // namespace tagweiser::testing
