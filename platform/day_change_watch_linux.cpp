// SPDX-License-Identifier: GPL-3.0-or-later
// The day's changes on Linux: a timerfd on the real-time clock for midnight and clock
// changes, inotify for the time zone.
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/clock.hpp"
#include "platform/day_change_watch.hpp"
#include "platform/late_close.hpp"

namespace tagweiser::platform {

class DayChangeWatch::System {
  public:
    explicit System(DayChangeWatch* watch);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

  private:
    void arm();
    void fired();
    void watchTimeZone();
    bool zoneMayHaveChanged();

    DayChangeWatch* watch_;
    int timer_ = -1;              // timerfd on the real-time clock
    int zoneWatch_ = -1;          // inotify on /etc/localtime
    int folderWatch_ = -1;        // and on /etc, for a localtime created or moved in
    QTimer* fallback_ = nullptr;  // without a timerfd: a single-shot timer to midnight
};

DayChangeWatch::DayChangeWatch(QObject* parent)
    : QObject(parent), system_(std::make_unique<System>(this)) {}

DayChangeWatch::~DayChangeWatch() = default;

DayChangeWatch::System::System(DayChangeWatch* watch) : watch_(watch) {
    timer_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer_ >= 0) {
        auto* notifier = new QSocketNotifier(timer_, QSocketNotifier::Read, watch);
        QObject::connect(notifier, &QSocketNotifier::activated, watch, [this] { fired(); });
    }
    zoneWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (zoneWatch_ >= 0) {
        auto* notifier = new QSocketNotifier(zoneWatch_, QSocketNotifier::Read, watch);
        QObject::connect(notifier, &QSocketNotifier::activated, watch, [this] {
            if (!zoneMayHaveChanged()) return;
            ::tzset();
            watchTimeZone();  // the link is replaced, not changed: watch the new one
            arm();
            emit watch_->dayMayHaveChanged();
        });
        // The folder too, for a localtime that is created or moved in: after it was
        // removed (or missing at the start) a watch on the file alone is lost for good.
        folderWatch_ =
            ::inotify_add_watch(zoneWatch_, "/etc", IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        watchTimeZone();
    }
    if (timer_ < 0) {  // no timerfd (a sandbox may refuse it): a timer to midnight
        fallback_ = new QTimer(watch);
        fallback_->setSingleShot(true);
        fallback_->setTimerType(Qt::CoarseTimer);
        QObject::connect(fallback_, &QTimer::timeout, watch, [this] { fired(); });
    }
    arm();
}

DayChangeWatch::System::~System() {
    if (timer_ >= 0) ::close(timer_);
    closeLate(zoneWatch_);  // its close waits for the kernel: not at the program's end
}

// Reads the queued events; whether one of them is about /etc/localtime (the folder
// also reports every other file created in it).  Not const: it empties the descriptor's
// queue, though no member changes.
bool DayChangeWatch::System::
    zoneMayHaveChanged() {  // NOLINT(readability-make-member-function-const)
    alignas(inotify_event) char buf[4096];
    bool zone = false;
    ssize_t n = 0;
    while ((n = ::read(zoneWatch_, buf, sizeof buf)) > 0) {
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event event{};
            std::memcpy(&event, buf + at, sizeof event);
            const char* name = buf + at + sizeof(inotify_event);
            if (event.wd != folderWatch_ || (event.len > 0 && std::strcmp(name, "localtime") == 0))
                zone = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
    return zone;
}

// Not const: it adds a watch to the inotify descriptor, though no member changes.
void DayChangeWatch::System::watchTimeZone() {  // NOLINT(readability-make-member-function-const)
    ::inotify_add_watch(
        zoneWatch_, "/etc/localtime",
        IN_DONT_FOLLOW | IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF);
}

void DayChangeWatch::System::arm() {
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

void DayChangeWatch::System::fired() {
    std::uint64_t expirations = 0;
    if (timer_ >= 0)  // ECANCELED: the clock was set
        (void)!::read(timer_, &expirations, sizeof expirations);
    arm();
    emit watch_->dayMayHaveChanged();
}

}  // namespace tagweiser::platform
