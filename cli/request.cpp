// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/request.hpp"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "calendar/date_text.hpp"

namespace tagweiser::cli {
namespace {

// The text as the messages echo it, in German quotation marks: at most 60 characters,
// control characters and bytes that are no UTF-8 written as escapes, so a long or
// hostile argument cannot flood or drive the terminal.
std::string quoted(std::string_view text) {
    constexpr int kMostCharacters = 60;
    std::string out = "„";
    int characters = 0;
    std::size_t i = 0;
    const auto hex = [](unsigned v) {
        constexpr std::string_view digits = "0123456789abcdef";
        return std::string("\\x") + digits[v >> 4] + digits[v & 15];
    };
    while (i < text.size() && characters < kMostCharacters) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (!valid) {
            out += hex(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x20 || c == 0x7f ||
                   (length == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0)) {
            for (std::size_t k = 0; k < length; ++k)
                out += hex(static_cast<unsigned char>(text[i + k]));
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++characters;
    }
    if (i < text.size()) out += "…";
    return out + "“";
}

// The number of 1 to most digits; nullopt for any other text.
std::optional<int> digitsOf(std::string_view text, std::size_t most) {
    if (text.empty() || text.size() > most ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    for (char c : text) n = n * 10 + (c - '0');
    return n;
}

int parseYear(std::string_view text) {
    const std::optional<int> year = digitsOf(text, 4);
    if (!year || *year < kMinYear)
        throw UsageError("ungültiges Jahr " + quoted(text) + " (erwartet: 1 bis 9999)");
    return *year;
}

// «JJJJ-MM»: a year of four digits and a month of one or two.
std::pair<int, int> parseMonth(std::string_view text) {
    if (text.find('-') == 4) {
        const std::optional<int> year = digitsOf(text.substr(0, 4), 4),
                                 month = digitsOf(text.substr(5), 2);
        if (year && month && *year >= kMinYear && *month >= 1 && *month <= 12)
            return {*year, *month};
    }
    throw UsageError("ungültiger Monat " + quoted(text) + " (erwartet: JJJJ-MM)");
}

// A whole number of at most four digits in low..high.
int parseCount(std::string_view option, std::string_view text, int low, int high) {
    const std::optional<int> n = digitsOf(text, 4);
    if (!n || *n < low || *n > high)
        throw UsageError(std::string(option) + " nimmt " + std::to_string(low) + " bis " +
                         std::to_string(high) + ", nicht " + quoted(text));
    return *n;
}

class Arguments {
  public:
    explicit Arguments(std::span<const std::string_view> args) : args_(args) {}
    bool done() const { return i_ >= args_.size(); }
    std::string_view next() { return args_[i_++]; }
    bool nextIsValue() const { return !done() && !args_[i_].starts_with("--"); }
    std::string_view valueOf(std::string_view option) {
        if (done()) throw UsageError(quoted(option) + " braucht einen Wert");
        return next();
    }

  private:
    std::span<const std::string_view> args_;
    std::size_t i_ = 0;
};

// What the options said so far, before their combination is checked.
struct Parsed {
    Request r;
    std::optional<Task> task;
    std::set<std::string_view> seen;
    bool ics = false, from = false, to = false, icsYear = false;
    std::string fromText, toText;  // as years for --ics, as days for --leave-plan
    bool leaveOption = false;      // one of --leave-plan's own
    bool paper = false;            // --paper given

    void setTask(Task t) {
        if (task) throw UsageError("nur eine Aufgabe je Aufruf");
        task = t;
    }
};

// One option and its value.
void readOption(std::string_view a, Arguments& in, Parsed& p) {
    if (a == "--feasts") {
        p.r.year = parseYear(in.valueOf(a));
        p.setTask(Task::Feasts);
    } else if (a == "--easter") {
        p.r.year = parseYear(in.valueOf(a));
        p.setTask(Task::Easter);
    } else if (a == "--bridge-days") {
        p.r.year = parseYear(in.valueOf(a));
        p.setTask(Task::Bridges);
    } else if (a == "--month") {
        std::tie(p.r.year, p.r.month) = parseMonth(in.valueOf(a));
        p.setTask(Task::Month);
    } else if (a == "--year") {
        p.r.year = parseYear(in.valueOf(a));
        p.setTask(Task::Year);
    } else if (a == "--pdf") {
        p.r.pdfPath = std::string(in.valueOf(a));
        if (p.r.pdfPath.empty()) throw UsageError("--pdf braucht einen Dateinamen");
    } else if (a == "--planner") {
        p.r.planner = true;
    } else if (a == "--paper") {
        const std::string_view v = in.valueOf(a);
        if (v != "A4" && v != "A3")
            throw UsageError("unbekanntes Papierformat " + quoted(v) + " (erwartet: A4 oder A3)");
        p.r.a3 = v == "A3";
        p.paper = true;
    } else if (a == "--school-holidays") {
        // With --ics a switch, else the task with its year.
        if (in.nextIsValue()) {
            p.r.year = parseYear(in.next());
            p.setTask(Task::SchoolHolidays);
        } else {
            p.r.schoolHolidays = true;
        }
    } else if (a == "--import-school-holidays") {
        if (in.nextIsValue()) {
            p.r.importPath = std::string(in.next());
            if (p.r.importPath.empty())
                throw UsageError("--import-school-holidays braucht einen Dateinamen");
        }
        p.setTask(Task::SchoolImport);
    } else if (a == "--leave") {
        p.r.leave = true;
    } else if (a == "--remove") {
        p.r.removeImport = true;
    } else if (a == "--week") {
        p.r.dateText = std::string(in.valueOf(a));
        p.setTask(Task::Week);
    } else if (a == "--today") {
        p.setTask(Task::Today);
    } else if (a == "--ics") {
        p.ics = true;
        if (in.nextIsValue()) {
            p.r.fromYear = p.r.toYear = parseYear(in.next());
            p.icsYear = true;
        }
    } else if (a == "--from") {
        p.fromText = std::string(in.valueOf(a));
        p.from = true;
    } else if (a == "--to") {
        p.toText = std::string(in.valueOf(a));
        p.to = true;
    } else if (a == "--leave-plan") {
        p.r.year = parseYear(in.valueOf(a));
        p.setTask(Task::LeavePlan);
    } else if (a == "--days") {
        p.r.leavePlan.days = parseCount(a, in.valueOf(a), 1, 60);
        p.leaveOption = true;
    } else if (a == "--max-stretch") {
        p.r.leavePlan.maxStretch = parseCount(a, in.valueOf(a), 1, 366);
        p.leaveOption = true;
    } else if (a == "--fixed" || a == "--blocked") {
        auto& days = a == "--fixed" ? p.r.leavePlan.fixedTexts : p.r.leavePlan.blockedTexts;
        const std::string_view list = in.valueOf(a);
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t comma = std::min(list.find(',', at), list.size());
            if (comma == at) throw UsageError(quoted(a) + " nimmt Tage, durch Kommas getrennt");
            days.emplace_back(list.substr(at, comma - at));
            at = comma + 1;
        }
        p.leaveOption = true;
    } else if (a == "--in-school-holidays") {
        p.r.leavePlan.inSchoolHolidays = p.leaveOption = true;
    } else if (a == "--half-days") {
        p.r.leavePlan.halfDays = p.leaveOption = true;
    } else if (a == "--partial-free") {
        p.r.leavePlan.partlyFree = p.leaveOption = true;
    } else if (a == "--regional") {
        p.r.regional = true;
    } else if (a == "--state") {
        const std::string_view v = in.valueOf(a);
        p.r.state = areaFromCode(v);
        if (!p.r.state)
            throw UsageError("unbekanntes Bundesland oder unbekannter Kanton " + quoted(v) +
                             " (erwartet: " + std::string(areaCodesText()) + ")");
    } else if (a == "--autostart") {
        const std::string_view v = in.valueOf(a);
        if (v != "on" && v != "off")
            throw UsageError("--autostart nimmt on oder off, nicht " + quoted(v));
        p.r.autostartOn = v == "on";
        p.setTask(Task::Autostart);
    } else if (a == "--tray") {
        p.r.tray = true;
    } else if (a == "--quit") {
        p.setTask(Task::Quit);
    } else if (a == "--format") {
        p.r.pattern = std::string(in.valueOf(a));
    } else if (a == "--date") {
        p.r.dateText = std::string(in.valueOf(a));
    } else {
        throw UsageError("unbekannte Option " + quoted(a) + " (siehe --help)");
    }
}

// The options that belong together, and the task they make.
void checkCombination(Parsed& p) {
    const bool format = p.seen.contains("--format");
    if (p.seen.contains("--date") && !format) throw UsageError("--date gehört zu --format");
    if (p.task == Task::LeavePlan) {
        if (p.ics) throw UsageError("nur eine Aufgabe je Aufruf");
        if (p.r.leavePlan.days == 0 && (p.leaveOption || p.from || p.to))
            throw UsageError(
                "--from, --to, --fixed, --blocked, --max-stretch, "
                "--in-school-holidays, --half-days und --partial-free gehören zu "
                "--leave-plan mit --days N");
        if (p.from != p.to) throw UsageError("--from und --to stehen nur zusammen");
        if (p.from) {
            p.r.leavePlan.fromText = p.fromText;
            p.r.leavePlan.toText = p.toText;
        }
    } else if (p.leaveOption) {
        throw UsageError(
            "--days, --fixed, --blocked, --max-stretch, --in-school-holidays, --half-days und "
            "--partial-free gehören zu --leave-plan");
    } else if ((p.from || p.to || p.r.regional) && !p.ics) {
        throw UsageError("--from, --to und --regional gehören zu --ics oder --leave-plan");
    }
    if (p.ics) {
        if (p.from) p.r.fromYear = parseYear(p.fromText);
        if (p.to) p.r.toYear = parseYear(p.toText);
    }
    if (p.ics) {
        if (p.icsYear && (p.from || p.to))
            throw UsageError("--ics nimmt ein JAHR oder --from und --to");
        if (!p.icsYear && !(p.from && p.to))
            throw UsageError("--ics braucht ein JAHR oder --from und --to");
        if (p.r.fromYear > p.r.toYear) throw UsageError("--from liegt nach --to");
        p.setTask(Task::Ics);
    }
    if (format) p.setTask(Task::Format);
    if (p.r.leave && (p.task != Task::Ics || p.r.schoolHolidays || p.r.regional))
        throw UsageError("--leave gehört zu --ics (ohne --regional und --school-holidays)");
    if (p.r.schoolHolidays && p.task != Task::Ics)
        throw UsageError("--school-holidays braucht ein JAHR (oder steht bei --ics)");
    if (p.r.schoolHolidays && p.r.regional)
        throw UsageError("--school-holidays und --regional stehen nicht zusammen");
    if (p.task == Task::SchoolImport) {
        if (p.r.removeImport == !p.r.importPath.empty())
            throw UsageError("--import-school-holidays nimmt eine DATEI oder --remove");
        if (!p.r.state) throw UsageError("--import-school-holidays braucht --state LAND");
    } else if (p.r.removeImport) {
        throw UsageError("--remove gehört zu --import-school-holidays");
    }
    if ((p.task == Task::SchoolHolidays || p.task == Task::SchoolImport || p.r.schoolHolidays) &&
        p.r.state && p.r.state->isCountry())
        throw UsageError(
            "Schulferien gelten je Bundesland oder Kanton: --state wie BY, AT-9 "
            "oder CH-ZH, nicht " +
            std::string(p.r.state->code()));
    const bool withState = p.task == Task::Feasts || p.task == Task::Ics || p.task == Task::Today ||
                           p.task == Task::Bridges || p.task == Task::Month ||
                           p.task == Task::Year || p.task == Task::SchoolHolidays ||
                           p.task == Task::SchoolImport || p.task == Task::LeavePlan;
    if (p.r.state && !withState)
        throw UsageError(
            "--state gehört zu --feasts, --ics, --today, --bridge-days, --month, --year, "
            "--leave-plan oder den Schulferien");
    if (p.r.state && p.r.regional)
        throw UsageError(
            "--state und --regional stehen nicht zusammen (mit --state: die "
            "Feiertage des Landes)");
    if (p.r.tray && p.task) throw UsageError("--tray öffnet das Fenster und steht allein");
    if (!p.r.pdfPath.empty() && p.task != Task::Year) throw UsageError("--pdf gehört zu --year");
    if ((p.r.planner || p.paper) && p.r.pdfPath.empty())
        throw UsageError("--planner und --paper gehören zu --year JAHR --pdf DATEI");
}

}  // namespace

Request parseArguments(std::span<const std::string_view> args) {
    for (std::string_view a : args) {
        Request r;
        if (a == "--help" || a == "-h") r.task = Task::Help;
        if (a == "--version") r.task = Task::Version;
        if (r.task != Task::Window) return r;
    }
    Parsed p;
    Arguments in(args);
    while (!in.done()) {
        const std::string_view a = in.next();
        if (!p.seen.insert(a).second) throw UsageError(std::string(a) + " steht nur einmal");
        readOption(a, in, p);
    }
    checkCombination(p);
    p.r.task = p.task.value_or(Task::Window);
    return p.r;
}

void readDateText(Request& r, DateSerial today) {
    const auto read = [today](const std::string& text, DateSerial selected) {
        const std::optional<DateSerial> day = readDate(text, selected, today);
        if (!day) throw UsageError("unbekanntes Datum " + quoted(text));
        return *day;
    };
    if (r.dateText) r.date = read(*r.dateText, today);
    if (r.task != Task::LeavePlan) return;
    // A day without a year is one of the plan's year.
    LeaveOptions& l = r.leavePlan;
    const DateSerial jan1 = encodeDate(r.year, 1, 1);
    l.from = l.fromText ? read(*l.fromText, jan1) : jan1;
    l.to = l.toText ? read(*l.toText, jan1) : encodeDate(r.year, 12, 31);
    for (const std::string& t : l.fixedTexts) l.fixed.push_back(read(t, jan1));
    for (const std::string& t : l.blockedTexts) l.blocked.push_back(read(t, jan1));
}

}  // namespace tagweiser::cli
