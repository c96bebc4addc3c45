// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a typed date (the selected day taken from the input's
// first bytes) must read as a day of 1..9999, as nothing, or as DateError, without a
// crash or undefined behaviour.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calendar/date_text.hpp"

using namespace tagweiser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t day = 0;
    if (size >= 4) {
        std::memcpy(&day, data, 4);
        data += 4;
        size -= 4;
    }
    const DateSerial selected =
        kMinSerial + static_cast<DateSerial>(day % (kMaxSerial - kMinSerial + 1));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (const auto d = readDate(text, selected, 46386);
            d && (*d < kMinSerial || *d > kMaxSerial))
            __builtin_trap();
    } catch (const DateError&) {
    }
    return 0;
}
