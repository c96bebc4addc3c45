// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.hpp"

#include <vector>

#include "calendar/bridge_days.hpp"
#include "calendar/calendar_year.hpp"
#include "calendar/day_text.hpp"
#include "calendar/easter.hpp"
#include "calendar/ics_export.hpp"
#include "calendar/leave_plan.hpp"
#include "cli/overview.hpp"
#include "cli/today_override.hpp"
#include "date/date_format.hpp"
#include "date/iso8601.hpp"
#include "platform/autostart.hpp"
#include "platform/clock.hpp"
#include "platform/leave_data.hpp"
#include "platform/school_data.hpp"
#include "platform/single_instance.hpp"

namespace tagweiser::cli {

namespace {

// The help up to the list of areas, which the catalogues give.
const char* const kHelpOptions =
    "Aufruf: tagweiser [OPTION]\n"
    "Ohne Option öffnet Tagweiser das Kalenderfenster.\n"
    "\n"
    "  --tray                 im Infobereich starten (ohne Infobereich als Fenster)\n"
    "  --feasts JAHR [--state LAND]\n"
    "                         alle Sonn-, Fest- und Feiertage des Jahres (1582 bis\n"
    "                         2199), eine Zeile je Fest:\n"
    "                         JJJJ-MM-TT<Tab>ART<Tab>NAME<Tab>FEIERTAG, FEIERTAG ist\n"
    "                         Feiertag, teilweise Feiertag (wo), kein Feiertag oder\n"
    "                         unbekannt (vor den Feiertagsgesetzen des Landes): in\n"
    "                         LAND, ohne --state deutschlandweit (in welchen Ländern)\n"
    "  --easter JAHR          das Datum des Ostersonntags (1582 bis 2199)\n"
    "  --bridge-days JAHR [--state LAND]\n"
    "                         die Brückentage des Jahres, eine Zeile je\n"
    "                         Brücke: ERSTER<Tab>LETZTER<Tab>URLAUBSTAGE<Tab>FREI_VON\n"
    "                         <Tab>FREI_BIS<Tab>FREIE_TAGE<Tab>FEIERTAGE<Tab>\n"
    "                         SCHULFERIEN (Schulferien, wenn sie darin liegt); ohne\n"
    "                         --state zählen die Feiertage, die alle Bundesländer\n"
    "                         halten\n"
    "  --school-holidays JAHR [--state LAND]\n"
    "                         die Schulferien des Jahres, eine Zeile je Zeitraum:\n"
    "                         ERSTER<Tab>LETZTER<Tab>NAME<Tab>QUELLE (KMK, Gesetz\n"
    "                         oder die eingelesene Datei); ohne --state das\n"
    "                         Bundesland der Einstellungen\n"
    "  --import-school-holidays DATEI --state LAND\n"
    "                         Schulferien aus einer iCalendar-Datei für LAND\n"
    "                         übernehmen (mit --remove statt DATEI: wieder entfernen)\n"
    "  --leave-plan JAHR --days N [--state LAND]\n"
    "                         die Urlaubstage (N bis 60), die die meisten freien\n"
    "                         Tage bringen, eine Zeile je Strecke: ERSTER_URLAUBSTAG\n"
    "                         <Tab>LETZTER_URLAUBSTAG<Tab>URLAUBSTAGE<Tab>FREI_VON\n"
    "                         <Tab>FREI_BIS<Tab>FREIE_TAGE, zuletzt gesamt<Tab>\n"
    "                         URLAUBSTAGE<Tab>FREIE_TAGE; dazu --from DATUM --to\n"
    "                         DATUM, --fixed DATUM,... (schon genommen, zählt mit),\n"
    "                         --blocked DATUM,..., --max-stretch TAGE,\n"
    "                         --in-school-holidays, --half-days (24. und 31.12.\n"
    "                         halb), --partial-free (teilweise Feiertage frei);\n"
    "                         ohne --days der geplante Urlaub des Jahres\n"
    "  --month JJJJ-MM [--state LAND]\n"
    "  --year JAHR [--state LAND]\n"
    "                         der Monat oder das Jahr als Kalender (Montag zuerst,\n"
    "                         mit Kalenderwochen), darunter Feiertage, Brückentage\n"
    "                         und Schulferien\n"
    "  --year JAHR [--state LAND] --pdf DATEI [--planner] [--paper A4|A3]\n"
    "                         die Jahresübersicht als PDF-Seite (A4 quer) in DATEI;\n"
    "                         --planner als Wandplaner (zwölf Monate zu 31 Tagen),\n"
    "                         --paper A3 auf A3\n"
    "  --week DATUM           die Kalenderwoche nach ISO 8601\n"
    "  --format MUSTER [--date DATUM]\n"
    "                         das Datum (ohne --date: heute) im Datumsmuster\n"
    "  --today [--state LAND] heute: Datum, Kalenderwoche und Festtag\n"
    "  --ics JAHR | --ics --from JAHR --to JAHR [--regional | --state LAND]\n"
    "                         Fest- und Feiertage als iCalendar-Datei (auf die\n"
    "                         Standardausgabe); --regional auch die regionalen\n"
    "                         und die Feiertage nur einiger Länder;\n"
    "                         --state LAND die gesetzlichen Feiertage des Landes,\n"
    "                         --school-holidays --state LAND seine Schulferien,\n"
    "                         --leave der geplante Urlaub (je Strecke ein Termin)\n"
    "  --autostart on|off     beim Anmelden im Infobereich starten, oder nicht mehr\n"
    "  --quit                 das laufende Tagweiser beenden (etwa vor einem Update)\n"
    "  --help                 diese Hilfe\n"
    "  --version              die Version\n"
    "\n"
    "";

// What --version says after the version: the licence, and where the data comes from.
const char* const kAbout =
    "Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später\n"
    "<https://www.gnu.org/licenses/gpl.html>. Freie Software ohne Gewährleistung.\n"
    "Die Schulferien der deutschen Länder stammen aus dem Datenbestand OpenHolidays\n"
    "(openpotato/openholidaysapi.data) und stehen unter der Open Database License 1.0.\n";

// After the areas.
const char* const kHelpEnd =
    "DATUM ist ein Tag wie 2030-12-24, 24.12.2030, 24.12.30, KW 13/2030, Ostern 2030,\n"
    "morgen oder +2 Wochen (von heute an).\n"
    "JAHR meint genau dieses Jahr (95 ist das Jahr 95, nicht 1995): --feasts,\n"
    "--easter, --ics und --bridge-days nehmen 1582 bis 2199, --year und --month 1 bis\n"
    "2199 (vor den Feiertagsgesetzen ohne Feiertage); ein DATUM liegt zwischen\n"
    "01.01.0001 und 31.12.9999.\n"
    "Ende: 0 bei Erfolg, 1 wenn das Ergebnis nicht berechnet werden kann, 2 bei\n"
    "falschem Aufruf.\n";

// Items after a head, as many a line as fit 80 columns, broken only between items; the
// lines after the first indented.
std::string wrappedItems(std::string head, const std::vector<std::string>& items) {
    // Counts characters instead of bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped. "Thüringen" has 10 bytes but counts 9 columns. Counting bytes would break lines
    // with umlauts too early.
    const auto columns = [](std::string_view t) {
        std::size_t n = 0;
        for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    };
    std::string out, line = std::move(head);
    for (const std::string& item : items) {
        // The 1 is the space before the item. A line of 78 columns still takes an item of one
        // column (78 + 1 + 1 = 80), while one of two columns moves to the next line. An item too
        // wide for a line is not split and runs over.
        if (columns(line) + 1 + columns(item) > 80) {
            out += line + "\n";
            line = "    " + item;
        } else {
            line += " " + item;
        }
    }
    // The line still being filled has not been added in the loop, so it follows here.
    return out + line + "\n";
}

// The areas of every catalogue: «Deutschland DE (Feiertage ab 3.10.1990, Brückentage ab
// 1991): BW Baden-Württemberg, …».
std::string areasHelp() {
    std::string help =
        "LAND ist ein deutsches oder österreichisches Bundesland, ein Schweizer Kanton\n"
        "oder ein ganzes Land (die Tage, die jedes seiner Gebiete hält; die übrigen als\n"
        "teilweise Feiertage):\n";
    for (const Country c : kCountries) {
        const YearMonthDay first = c.catalogue().firstDay;
        std::vector<std::string> items;
        // Each item carries its own comma, so a break between items never leaves a comma at the
        // start of a line.
        for (const State s : statesOf(c))
            items.push_back(std::string(code(s)) + " " + std::string(name(s)) + ",");
        // Turns the comma of the last item into the closing full stop. This needs at least one
        // state per country, since back() on an empty list is undefined.
        items.back().back() = '.';
        help +=
            wrappedItems("  " + std::string(code(c)) + " " + std::string(name(c)) +
                             " (Feiertage ab " + std::to_string(first.day) + "." +
                             std::to_string(first.month) + "." + std::to_string(first.year) +
                             ", Brückentage ab " + std::to_string(knownYears(c).firstWhole) + "):",
                         items);
    }
    return help + "  Die Länder Deutschlands auch als DE-BY.\n\n";
}

// Prints one line per feast, so a day with two feasts gives two lines with the same date.
void printFeasts(int year, std::optional<Area> state, Output& out) {
    // The check stands before any output, so a refused year prints no partial list.
    requireCompleteYear(year);
    const CalendarYear days(year, Scope::forPlanning(state));
    std::string line;
    // Both kinds of line go through this lambda, which keeps their columns alike: date, number of
    // the kind, its name, holiday status. It refills the one string, whose memory is thus reused.
    const auto print = [&](DateSerial day, DayKind kind, const std::string& field) {
        line = isoDate(day);
        line += '\t';
        line += std::to_string(number(kind));
        line += '\t';
        line += days.nameOf(kind);
        line += '\t';
        line += field;
        out.line(line);
    };
    for (int doy = 1; doy <= days.dayCount(); ++doy) {
        const DateSerial day = days.dateAt(doy);
        const auto feasts = days.feasts(doy);
        // A Sunday gets a line of its own only when no feast falls on it; otherwise the feasts'
        // lines stand for the day.
        if (feasts.empty() && days.kind(doy) == DayKind::Sunday)
            print(day, DayKind::Sunday, statusField(days, doy));
        // The status is asked per feast here, not per day as for the plain Sunday, so feasts
        // sharing a date can differ in the last column.
        for (const Feast& f : feasts) print(day, f.kind, statusField(days, f));
    }
}

// A year without a computed Easter is reported here and returned as a status; it raises no
// exception, unlike the year checks of the other tasks.
int printEaster(int year, Output& out) {
    const auto easter = easterSunday(year);
    if (!easter) {
        std::fputs("tagweiser: Ostern wird nur für die Jahre 1582 bis 2199 berechnet\n", stderr);
        return kExitFailed;
    }
    out.line(isoDate(encodeDate(*easter)));
    return kExitOk;
}

void printToday(std::optional<Area> state, Output& out) {
    // The clock is read once and the day kept, so year, week and feast belong to the same date
    // even when midnight passes meanwhile.
    const DateSerial t = platform::today();
    requireCompleteYear(decodeDate(t).year);
    const CalendarYear days(decodeDate(t).year, Scope::forPlanning(state));
    const int doy = days.dayIndex(t);
    std::string line = isoDate(t) + "\tKW " + std::to_string(weekOfYear(t));
    // Names and status are appended only when there is something to say. A field left out leaves
    // no empty column: on a day without a feast, a known status directly follows the week.
    if (const std::string names = days.feastNames(doy); !names.empty()) line += '\t' + names;
    if (days.holiday(doy) != Holiday::Unknown) line += '\t' + statusField(days, doy);
    out.line(line);
}

// The settings are fetched through an optional callback; without one the defaults of Choices
// apply.
Choices choicesOf(const Environment& env) {
    return env.choices ? env.choices() : Choices{};
}

// The state's school holidays; nullopt for a whole country.  What cannot be read is
// said on stderr when asked to (the tasks that list them), else passed over.
std::optional<SchoolHolidays> schoolHolidaysOf(std::optional<Area> area, SchoolType type,
                                               bool warn) {
    // This is the only branch here that gives nullopt by itself; printSchoolHolidays and printIcs
    // avoid it by passing a single state from schoolState.
    if (!area || !area->state()) return std::nullopt;
    platform::SchoolData data = platform::loadSchoolHolidays(*area->state(), type);
    // A problem does not end the task: the message goes to stderr and the holidays that were
    // loaded are still returned.
    if (warn && !data.problem.empty())
        std::fprintf(stderr, "tagweiser: %s\n", data.problem.c_str());
    // A member of a local struct is not moved implicitly on return, so without std::move the
    // holidays would be copied.
    return std::move(data.holidays);
}

// The state of a school holidays' task: --state, else the Bundesland setting.
State schoolState(const Request& r, const Choices& c) {
    // The state of the call wins over the one in the settings. Both can be absent or name a whole
    // country, which the two checks below turn into usage errors.
    const std::optional<Area> area = r.state ? r.state : c.state;
    if (!area)
        throw UsageError(
            "die Schulferien brauchen --state LAND (oder ein Bundesland in den "
            "Einstellungen)");
    if (!area->state())
        throw UsageError("Schulferien gelten je Bundesland oder Kanton, nicht für " +
                         std::string(area->name()) + " (in den Einstellungen)");
    return *area->state();
}

void printSchoolHolidays(const Request& r, const Environment& env, Output& out) {
    const Choices c = choicesOf(env);
    const State state = schoolState(r, c);
    const std::optional<SchoolHolidays> h = schoolHolidaysOf(state, c.schoolType, true);
    // Checked before the loop, so that a year without known data does not look like a year without
    // holidays.
    requireKnownSchoolYear(*h, state, r.year);
    // The dates are printed as the span holds them; nothing here cuts them to the year asked for.
    for (const SchoolSpan* s : h->between(encodeDate(r.year, 1, 1), encodeDate(r.year, 12, 31)))
        out.line(isoDate(s->first) + '\t' + isoDate(s->last) + '\t' + s->name + '\t' + s->source);
}

void importSchoolHolidays(const Request& r, Output& out) {
    // Dereferences twice without a check: the request must carry an area, and that area must be a
    // single state, before this is called.
    const State state = *r.state->state();
    const std::string where = std::string(name(state));
    if (r.removeImport) {
        // The return value tells whether an import was there. Removing nothing is no error, only a
        // different sentence, and the exit code stays 0.
        out.line(platform::removeSchoolImport(state)
                     ? "Die eingelesenen Schulferien für " + where + " sind entfernt."
                     : "Für " + where + " sind keine Schulferien eingelesen.");
        return;
    }
    out.line(platform::importedText(platform::importSchoolHolidays(r.importPath, state), state));
}

void printBridges(int year, std::optional<Area> state, SchoolType schoolType, Output& out) {
    requireCompleteYear(year);
    // Without a state, the year is checked against Germany as a whole, while the scope below gets
    // the empty optional itself.
    requireBridgeYear(state.value_or(Area::whole(kGermany)), year);
    // Only the last column depends on the school holidays, so a problem in reading them is passed
    // over without a message.
    const std::optional<SchoolHolidays> school = schoolHolidaysOf(state, schoolType, false);
    std::string line;
    for (const Bridge& b : bridgeDays(year, Scope::forPlanning(state))) {
        line = isoDate(b.first) + '\t' + isoDate(b.last) + '\t' + std::to_string(b.leaveDays()) +
               '\t' + isoDate(b.freeFrom) + '\t' + isoDate(b.freeTo) + '\t' +
               std::to_string(b.freeDays()) + '\t';
        for (std::size_t i = 0; i < b.holidays.size(); ++i) {
            if (i != 0) line += ", ";
            line += b.holidays[i];
        }
        // The tab is written even when the field stays empty, so every line has eight columns and
        // scripts can rely on their positions.
        line += '\t';
        if (school && !school->between(b.first, b.last).empty()) line += "Schulferien";
        out.line(line);
    }
}

// Leave is counted in halves, which halvesText turns into days; free days are whole numbers. The
// stretches have six columns, the closing "gesamt" line only three.
void printStretches(const LeavePlan& plan, Output& out) {
    for (const LeaveStretch& s : plan.stretches)
        out.line(isoDate(s.firstLeave) + '\t' + isoDate(s.lastLeave) + '\t' +
                 halvesText(s.leaveHalves) + '\t' + isoDate(s.freeFrom) + '\t' + isoDate(s.freeTo) +
                 '\t' + std::to_string(s.freeDays()));
    out.line("gesamt\t" + halvesText(plan.leaveHalves) + '\t' + std::to_string(plan.freeDays));
}

// The kept plan of the year, with the state's holidays.
LeavePlan keptPlan(int year, std::optional<Area> state) {
    // An unreadable plan raises its exception through to runCommandLine here. viewedLeave, by
    // contrast, catches it, because an overview is still useful without the leave.
    return leavePlanOf(year, platform::loadKeptLeave(year).days, Scope::forPlanning(state));
}

void printLeavePlan(const Request& r, const Environment& env, Output& out) {
    requireCompleteYear(r.year);
    const LeaveOptions& o = r.leavePlan;
    // Zero days stands for a call without --days: the kept plan is printed and nothing is
    // searched. The other options of the request, such as the blocked days, are not used then.
    if (o.days == 0) {
        printStretches(keptPlan(r.year, r.state), out);
        return;
    }
    LeaveRequest q;
    q.year = r.year;
    q.from = o.from;
    q.to = o.to;
    q.days = o.days;
    q.fixed = o.fixed;
    q.blocked = o.blocked;
    q.maxStretch = o.maxStretch;
    q.partlyFree = o.partlyFree;
    q.inSchoolHolidays = o.inSchoolHolidays;
    q.halfDays = o.halfDays;
    std::optional<SchoolHolidays> school;
    // Loaded only when the plan is confined to the school holidays. The result then depends on
    // them, so problems are reported, unlike in printBridges.
    if (o.inSchoolHolidays) school = schoolHolidaysOf(r.state, choicesOf(env).schoolType, true);
    LeavePlan plan;
    try {
        // For a whole country or without a state, school stays empty and the search gets a null
        // pointer.
        plan = bestLeavePlan(q, Scope::forPlanning(r.state), school ? &*school : nullptr);
    } catch (const LeaveRequestError& e) {
        // A request that cannot be met as asked is a wrong call. Rethrown as UsageError it ends
        // with exit code 2; uncaught here it would end with 1.
        throw UsageError(e.what());
    }
    printStretches(plan, out);
}

// The terminal's look, with the school holidays the settings ask for and the kept plan
// of leave (one that cannot be read is said on stderr and left out).
struct OverviewSetup {
    std::optional<SchoolHolidays> school;
    std::vector<LeaveDay> leave;
    // Has pointers to the school holidays and the leave, which are to point at the two members
    // above. They would go on pointing at the old object if the struct were copied or moved after
    // they were set.
    OverviewLook look;
};
OverviewSetup overviewSetup(int year, std::optional<Area> state, const Environment& env) {
    // The two pointers start as null; the Month and Year tasks set them once the struct lies in
    // their own variable.
    OverviewSetup s{
        viewedSchoolHolidays(state, choicesOf(env)),
        viewedLeave(year),
        {overviewInColour(), terminalHasRichColours(), platform::today(), nullptr, nullptr}};
    return s;
}

// The export's years and its product and time stamp.
IcsOptions icsOptionsOf(const Request& r, const Environment& env) {
    // Sets what all three exports share; the regional and state fields are added only by the feast
    // export.
    IcsOptions o;
    o.fromYear = r.fromYear;
    o.toYear = r.toYear;
    o.productVersion = env.version;
    o.timestamp = platform::utcTimestamp();
    return o;
}

void printIcs(const Request& r, const Environment& env, Output& out) {
    // The kinds of export exclude one another, and leave is asked first: with both flags set, only
    // the leave would be written.
    if (r.leave) {
        const IcsOptions o = icsOptionsOf(r, env);
        std::vector<LeaveStretch> stretches;
        // Plans are kept by year, so a range such as 2030 to 2032 loads three and joins their
        // stretches in order of years. Writing starts after the loop, so a year that fails leaves
        // no half-finished calendar on the output.
        for (int year = r.fromYear; year <= r.toYear; ++year) {
            requireCompleteYear(year);
            const LeavePlan plan = keptPlan(year, r.state);
            stretches.insert(stretches.end(), plan.stretches.begin(), plan.stretches.end());
        }
        writeLeaveIcs(stretches, o, [&out](std::string_view text) { out.write(text); });
        return;
    }
    if (r.schoolHolidays) {
        const Choices c = choicesOf(env);
        const State state = schoolState(r, c);
        // Here schoolState has already raised a usage error if no single state was given, so the
        // area passed on is one whose holidays can be loaded.
        const std::optional<SchoolHolidays> h = schoolHolidaysOf(state, c.schoolType, true);
        writeSchoolIcs(*h, state, icsOptionsOf(r, env),
                       [&out](std::string_view text) { out.write(text); });
        return;
    }
    IcsOptions o = icsOptionsOf(r, env);
    o.regional = r.regional;
    // Without a state the optional stays empty, and the writer decides by it and by the regional
    // flag which days to export.
    o.state = r.state;
    writeIcs(o, [&out](std::string_view text) { out.write(text); });
}

// Asks the running window to end and waits (a limited time) until it has: 0 when it has
// ended or none runs, 1 when it does not answer, did not end or cannot be reached.
int endRunningWindow() {
    // Joining serves only to pass the request on to the window that runs; the result tells how far
    // that got.
    const platform::InstanceStart quit =
        platform::joinOrStartInstance(platform::InstanceRequest::Quit);
    if (quit.unanswered) {
        std::fputs("tagweiser: das laufende Tagweiser antwortet nicht (angehalten oder hängend)\n",
                   stderr);
        return kExitFailed;
    }
    // Passing the request on is not enough: success needs the other process to have ended, since
    // an update may follow directly.
    if (quit.passed && !quit.ended) {
        std::fputs("tagweiser: das laufende Tagweiser hat sich nicht beendet\n", stderr);
        return kExitFailed;
    }
    if (!quit.problem.empty()) {  // whether one runs cannot be known
        std::fprintf(stderr, "tagweiser: das laufende Tagweiser ist nicht zu erreichen: %s\n",
                     quit.problem.c_str());
        return kExitFailed;
    }
    // Reached when the window has ended, and also when none was running, so quitting twice is no
    // failure.
    return kExitOk;
}

// Runs a task other than Window.  Errors raise exceptions (DateError, FileError,
// OutputError); runCommandLine turns them into messages and exit codes.
int runTask(const Request& r, const Environment& env, Output& out) {
    // Only Easter and Quit set another status; the other tasks fail by exception.
    int status = kExitOk;
    switch (r.task) {
        case Task::Help:
            out.write(helpText());
            break;
        case Task::Version:
            out.line("tagweiser " + env.version);
            out.write(kAbout);
            break;
        case Task::Feasts:
            printFeasts(r.year, r.state, out);
            break;
        case Task::Easter:
            status = printEaster(r.year, out);
            break;
        case Task::Week:
            // Dereferences without a check, so the request must have come through prepareCall,
            // which reads the date text first.
            out.line(std::to_string(weekOfYear(*r.date)));
            break;
        case Task::Bridges:
            printBridges(r.year, r.state, choicesOf(env).schoolType, out);
            break;
        case Task::Month: {
            OverviewSetup s = overviewSetup(r.year, r.state, env);
            // The pointers are set only here, where s has its final place; they are valid until
            // the end of the case, which the printing stays within.
            s.look.school = s.school ? &*s.school : nullptr;
            s.look.leave = &s.leave;
            printMonthOverview(r.year, r.month, r.state, s.look, out);
            break;
        }
        case Task::Year: {
            OverviewSetup s = overviewSetup(r.year, r.state, env);
            s.look.school = s.school ? &*s.school : nullptr;
            s.look.leave = &s.leave;
            printYearOverview(r.year, r.state, s.look, out);
            break;
        }
        case Task::SchoolHolidays:
            printSchoolHolidays(r, env, out);
            break;
        case Task::SchoolImport:
            importSchoolHolidays(r, out);
            break;
        case Task::LeavePlan:
            printLeavePlan(r, env, out);
            break;
        case Task::Today:
            printToday(r.state, out);
            break;
        case Task::Ics:
            printIcs(r, env, out);
            break;
        case Task::Autostart:
            out.line(platform::setAutostart(r.autostartOn));
            break;
        case Task::Format:
            // Without a date today is used. The argument of value_or is evaluated in any case, so
            // the clock is read even when a date is given.
            out.line(formatDate(r.pattern, r.date.value_or(platform::today()), env.systemLocale()));
            break;
        case Task::Quit:
            status = endRunningWindow();
            break;
        case Task::Window:
            // The window is not this function's task; the case is listed so that the switch names
            // it, and it prints nothing.
            break;
    }
    // Ends the output after every task that returns, also one with a failure status. An exception
    // skips it. It belongs before the return, so that an error raised while finishing still
    // changes the exit code.
    out.finish();
    return status;
}

}  // namespace

std::optional<SchoolHolidays> viewedSchoolHolidays(std::optional<Area> state,
                                                   const Choices& choices) {
    // When the settings switch the school holidays off, nothing is loaded. Problems stay silent,
    // as the caller only adds them to a view.
    return choices.schoolHolidays ? schoolHolidaysOf(state, choices.schoolType, false)
                                  : std::nullopt;
}

// An empty result can mean no leave or an unreadable plan; only the message on stderr tells them
// apart.
std::vector<LeaveDay> viewedLeave(int year) {
    try {
        return platform::loadKeptLeave(year).days;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return {};
    }
}

std::string helpText() {
    return kHelpOptions + areasHelp() + kHelpEnd;
}

// On failure the message is already printed, the result is empty and status holds the exit code.
// On success status is left untouched, so it may be read only when nothing was returned.
std::optional<Request> prepareCall(std::span<const std::string_view> args, int& status) {
    try {
        Request request = parseArguments(args);
        // The override must come before the date is read: "morgen" or "+2 Wochen" count from today
        // and would otherwise start from the real day.
        if (usesToday(request)) applyTodayOverride();
        // A leave plan goes through here even without a date text, because its options such as
        // --from and --fixed carry dates of their own.
        if (request.dateText || request.task == Task::LeavePlan)
            readDateText(request, platform::today());
        return request;
    } catch (const UsageError& e) {
        // The handler for usage errors stands before the general one because handlers are tried in
        // order; behind it, a wrong call would end with 1 instead of 2.
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        status = kExitUsage;
    } catch (const std::exception& e) {  // a date that does not exist
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        status = kExitFailed;
    }
    return std::nullopt;
}

// Turns every standard exception of a task into a message and an exit code, so callers get a
// number. The request should be one that prepareCall has returned.
int runCommandLine(const Request& request, const Environment& env) {
    try {
        // Created inside the try block, so that errors from setting up the output are reported
        // like those of the task.
        Output out(stdout);
        return runTask(request, env, out);
    } catch (const UsageError& e) {  // what a setting could not fill in
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return kExitUsage;
    } catch (const std::exception& e) {  // DateError, file and output errors
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return kExitFailed;
    }
}

}  // namespace tagweiser::cli
