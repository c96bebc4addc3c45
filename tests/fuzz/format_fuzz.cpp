// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a date pattern (and a day and time taken from the
// input's first bytes) must format without a crash or undefined behaviour, in time
// linear in the pattern's length.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "date/date_format.hpp"
#include "tests/support/english_locale.hpp"

using namespace tagweiser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LocaleData german = LocaleData::german();
    static const LocaleData english = testing::englishLocale();
    std::uint32_t day = 0, ms = 0;
    if (size >= 8) {
        std::memcpy(&day, data, 4);
        std::memcpy(&ms, data + 4, 4);
        data += 8;
        size -= 8;
    }
    const DateTime value{kMinSerial + static_cast<DateSerial>(day % (kMaxSerial - kMinSerial + 1)),
                         static_cast<std::int32_t>(ms % kMillisecondsPerDay)};
    const std::string_view pattern(reinterpret_cast<const char*>(data), size);
    const std::string out = formatDate(pattern, value, (day & 1) ? german : english);
    // Each byte of the pattern produces a bounded amount of text.
    if (out.size() > 64 * (size + 1)) __builtin_trap();
    return 0;
}
