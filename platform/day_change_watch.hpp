// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when "today" may have changed: at local midnight, after the clock was set
// (which also covers a resume from suspend past midnight) and when the time zone
// changes.  One wake-up a day; no polling.
#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace tagweiser::platform {

class DayChangeWatch : public QObject {
    Q_OBJECT
  public:
    explicit DayChangeWatch(QObject* parent = nullptr);
    ~DayChangeWatch() override;

  signals:
    void dayMayHaveChanged();

  private:
    void arm();
    void fired();
    void watchTimeZone();
    bool zoneMayHaveChanged();

    int timer_ = -1;        // timerfd on the real-time clock (Linux)
    int zoneWatch_ = -1;    // inotify on /etc/localtime (Linux)
    int folderWatch_ = -1;  // and on /etc, for a localtime created or moved in
    QSocketNotifier* timerNotifier_ = nullptr;
    QSocketNotifier* zoneNotifier_ = nullptr;
    QTimer* fallback_ = nullptr;  // without a timerfd: a single-shot timer to midnight
};

}  // namespace tagweiser::platform
