// SPDX-License-Identifier: GPL-3.0-or-later
// The states and countries of the tests, by the codes the user writes.
#pragma once

#include <stdexcept>
#include <string>

#include "calendar/area.hpp"

namespace tagweiser::test {

inline State state(const char* code) {
    const auto area = areaFromCode(code);
    if (!area || !area->state()) throw std::invalid_argument(std::string("no state ") + code);
    return *area->state();
}

inline Country country(const char* code) {
    const auto area = areaFromCode(code);
    if (!area || !area->isCountry()) throw std::invalid_argument(std::string("no country ") + code);
    return area->country();
}

}  // namespace tagweiser::test
