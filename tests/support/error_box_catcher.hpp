// Finds the next modal error box, keeps its text and closes it.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace tagweiser::testing {

class ErrorBoxCatcher {
  public:
    ErrorBoxCatcher() {
        QTimer::singleShot(0, [this] { poll(); });
    }
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;
    QString text;

  private:
    void poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->close();
            return;
        }
        if (++tries_ < 300) QTimer::singleShot(10, [this] { poll(); });
    }
    int tries_ = 0;
};

}  // namespace tagweiser::testing
