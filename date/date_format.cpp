// SPDX-License-Identifier: GPL-3.0-or-later
#include "date/date_format.hpp"

#include <array>

namespace tagweiser {
namespace {

constexpr char lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Case-insensitive test whether text at pos starts with word (word is lower case).
bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) noexcept {
    if (text.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[pos + i]) != word[i]) return false;
    return true;
}

void appendNumber(std::string& out, unsigned value, int minDigits) {
    std::array<char, 12> buf{};
    std::size_t n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (auto i = static_cast<int>(n); i < minDigits; ++i) out.push_back('0');
    while (n > 0) out.push_back(buf[--n]);
}

// The 12-hour markers at pos: "am/pm", "a/p" or "ampm"; their length, 0 when none.
std::size_t amPmMarkerLength(std::string_view pattern, std::size_t pos) noexcept {
    for (std::string_view marker : {"am/pm", "a/p", "ampm"})
        if (startsWithNoCase(pattern, pos, marker)) return marker.size();
    return 0;
}

// The fields of the value being formatted.
struct DateFields {
    YearMonthDay date;
    int weekday;  // 1 = Sunday
    unsigned hour, minute, second, ms;
    bool hasTime;
};

class Formatter {
  public:
    Formatter(std::string& out, const DateFields& parts, const LocaleData& locale)
        : out_(out), p_(parts), loc_(locale) {}

    void run(std::string_view pattern, int depth) {
        if (depth > 1) return;  // a locale format naming a locale format adds nothing
        if (pattern.empty()) pattern = "c";
        char last = 0;  // the nearest specifier letter so far
        std::size_t i = 0;
        const std::size_t n = pattern.size();
        while (i < n) {
            const char raw = pattern[i];
            const char c = lower(raw);
            const std::size_t count = runLength(pattern, i, c);
            switch (c) {
                case 'd':
                    day(count, depth);
                    break;
                case 'm':
                    if (last == 'h') {
                        appendNumber(out_, p_.minute, count >= 2 ? 2 : 1);
                    } else {
                        month(count);
                    }
                    break;
                case 'y':
                    if (count <= 2) {
                        appendNumber(out_, static_cast<unsigned>(p_.date.year % 100), 2);
                    } else {
                        appendNumber(out_, static_cast<unsigned>(p_.date.year), 4);
                    }
                    break;
                case 'e':
                    appendNumber(out_, static_cast<unsigned>(p_.date.year), count >= 2 ? 2 : 1);
                    break;
                case 'g':
                    out_ += loc_.eraName;
                    break;
                case 'h': {
                    unsigned h = p_.hour;
                    if (twelveHourClockFollows(pattern, i + count))
                        h = h == 0 ? 12 : h > 12 ? h - 12 : h;
                    appendNumber(out_, h, count >= 2 ? 2 : 1);
                    break;
                }
                case 'n':
                    appendNumber(out_, p_.minute, count >= 2 ? 2 : 1);
                    break;
                case 's':
                    appendNumber(out_, p_.second, count >= 2 ? 2 : 1);
                    break;
                case 'z':
                    appendNumber(out_, p_.ms, count >= 3 ? 3 : static_cast<int>(count));
                    break;
                case 't':
                    run(count == 1 ? loc_.shortTimeFormat : loc_.longTimeFormat, depth + 1);
                    break;
                case 'c':
                    shortDateAndTime(depth);
                    break;
                case 'a': {
                    const std::size_t used = amPm(pattern, i);
                    if (used == 0) {
                        out_.push_back(raw);  // a lone a is text
                        i += 1;
                        continue;
                    }
                    i += used;
                    last = 'a';
                    continue;
                }
                case '/':
                    out_ += loc_.dateSeparator;
                    i += 1;
                    continue;
                case ':':
                    out_ += loc_.timeSeparator;
                    i += 1;
                    continue;
                case '"':
                case '\'': {
                    const std::size_t close = pattern.find(raw, i + 1);
                    const std::size_t end = close == std::string_view::npos ? n : close;
                    appendText(pattern.substr(i + 1, end - i - 1));
                    i = close == std::string_view::npos ? n : close + 1;
                    continue;
                }
                default:
                    if (raw != '\0') out_.push_back(raw);
                    i += 1;
                    continue;
            }
            last = c;
            i += count;
        }
    }

