// SPDX-License-Identifier: GPL-3.0-or-later
// The day's changes on Windows: a timer to the next midnight, and the broadcasts every
// top-level window receives when the clock or the time zone is set (WM_TIMECHANGE) and
// when the machine resumes (WM_POWERBROADCAST).
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/clock.hpp"
#include "platform/day_change_watch.hpp"

namespace tagweiser::platform {

class DayChangeWatch::System : public QAbstractNativeEventFilter {
  public:
    explicit System(DayChangeWatch* watch) : watch_(watch), timer_(new QTimer(watch)) {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer_, &QTimer::timeout, watch, [this] { changed(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
        arm();
    }
    ~System() override {
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Each of the program's top-level windows gets the broadcast: the timer, set again
    // for the new midnight, tells once however many there are.
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        const bool resumed =
            msg->message == WM_POWERBROADCAST &&
            (msg->wParam == PBT_APMRESUMEAUTOMATIC || msg->wParam == PBT_APMRESUMESUSPEND);
        if (msg->message == WM_TIMECHANGE || resumed) {
            // The C library keeps the time zone it read first; a new one is read here.
            ::_tzset();
            timer_->start(0);
        }
        return false;
    }

  private:
    void arm() {
        timer_->start(
            static_cast<int>(std::min<std::int64_t>(msUntilNextMidnight(), 24LL * 3600 * 1000)));
    }
    void changed() {
        arm();
        emit watch_->dayMayHaveChanged();
    }

    DayChangeWatch* watch_;
    QTimer* timer_;
};

DayChangeWatch::DayChangeWatch(QObject* parent)
    : QObject(parent), system_(std::make_unique<System>(this)) {}

DayChangeWatch::~DayChangeWatch() = default;

}  // namespace tagweiser::platform
