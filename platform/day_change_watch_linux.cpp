// The day's changes on Linux: a timerfd on the real-time clock for midnight and clock
// changes, inotify for the time zone.
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <ctime>

#include "platform/clock.hpp"
#include "platform/day_change_watch.hpp"
#include "platform/late_close.hpp"

namespace tagweiser::platform {

DayChangeWatch::DayChangeWatch(QObject* parent) : QObject(parent) {
    timer_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer_ >= 0) {
        timerNotifier_ = new QSocketNotifier(timer_, QSocketNotifier::Read, this);
        connect(timerNotifier_, &QSocketNotifier::activated, this, &DayChangeWatch::fired);
    }
    zoneWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (zoneWatch_ >= 0) {
        zoneNotifier_ = new QSocketNotifier(zoneWatch_, QSocketNotifier::Read, this);
        connect(zoneNotifier_, &QSocketNotifier::activated, this, [this] {
            alignas(inotify_event) char buf[4096];
            while (::read(zoneWatch_, buf, sizeof buf) > 0) {
            }
            ::tzset();
            watchTimeZone();  // the link is replaced, not changed: watch the new one
            arm();
            emit dayMayHaveChanged();
        });
        watchTimeZone();
    }
    if (timer_ < 0) {  // no timerfd (a sandbox may refuse it): a timer to midnight
        fallback_ = new QTimer(this);
        fallback_->setSingleShot(true);
        fallback_->setTimerType(Qt::CoarseTimer);
        connect(fallback_, &QTimer::timeout, this, &DayChangeWatch::fired);
    }
    arm();
}

DayChangeWatch::~DayChangeWatch() {
    if (timer_ >= 0) ::close(timer_);
    closeLate(zoneWatch_);  // its close waits for the kernel: not at the program's end
}

// Not const: it adds a watch to the inotify descriptor, though no member changes.
void DayChangeWatch::watchTimeZone() {  // NOLINT(readability-make-member-function-const)
    ::inotify_add_watch(
        zoneWatch_, "/etc/localtime",
        IN_DONT_FOLLOW | IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF);
}

void DayChangeWatch::arm() {
    if (timer_ < 0) {
        fallback_->start(
            static_cast<int>(std::min<std::int64_t>(msUntilNextMidnight(), 24LL * 3600 * 1000)));
        return;
    }
    // An absolute time on the real-time clock: it fires after a resume that slept past
    // it, and is cancelled (and so reported) when the clock is set.
    const std::int64_t at = realTimeMs() + msUntilNextMidnight();
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(at / 1000);
    when.it_value.tv_nsec = static_cast<long>(at % 1000) * 1'000'000;
    ::timerfd_settime(timer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
}

void DayChangeWatch::fired() {
    std::uint64_t expirations = 0;
    if (timer_ >= 0)  // ECANCELED: the clock was set
        (void)!::read(timer_, &expirations, sizeof expirations);
    arm();
    emit dayMayHaveChanged();
}

}  // namespace tagweiser::platform