  private:
    static std::size_t runLength(std::string_view pattern, std::size_t i, char c) noexcept {
        if (c < 'a' || c > 'z' || c == 'a') return 1;
        std::size_t j = i + 1;
        while (j < pattern.size() && lower(pattern[j]) == c) ++j;
        return j - i;
    }

    void appendText(std::string_view text) {
        for (char ch : text)
            if (ch != '\0') out_.push_back(ch);
    }

    void day(std::size_t count, int depth) {
        switch (count) {
            case 1:
            case 2:
                appendNumber(out_, static_cast<unsigned>(p_.date.day), static_cast<int>(count));
                break;
            case 3:
                out_ += loc_.shortDayNames[static_cast<std::size_t>(p_.weekday - 1)];
                break;
            case 4:
                out_ += loc_.longDayNames[static_cast<std::size_t>(p_.weekday - 1)];
                break;
            case 5:
                run(loc_.shortDateFormat, depth + 1);
                break;
            default:
                run(loc_.longDateFormat, depth + 1);
                break;
        }
    }

    void month(std::size_t count) {
        if (count <= 2) {
            appendNumber(out_, static_cast<unsigned>(p_.date.month), static_cast<int>(count));
        } else if (count == 3) {
            out_ += loc_.shortMonthNames[static_cast<std::size_t>(p_.date.month - 1)];
        } else {
            out_ += loc_.longMonthNames[static_cast<std::size_t>(p_.date.month - 1)];
        }
    }

    void shortDateAndTime(int depth) {
        run(loc_.shortDateFormat, depth + 1);
        if (p_.hasTime) {
            out_.push_back(' ');
            run(loc_.longTimeFormat, depth + 1);
        }
    }

    // Recognises am/pm, a/p and ampm at i; appends their text and returns the length
    // consumed, or 0 when there is none.
    std::size_t amPm(std::string_view pattern, std::size_t i) {
        const bool pm = p_.hour >= 12;
        const std::size_t length = amPmMarkerLength(pattern, i);
        switch (length) {
            case 5:  // am/pm, in the case written
                out_.append(pattern.substr(pm ? i + 3 : i, 2));
                break;
            case 3:  // a/p
                out_.push_back(pattern[pm ? i + 2 : i]);
                break;
            case 4:  // ampm: the locale's designators
                out_ += pm ? loc_.pmDesignator : loc_.amDesignator;
                break;
            default:
                break;
        }
        return length;
    }

    // Looks from pos to the next unquoted h or a: a 12-hour marker there switches the
    // preceding hour to the 12-hour clock.  Each scan ends at the next h, so the scans
    // of one pattern together stay linear.
    static bool twelveHourClockFollows(std::string_view pattern, std::size_t pos) noexcept {
        char quote = 0;
        for (std::size_t j = pos; j < pattern.size(); ++j) {
            const char ch = pattern[j];
            if (quote != 0) {
                if (ch == quote) quote = 0;
                continue;
            }
            if (ch == '"' || ch == '\'') {
                quote = ch;
                continue;
            }
            const char c = lower(ch);
            if (c == 'h') return false;
            if (c == 'a') return amPmMarkerLength(pattern, j) != 0;
        }
        return false;
    }

    std::string& out_;
    const DateFields& p_;
    const LocaleData& loc_;
};

}  // namespace

void appendDate(std::string& out, std::string_view pattern, DateTime value,
                const LocaleData& locale) {
    DateFields p{};
    p.date = decodeDate(value.day);
    p.weekday = dayOfWeek(value.day);
    std::int32_t ms = value.msOfDay % kMillisecondsPerDay;
    if (ms < 0) ms += kMillisecondsPerDay;
    p.hasTime = ms != 0;
    p.ms = static_cast<unsigned>(ms % 1000);
    p.second = static_cast<unsigned>(ms / 1000 % 60);
    p.minute = static_cast<unsigned>(ms / 60000 % 60);
    p.hour = static_cast<unsigned>(ms / 3600000);
    Formatter(out, p, locale).run(pattern, 0);
}

std::string formatDate(std::string_view pattern, DateTime value, const LocaleData& locale) {
    std::string out;
    out.reserve(pattern.size() + 16);
    appendDate(out, pattern, value, locale);
    return out;
}

}  // namespace tagweiser
