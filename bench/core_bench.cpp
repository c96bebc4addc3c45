// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the core: building a year's working calendar, looking up a day's kind,
// week numbers, formatting a date, and the school holidays a view reads (a German
// state's from the shipped table, an Austrian Land's from the law), the best leave plan.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calendar/area.hpp"
#include "calendar/feast_calendar.hpp"
#include "calendar/leave_plan.hpp"
#include "calendar/school_holidays.hpp"
#include "date/civil_date.hpp"
#include "date/date_format.hpp"
#include "date/iso8601.hpp"

using namespace tagweiser;

static void BM_BuildWorkingCalendar(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        WorkingCalendar cal(year);
        benchmark::DoNotOptimize(cal);
        year = year == 2199 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_BuildWorkingCalendar);

static void BM_DayKind(benchmark::State& state) {
    const WorkingCalendar cal(2024);
    int month = 1, day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cal.kindAt(cal.dayIndex(month, day)));
        if (++day > 28) {
            day = 1;
            month = month % 12 + 1;
        }
    }
}
BENCHMARK(BM_DayKind);

static void BM_WeekOfYear(benchmark::State& state) {
    const DateSerial first = encodeDate(1900, 1, 1), last = encodeDate(2199, 12, 31);
    DateSerial d = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekOfYear(d));
        d = d == last ? first : d + 1;
    }
}
BENCHMARK(BM_WeekOfYear);

static void BM_FormatDefaultPattern(benchmark::State& state) {
    const LocaleData de = LocaleData::german();
    const DateSerial d = encodeDate(1995, 2, 6);
    std::string out;
    for (auto _ : state) {
        out.clear();
        appendDate(out, "dddd, dd.mm.yyyy", DateTime{d, 0}, de);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatDefaultPattern);

static void BM_FormatLongPattern(benchmark::State& state) {
    const LocaleData de = LocaleData::german();
    std::string pattern;
    for (int i = 0; i < state.range(0) / 4; ++i) pattern += "dd.h";
    std::string out;
    for (auto _ : state) {
        out.clear();
        appendDate(out, pattern, DateTime{34736, 0}, de);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pattern.size()));
}
BENCHMARK(BM_FormatLongPattern)->Range(1 << 10, 1 << 20);

static void BM_ReadSchoolTable(benchmark::State& state) {
    std::ifstream file(TAGWEISER_SOURCE_DIR "/data/schulferien-de.csv");
    std::stringstream text;
    text << file.rdbuf();
    const std::string csv = text.str();
    const State bavaria = *areaFromCode("BY")->state();
    for (auto _ : state)
        benchmark::DoNotOptimize(readSchoolTable(csv, bavaria, SchoolType::General));
}
BENCHMARK(BM_ReadSchoolTable);

static void BM_AustrianSchoolHolidays(benchmark::State& state) {
    const State vienna = *areaFromCode("AT-9")->state();
    for (auto _ : state) benchmark::DoNotOptimize(austrianSchoolHolidays(vienna));
}
BENCHMARK(BM_AustrianSchoolHolidays);

// The best plan of a year's leave for Bavaria: 30 days, and with no stretch longer
// than 14 days.
static void BM_LeavePlan(benchmark::State& state) {
    LeaveRequest r;
    r.year = 2027;
    r.from = encodeDate(2027, 1, 1);
    r.to = encodeDate(2027, 12, 31);
    r.days = 30;
    r.maxStretch = static_cast<int>(state.range(0));
    const Scope bavaria = Scope::of(*areaFromCode("BY")->state());
    for (auto _ : state) benchmark::DoNotOptimize(bestLeavePlan(r, bavaria));
}
BENCHMARK(BM_LeavePlan)->Arg(0)->Arg(14)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
