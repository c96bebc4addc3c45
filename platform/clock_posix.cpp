// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_time.hpp"

namespace tagweiser::platform {

std::tm localTime(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return tm;
}

std::tm utcTime(std::time_t t) {
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    return tm;
}

}  // namespace tagweiser::platform
