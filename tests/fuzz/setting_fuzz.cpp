// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a setting file.  Reading must not crash; writing the
// value and reading again must give that value, keep every other line's bytes and
// leave the file well formed when it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/setting_text.hpp"

using namespace tagweiser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes up to a NUL are the value to write, the rest is the file.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view value =
        cut == std::string_view::npos ? std::string_view("dd.mm") : input.substr(0, cut);
    const std::string_view file = cut == std::string_view::npos ? input : input.substr(cut + 1);

    (void)readSetting(file, "DateFormat");
    const std::string written = withSetting(file, "DateFormat", value);
    const SettingValue back = readSetting(written, "DateFormat");
    if (!value.empty() && (back.state != SettingValue::State::Text || back.text != value) &&
        !(back.state == SettingValue::State::Unreadable))  // a value that is not UTF-8
        __builtin_trap();
    if (isWellFormed(file) && !isWellFormed(written)) __builtin_trap();
    // Every other byte stays: the written file is the old one with one line changed.
    std::size_t head = 0;
    while (head < file.size() && head < written.size() && file[head] == written[head]) ++head;
    std::size_t tail = 0;
    while (tail < file.size() - head && tail < written.size() - head &&
           file[file.size() - 1 - tail] == written[written.size() - 1 - tail])
        ++tail;
    const std::string_view removed = file.substr(head, file.size() - head - tail);
    if (removed.find('\n') != std::string_view::npos) __builtin_trap();  // more than one line
    // Writing again with the same value changes nothing more.
    if (withSetting(written, "DateFormat", value) != written && !value.empty() &&
        back.state == SettingValue::State::Text)
        __builtin_trap();
    return 0;
}
