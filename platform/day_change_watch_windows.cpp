// SPDX-License-Identifier: GPL-3.0-or-later
// The day's changes on Windows: a timer to the next midnight.
#include <QTimer>
#include <algorithm>

#include "platform/clock.hpp"
#include "platform/day_change_watch.hpp"

namespace tagweiser::platform {

DayChangeWatch::DayChangeWatch(QObject* parent) : QObject(parent) {
    fallback_ = new QTimer(this);
    fallback_->setSingleShot(true);
    fallback_->setTimerType(Qt::CoarseTimer);
    connect(fallback_, &QTimer::timeout, this, &DayChangeWatch::fired);
    arm();
}

DayChangeWatch::~DayChangeWatch() = default;

void DayChangeWatch::watchTimeZone() {}

bool DayChangeWatch::zoneMayHaveChanged() {
    return false;
}

void DayChangeWatch::arm() {
    fallback_->start(
        static_cast<int>(std::min<std::int64_t>(msUntilNextMidnight(), 24LL * 3600 * 1000)));
}

void DayChangeWatch::fired() {
    arm();
    emit dayMayHaveChanged();
}

}  // namespace tagweiser::platform
