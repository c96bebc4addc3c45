// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when "today" may have changed: at local midnight, after the clock was set, after
// a resume from suspend and when the time zone changes.  One wake-up a day; no polling.
#pragma once

#include <QObject>
#include <memory>

namespace tagweiser::platform {

class DayChangeWatch : public QObject {
    Q_OBJECT
  public:
    explicit DayChangeWatch(QObject* parent = nullptr);
    ~DayChangeWatch() override;

  signals:
    void dayMayHaveChanged();

  private:
    // The system's watches (day_change_watch_linux.cpp, day_change_watch_windows.cpp).
    class System;
    std::unique_ptr<System> system_;
};

}  // namespace tagweiser::platform
