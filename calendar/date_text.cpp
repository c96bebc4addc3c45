// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_text.hpp"

#include <algorithm>
#include <array>

#include <string>

#include "calendar/area.hpp"
#include "calendar/day_kind.hpp"
#include "calendar/day_text.hpp"
#include "calendar/easter.hpp"
#include "date/iso8601.hpp"
#include "date/locale_data.hpp"
#include "date/two_digit_year.hpp"

namespace tagweiser {
namespace {

// Turns what a user types into a day. readDate brings the text into one plain spelling and hands
// it to one reader after another until one returns a day. A reader returns nullopt when the text
// is not in its form, so that the next may try, and throws DateError when the form fits but there
// is no such day; that ends the search with a message in German for the user. The selected day
// fills in what the text leaves out, while today is where «morgen» and two-digit years are
// reckoned from.
constexpr std::size_t kLongest = 96;  // longer texts are no date

// The text in lower case with umlauts and ß spelt out and blanks as single spaces, so
// «Buß- und Bettag», «BUSS-  und bettag» and «Buss- und Bettag» read alike.
class Normalised {
  public:
    explicit Normalised(std::string_view text) {
        // A first bound of 192 bytes that spares the loop a huge text. It is wider than the buffer
        // because runs of blanks shrink to one space; put() holds the exact limit of 96.
        ok_ = text.size() <= kLongest * 2;
        for (std::size_t i = 0; ok_ && i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                // A blank is only noted here and written before the next character that is kept.
                // Blanks at either end therefore vanish: «  KW   13 » becomes «kw 13».
                blank_ = true;
                continue;
            }
            // The no-break space is C2 A0 in UTF-8 and often comes with pasted text; any other
            // character that begins with C2 makes the text unreadable.
            if (c == 0xC2 && i + 1 < text.size() &&
                static_cast<unsigned char>(text[i + 1]) == 0xA0) {
                ++i;  // no-break space
                blank_ = true;
                continue;
            }
            if (blank_ && size_ > 0) put(' ');
            blank_ = false;
            // C3 begins the two-byte letters from À to ÿ. Only the German ones are spelt out,
            // capital and small alike; another, such as é, makes the whole text no date, since
            // dropping it could turn one word into a different one.
            if (c == 0xC3 && i + 1 < text.size()) {
                ++i;
                switch (static_cast<unsigned char>(text[i])) {
                    case 0xA4:  // ä
                    case 0x84:  // Ä
                        put('a'), put('e');
                        break;
                    case 0xB6:  // ö
                    case 0x96:  // Ö
                        put('o'), put('e');
                        break;
                    case 0xBC:  // ü
                    case 0x9C:  // Ü
                        put('u'), put('e');
                        break;
                    case 0x9F:  // ß
                        put('s'), put('s');
                        break;
                    default:
                        ok_ = false;
                }
            } else if (c == 0xCC && i + 1 < text.size() &&
                       static_cast<unsigned char>(text[i + 1]) == 0x88 && size_ > 0 &&
                       (buffer_[size_ - 1] == 'a' || buffer_[size_ - 1] == 'o' ||
                        buffer_[size_ - 1] == 'u')) {
                ++i;  // a combining diaeresis after a, o or u: an umlaut typed in two
                // The base letter is already in the buffer, so only the e is missing: u and the
                // diaeresis give «ue», just as ü does.
                put('e');
            } else if (c == 0xE1 && text.substr(i, 3) == "\xE1\xBA\x9E") {  // ẞ
                // Skips two of the three bytes; the loop's own step takes the last.
                i += 2;
                put('s'), put('s');
            } else if (c >= 'A' && c <= 'Z') {
                put(static_cast<char>(c - 'A' + 'a'));
            } else if (c < 0x80) {
                // Digits and signs stay as they are, because the readers tell the forms apart by
                // «.», «-», «/» and «+».
                put(static_cast<char>(c));
            } else {
                ok_ = false;
            }
        }
    }
    // A text of nothing but blanks leaves size_ at 0 and is no date either.
    bool ok() const noexcept { return ok_ && size_ > 0; }
    // The view points into this object's buffer, so the object must outlive it and everything cut
    // from it.
    std::string_view text() const noexcept { return {buffer_.data(), size_}; }

  private:
    void put(char c) {
        // A full buffer fails the text instead of cutting it short, as the beginning of a longer
        // text could read as a valid date.
        if (size_ == buffer_.size()) {
            ok_ = false;
            return;
        }
        buffer_[size_++] = c;
    }
    std::array<char, kLongest> buffer_{};
    std::size_t size_ = 0;
    bool ok_ = true, blank_ = false;
};

// Reads the pieces of a normalised text from the left.
class Scan {
  public:
    explicit Scan(std::string_view s) : s_(s) {}
    bool done() const noexcept { return i_ == s_.size(); }
    void spaces() noexcept {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    // Like the overload for words, moves on only when it matches, so that callers can try
    // alternatives in a row from the same place.
    bool take(char c) noexcept {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool take(std::string_view word) noexcept {
        if (s_.substr(i_).starts_with(word)) {
            i_ += word.size();
            return true;
        }
        return false;
    }
    // A number of 1..most digits; digits() tells how many it had.
    std::optional<int> number(std::size_t most) noexcept {
        std::size_t n = 0;
        int v = 0;
        while (i_ + n < s_.size() && s_[i_ + n] >= '0' && s_[i_ + n] <= '9') {
            // Too many digits fail as a whole: with most at 2, «123» is not read as 12. The
            // callers ask for 9 digits at most, and 999999999 still fits an int.
            if (++n > most) return std::nullopt;
            v = v * 10 + (s_[i_ + n - 1] - '0');
        }
        if (n == 0) return std::nullopt;
        // The position changes only on success. step() relies on this when it looks again at the
        // digits of a number that was too long.
        i_ += n;
        digits_ = n;
        return v;
    }
    std::size_t digits() const noexcept { return digits_; }
    std::string_view rest() const noexcept { return s_.substr(i_); }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
    std::size_t digits_ = 0;
};

int yearOf(DateSerial d) {
    return decodeDate(d).year;
}

std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

[[noreturn]] void outsideTheCalendar() {
    throw DateError("der Tag liegt außerhalb des Kalenders (01.01.0001 bis 31.12.9999)");
}

void checkYear(long long year) {
    if (year < kMinYear || year > kMaxYear)
        throw DateError("das Jahr " + std::to_string(year) +
                        " liegt außerhalb des Kalenders (1 bis 9999)");
}

// The day, or DateError saying why there is no such day.
DateSerial dayOf(int year, int month, int day) {
    checkYear(year);
    const std::string date = twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year);
    // The month must be checked before daysInMonth and the table of month names are asked, since
    // month - 1 is used as an index there.
    if (month < 1 || month > 12)
        throw DateError("den " + date + " gibt es nicht (ein Jahr hat 12 Monate)");
    const int length = daysInMonth(year, month);
    if (day < 1 || day > length) {
        std::string whose =
            "der " + LocaleData::german().longMonthNames[static_cast<std::size_t>(month - 1)];
        // Only February's length depends on the year, so only there is the year named: 29.02.2030
        // gives «der Februar 2030 hat 28 Tage», 31.04.2030 just «der April hat 30 Tage».
        if (month == 2) whose += " " + std::to_string(year);
        throw DateError("den " + date + " gibt es nicht (" + whose + " hat " +
                        std::to_string(length) + " Tage)");
    }
    return encodeDate(year, month, day);
}

DateSerial dayAfter(DateSerial from, long long days) {
    // Reckoned in 64 bits and checked before narrowing: a step of 999999999 weeks is 6999999993
    // days, more than 32 bits hold.
    const long long d = static_cast<long long>(from) + days;
    if (d < kMinSerial || d > kMaxSerial) outsideTheCalendar();
    return static_cast<DateSerial>(d);
}

// A year as written: four digits as they are, two the nearest to today's.
std::optional<int> fullYear(int value, std::size_t digits, DateSerial today) {
    // The number of digits decides, not the value: «0030» is the year 30, «30» the nearest year
    // that ends so. «0000» and years of one or three digits are refused.
    if (digits == 4 && value >= kMinYear) return value;
    if (digits == 2) return nearestYear(value, yearOf(today));
    return std::nullopt;
}

// Day kept, or the month's last day when it is shorter.
DateSerial inMonth(int year, int month, int day) {
    checkYear(year);
    // dayOf is called only for its error here. For «13.2030» it says that a year has 12 months.
    if (month < 1 || month > 12) return dayOf(year, month, 1);  // says why
    // Unlike dayOf, which refuses a day the month lacks, this shortens it: with the 31st selected,
    // «Februar 2030» gives the 28th. The user typed no day, so there is nothing to complain about.
    return encodeDate(year, month, std::min(day, daysInMonth(year, month)));
}

// The Monday of the week, or an error that says why there is none.
DateSerial mondayOfWeekOrWhy(int year, int week) {
    if (week < 1)
        throw DateError("eine KW " + std::to_string(week) +
                        " gibt es nicht (die Wochen zählen ab 1)");
    // The highest week depends on the year: 2026 has a week 53, 2030 ends with week 52, so «KW
    // 53/2030» goes on to the error below.
    if (const auto monday = mondayOfIsoWeek(year, week)) return *monday;
    throw DateError(std::to_string(year) + " hat keine KW " + std::to_string(week));
}

// «24.12.2030», «24.12.30», «24.12.», «24.12», «12.2030».
std::optional<DateSerial> dotted(std::string_view s, DateSerial selected, DateSerial today) {
    Scan in(s);
    const auto first = in.number(2);
    in.spaces();
    if (!first || !in.take('.')) return std::nullopt;
    in.spaces();
    const auto second = in.number(4);
    if (!second) return std::nullopt;
    const std::size_t secondDigits = in.digits();
    // Four digits after the first dot can only be a year, so the first number was the month:
    // «12.2030» is December, «24.12» a day. Three digits are neither and end the reading below.
    if (secondDigits == 4) {  // month and year
        if (!in.done()) return std::nullopt;
        return inMonth(*second, *first, decodeDate(selected).day);
    }
    if (secondDigits > 2) return std::nullopt;
    int year = yearOf(selected);
    in.spaces();
    // The year needs the second dot, but the dot needs no year: «24.12.» keeps the selected day's
    // year, while «24.12 30» is left with unread digits and refused.
    if (in.take('.')) {
        in.spaces();
        if (const auto y = in.number(4)) {
            const auto full = fullYear(*y, in.digits(), today);
            if (!full) return std::nullopt;
            year = *full;
        }
    }
    in.spaces();
    if (!in.done()) return std::nullopt;
    // The form fits by now, so a day such as «31.2.» is reported as an error and not passed on to
    // the other readers.
    return dayOf(year, *second, *first);
}

// «2030-12-24».
std::optional<DateSerial> isoDay(std::string_view s) {
    Scan in(s);
    const auto y = in.number(4);
    // The digit counts are strict, 4-2-2, so «2030-1-5» is not taken as an ISO date.
    if (!y || in.digits() != 4 || !in.take('-')) return std::nullopt;
    const auto m = in.number(2);
    if (!m || in.digits() != 2 || !in.take('-')) return std::nullopt;
    const auto d = in.number(2);
    if (!d || in.digits() != 2 || !in.done()) return std::nullopt;
    return dayOf(*y, *m, *d);
}

// «KW 13», «KW 13/2030», «KW13 2030», «2030-W13».
std::optional<DateSerial> week(std::string_view s, DateSerial selected, DateSerial today) {
    Scan in(s);
    if (in.take("kw")) {
        in.spaces();
        const auto w = in.number(2);
        if (!w) return std::nullopt;
        in.spaces();
        // The year the selected day's week belongs to, not its calendar year. 31 December 2029
        // lies in week 1 of 2030, so with that day selected «KW 13» means 2030.
        int year = isoWeekYear(selected);
        if (!in.done()) {
            // The slash may be missing, since «KW13 2030» is allowed too. Without any separator
            // «KW132030» has already failed, because number(2) refuses more than two digits.
            if (in.take('/')) in.spaces();
            const auto y = in.number(4);
            if (!y) return std::nullopt;
            const auto full = fullYear(*y, in.digits(), today);
            if (!full || !in.done()) return std::nullopt;
            year = *full;
        }
        return mondayOfWeekOrWhy(year, *w);
    }
    const auto y = in.number(4);
    // The text is in lower case by now, hence «w» for the W of «2030-W13».
    if (!y || in.digits() != 4 || !in.take('-') || !in.take('w')) return std::nullopt;
    const auto w = in.number(2);
    if (!w || !in.done()) return std::nullopt;
    return mondayOfWeekOrWhy(*y, *w);
}

struct Word {
    std::string_view text;
    int value;
};

// Written as Normalised leaves them: «übermorgen» with its ü would never match here.
constexpr std::array<Word, 5> kDayWords = {
    {{"heute", 0}, {"morgen", 1}, {"gestern", -1}, {"uebermorgen", 2}, {"vorgestern", -2}}};

// The empty unit is what makes a bare «+10» a step of days.
constexpr std::array<std::string_view, 5> kDayUnits = {"", "t", "tag", "tage", "tagen"};
constexpr std::array<std::string_view, 3> kWeekUnits = {"w", "woche", "wochen"};
constexpr std::array<std::string_view, 4> kMonthUnits = {"m", "monat", "monate", "monaten"};
constexpr std::array<std::string_view, 4> kYearUnits = {"j", "jahr", "jahre", "jahren"};

bool isStepUnit(std::string_view unit) {
    const auto in = [unit](const auto& words) {
        return std::find(words.begin(), words.end(), unit) != words.end();
    };
    return in(kDayUnits) || in(kWeekUnits) || in(kMonthUnits) || in(kYearUnits);
}

// «+10», «-3», «+2 Wochen», «-1 Monat», «+1 Jahr».
std::optional<DateSerial> step(std::string_view s, DateSerial selected) {
    Scan in(s);
    // The sign is required. Without it a number belongs to the other readers, such as the four
    // digits of a year.
    const int sign = in.take('+') ? 1 : in.take('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    in.spaces();
    // Any number of digits: a step of more than the calendar holds leaves it.
    const auto n = in.number(9);
    if (!n) {
        // number(9) fails both when there is no digit and when there are more than nine. The
        // digits are counted to tell the two apart: a long number with a valid unit is a step out
        // of the calendar and says so, anything else is not a step.
        std::size_t digits = 0;
        while (digits < in.rest().size() && in.rest()[digits] >= '0' && in.rest()[digits] <= '9')
            ++digits;
        if (digits > 9) {
            Scan unitOnly(in.rest().substr(digits));
            unitOnly.spaces();
            if (isStepUnit(unitOnly.rest())) outsideTheCalendar();
        }
        return std::nullopt;
    }
    in.spaces();
    const std::string_view unit = in.rest();
    const long long amount = sign * static_cast<long long>(*n);
    const auto is = [&](const auto& words) {
        return std::find(words.begin(), words.end(), unit) != words.end();
    };
    if (is(kDayUnits)) return dayAfter(selected, amount);
    if (is(kWeekUnits)) return dayAfter(selected, 7 * amount);
    const YearMonthDay ymd = decodeDate(selected);
    if (is(kMonthUnits)) {
        // Months counted from January of the year 0, so that carrying over a year is plain
        // division. December 2030 and one month more is 2030 * 12 + 11 + 1 = 24372, which is 2031
        // with remainder 0, January.
        const long long months = ymd.year * 12LL + (ymd.month - 1) + amount;
        // Less than 12 would be the year 0 or earlier. The test comes before the division, so no
        // negative remainder can become a month.
        if (months < 12 || months / 12 > kMaxYear) outsideTheCalendar();
        return inMonth(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, ymd.day);
    }
    if (is(kYearUnits)) {
        const long long year = ymd.year + amount;
        if (year < kMinYear || year > kMaxYear) outsideTheCalendar();
        // The day is kept where it can be: one year after 29.02.2028 is 28.02.2029.
        return inMonth(static_cast<int>(year), ymd.month, ymd.day);
    }
    return std::nullopt;
}

struct MonthName {
    std::string_view full, shortForm, otherForm;
};

// The place in the table gives the month, so the order is fixed. The spellings are those of
// normalised text, «maerz» and not «märz».
constexpr std::array<MonthName, 12> kMonths = {{{"januar", "jan", "jaen"},
                                                {"februar", "feb", "febr"},
                                                {"maerz", "maer", "mrz"},
                                                {"april", "apr", "apr"},
                                                {"mai", "mai", "mai"},
                                                {"juni", "jun", "jun"},
                                                {"juli", "jul", "jul"},
                                                {"august", "aug", "aug"},
                                                {"september", "sept", "sep"},
                                                {"oktober", "okt", "okt"},
                                                {"november", "nov", "nov"},
                                                {"dezember", "dez", "dez"}}};

// «Dezember 2030», «dez 2030», «Dezember», «2030»: the selected day kept.
std::optional<DateSerial> monthOrYear(std::string_view s, DateSerial selected, DateSerial today) {
    const YearMonthDay sel = decodeDate(selected);
    Scan in(s);
    if (const auto y = in.number(4)) {
        // A number that is not a year alone is left to the readers after this one: «1. Advent»
        // stops here and is found as a feast.
        if (in.digits() != 4 || !in.done()) return std::nullopt;
        return inMonth(*y, sel.month, sel.day);
    }
    int month = 0;
    for (std::size_t i = 0; i < kMonths.size() && month == 0; ++i) {
        const MonthName& m = kMonths[i];
        // The full name comes first, because «jan» tried before it would take the start of
        // «januar» and leave «uar» unread.
        if (in.take(m.full) || in.take(m.shortForm) || in.take(m.otherForm)) {
            month = static_cast<int>(i) + 1;
            in.take('.');
        }
    }
    if (month == 0) return std::nullopt;
    in.spaces();
    int year = sel.year;
    if (!in.done()) {
        const auto y = in.number(4);
        // A word that only begins like a month is let go: «Maifeiertag» leaves «feiertag», which
        // is no number, and goes on to the feast names.
        if (!y) return std::nullopt;
        const auto full = fullYear(*y, in.digits(), today);
        if (!full || !in.done()) return std::nullopt;
        year = *full;
    }
    return inMonth(year, month, sel.day);
}

// The letters and digits of a normalised text, «1. advent» as «1advent».
class Key {
  public:
    // Has no bound check of its own: it must be given text from a Normalised, which is never
    // longer than the array.
    explicit Key(std::string_view normalised) {
        for (const char c : normalised)
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) letters_[size_++] = c;
    }
    std::string_view text() const noexcept { return {letters_.data(), size_}; }
    friend bool operator==(const Key& a, std::string_view b) noexcept { return a.text() == b; }

  private:
    std::array<char, kLongest> letters_{};
    std::size_t size_ = 0;
};

bool keyOf(std::string_view written, std::string_view key) {
    // The program's own names take the same two steps as the user's text, so both sides end in the
    // same spelling. An empty name is not ok() and so cannot match a text made only of signs,
    // whose key is empty.
    const Normalised n(written);
    return n.ok() && Key(n.text()) == key;
}

// A kind and the country whose name for it was read, so a message names the day as
// the user wrote it («Auffahrt», not «Himmelfahrt»).
struct NamedKind {
    DayKind kind;
    Country country;
};

// The kinds a key names: a name the program prints for it (as each country writes it,
// short or written out) or one of its other spellings; at most two («Bettag»).
struct NamedKinds {
    std::array<NamedKind, 2> kinds{};
    std::size_t count = 0;
    // The first country found for a kind stays, and the same name met again in another country
    // adds nothing. Only different kinds make a name ambiguous.
    void add(NamedKind k) {
        for (std::size_t i = 0; i < count; ++i)
            if (kinds[i].kind == k.kind) return;
        if (count < kinds.size()) kinds[count++] = k;
    }
};

NamedKinds kindsNamed(std::string_view key) {
    NamedKinds found;
    for (const KindInfo& k : allKinds()) {
        // Sunday is no one day.
        if (k.kind == DayKind::Sunday) continue;
        for (const Country c : kCountries)
            for (const std::string_view shown : {name(k.kind, c), fullName(k.kind, c)})
                if (keyOf(shown, key)) found.add({k.kind, c});
        // otherNames is one text with «|» between the spellings. After the last one find gives
        // npos, substr then takes all that is left, and the empty rest ends the loop.
        for (std::string_view rest = k.otherNames; !rest.empty();) {
            const std::size_t bar = rest.find('|');
            if (keyOf(rest.substr(0, bar), key)) found.add({k.kind, kGermany});
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
    }
    return found;
}

// The kind's day in the year, or DateError saying why there is none.
DateSerial dayOfNamed(NamedKind named, int year) {
    // The one kind without a day of its own, Sunday, never gets this far, as kindsNamed skips it;
    // a missing day is therefore put down to the Easter table.
    const auto doy = dayOfFeast(year, named.kind);
    if (!doy)
        throw DateError(std::string(tagweiser::name(named.kind, named.country)) + " " +
                        std::to_string(year) + ": Ostern wird nur für die Jahre " +
                        std::to_string(kFirstEasterYear) + " bis " +
                        std::to_string(kLastEasterYear) + " berechnet");
    // The day of the year counts from 1, so day 1 must add nothing to 1 January.
    return encodeDate(year, 1, 1) + *doy - 1;
}

// «Ostern 2030», «1. Advent», «Buss- und Bettag 31».
std::optional<DateSerial> feast(std::string_view s, DateSerial selected, DateSerial today) {
    int year = yearOf(selected);
    std::string_view name = s;
    // A year at the end, after a blank: «1. advent 2031» but not «1. advent».
    if (const std::size_t blank = s.rfind(' '); blank != std::string_view::npos) {
        // The last word counts as a year only when it is digits to its end. In «1. advent» it is
        // «advent», so the whole text stays the name; in «buss- und bettag 31» the 31 is split
        // off.
        Scan tail(s.substr(blank + 1));
        if (const auto y = tail.number(4); y && tail.done()) {
            const auto full = fullYear(*y, tail.digits(), today);
            if (!full) return std::nullopt;
            year = *full;
            name = s.substr(0, blank);
        }
    }
    const NamedKinds named = kindsNamed(Key(name).text());
    if (named.count == 0) return std::nullopt;
    // Checked only once the name is known, so an unknown word gives nullopt and no complaint about
    // a year.
    checkYear(year);
    if (named.count == 1) return dayOfNamed(named.kinds[0], year);
    // A name of two days: both, so the user can say which.
    std::string both;
    // Each meaning is listed with its date in the year asked for; one whose day is unknown there
    // is listed by name alone.
    for (std::size_t i = 0; i < named.count; ++i) {
        const NamedKind k = named.kinds[i];
        const auto doy = dayOfFeast(year, k.kind);
        if (i > 0) both += " oder ";
        both += std::string(fullName(k.kind, k.country));
        if (doy) both += " am " + dottedDate(encodeDate(year, 1, 1) + *doy - 1);
    }
    throw DateError("der Name ist mehrdeutig: " + both);
}

}  // namespace

std::optional<DateSerial> readDate(std::string_view text, DateSerial selected, DateSerial today) {
    // Owns the characters that every reader below looks at through views, so it must stay alive
    // until the last of them returns.
    const Normalised n(text);
    if (!n.ok()) return std::nullopt;
    const std::string_view s = n.text();
    for (const Word& w : kDayWords)
        if (s == w.text) return dayAfter(today, w.value);
    if (auto d = step(s, selected)) return d;
    if (auto d = isoDay(s)) return d;
    if (auto d = week(s, selected, today)) return d;
    if (auto d = dotted(s, selected, today)) return d;
    if (auto d = monthOrYear(s, selected, today)) return d;
    // Comes last because it is the loosest reader: Key drops all signs and blanks, and the text is
    // compared with every name of every kind.
    return feast(s, selected, today);
}

}  // namespace tagweiser
