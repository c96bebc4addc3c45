# SPDX-License-Identifier: GPL-3.0-or-later
"""Every view tells the same truth about a day: the command line's --feasts, --ics,
--today, --year and --bridge-days, the main window's grid and its tooltips, the year
window's cells as a screen reader hears them, and the printed year; for Germany without
a state, every state, Land and canton and each country as a whole, every day of
1582..2199.  Every text a person reads says it in German: the areas by their names in
their grammar, no code, no doubled word.  The school holidays of each German state and
Austrian Land, in every year they are known whole, are the same days in --school-holidays,
--ics --school-holidays, the lists of --year, --bridge-days, the grid's band and the year
window.

    views_agree_test.py TAGWEISER VIEW_DUMP

--feasts is taken as the reference of what each day is; each other view is read back
and compared with it day by day.
"""
import concurrent.futures
import datetime
import functools
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

import icalendar

from areas import areas
from ics_events import read_events

PROGRAM, DUMP = sys.argv[1], sys.argv[2]
FIRST, LAST = 1582, 2199
COUNTRIES = areas(PROGRAM)
FIRST_YEAR = {"DE": 1990, "AT": 1967, "CH": 1994}
NAMES = {code: name for _, _, states in COUNTRIES for code, name in states}
STATES_OF = {country: [code for code, _ in states] for country, _, states in COUNTRIES}
CODES = [c for country, _, states in COUNTRIES for c in [country] + [s for s, _ in states]]
SCOPES = [None] + CODES
# The lists of --year and the bridges, in the first years of each country's rules and in
# the years around today; --today on every feast of a few years.
LIST_YEARS = {"DE": [1990, 1991, 1994, 1995, 2008, 2017] + list(range(2019, 2031)),
              "AT": [1967, 1968, 1985, 2003, 2004, 2005, 2018, 2019] + list(range(2024, 2031)),
              "CH": [1994, 1995, 2008, 2020, 2024, 2027, 2028, 2030]}
TODAY_YEARS = [1994, 2008, 2017, 2024, 2030]
PDFS = [(None, 2027), ("BY", 2008), ("AT", 2018), ("CH", 2027), ("CH-GE", 2027),
        ("AT-4", 2004)]
# Areas that never go with a bare «in»: «im Saarland», «in der Steiermark», «im Kanton
# Zürich».
WITH_ARTICLE = {"Saarland", "Steiermark", "Burgenland"} | {NAMES[c] for c in STATES_OF["CH"]}
CODE_PATTERN = re.compile(r"(?<![\w-])(" + "|".join(re.escape(c) for c in CODES) + r")(?![\w-])")
BARE_IN = re.compile(r"\bin (" + "|".join(re.escape(n) for n in WITH_ARTICLE) + r")\b")
DOUBLED = re.compile(r"\b(\w+) \1\b")
IN_NUR = re.compile(r"\b(in|im) (nur|nicht|in|im)\b")
failures = []  # of the scope at hand


def fail(message):
    failures.append(message)


def run(*args, env=None):
    return subprocess.run(args, capture_output=True, check=True, env=env).stdout.decode()


def country_of(scope):
    if scope is None:
        return "DE"
    return next(c for c, _, states in COUNTRIES if scope == c or scope in STATES_OF[c])


def state_args(scope):
    return ["--state", scope] if scope else []


def feasts_of(scope):
    """{date: [(kind, name, field)]} from --feasts, every year FIRST..LAST."""
    def year(y):
        return run(PROGRAM, "--feasts", str(y), *state_args(scope))
    days = {}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for text in pool.map(year, range(FIRST, LAST + 1)):
            for line in text.splitlines():
                day, kind, name, field = line.split("\t")
                days.setdefault(datetime.date.fromisoformat(day), []).append((kind, name, field))
    return days


def day_field(entries):
    """What the day is, from its feasts' fields: a holiday if any is one; a partial one
    where any of its partial feasts holds (the states' codes together)."""
    fields = [f for _, _, f in entries]
    if "Feiertag" in fields:
        return "Feiertag"
    partial = [f for f in fields if f.startswith("teilweise")]
    wheres = [f[len("teilweise Feiertag ("):-1] for f in partial]
    if len(set(wheres)) > 1 and all(w.split(", ")[0] in CODES for w in wheres):
        codes = {c for w in wheres for c in w.split(", ")}
        return "teilweise Feiertag (" + ", ".join(c for c in CODES if c in codes) + ")"
    return partial[0] if partial else fields[0]


def feast_names(entries, wanted=None):
    return [n for k, n, f in entries if k != "1" and (wanted is None or wanted(f))]


# The lists write out the names the feast line shortens.
FULL_NAMES = {"Himmelfahrt": "Christi Himmelfahrt", "Pfingsten": "Pfingstsonntag",
              "1.Weihnachtstag": "1. Weihnachtstag", "2.Weihnachtstag": "2. Weihnachtstag",
              "Hl. 3 Könige": "Heilige Drei Könige", "Mariä Himmelf.": "Mariä Himmelfahrt",
              "1.Mai": "1. Mai", "Dt.Einheit": "Tag der Deutschen Einheit",
              "Eidg. Bettag": "Eidgenössischer Dank-, Buss- und Bettag",
              "Fasching": "Faschingsdienstag", "1.Advent": "1. Advent", "2.Advent": "2. Advent",
              "3.Advent": "3. Advent", "4.Advent": "4. Advent"}


def full(name):
    return FULL_NAMES.get(name, name)


@functools.lru_cache(maxsize=None)
def pattern_of(name):
    return re.compile(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])")


def named(name, text):
    return pattern_of(name).search(text) is not None


def names_where(phrase, where, country):
    """Whether a phrase for people names the places of a --feasts field's where: the
    area's own text as it is, or the states by their names (after «außer» the others)."""
    codes = where.split(", ")
    if codes[0] not in CODES:
        return where in phrase
    states = STATES_OF[country]
    said = [c for c in states if named(NAMES[c], phrase)]
    if re.search(r"in allen \w+ außer ", phrase):
        return sorted(said) == sorted(c for c in states if c not in codes)
    return sorted(said) == sorted(codes)


def grammar(label, text):
    """A text for people: no code of an area, no doubled word, no «in nur», no bare «in»
    before an area that takes an article."""
    if not text:
        return
    if m := CODE_PATTERN.search(text):
        fail(f"{label}: the code {m.group(1)} in «{text}»")
    elif DOUBLED.search(text):
        fail(f"{label}: a doubled word in «{text}»")
    elif IN_NUR.search(text):
        fail(f"{label}: «{text}»")
    elif m := BARE_IN.search(text):
        fail(f"{label}: «in {m.group(1)}» in «{text}»")


def status_of_names(tip):
    """{name: status} of a tooltip «A, B (status), C (status)»."""
    statuses, names = {}, []
    for m in re.finditer(r"\s*([^,()]+?)(?: \(((?:[^()]|\([^()]*\))*)\))?(?:,|$)", tip):
        if not m.group(1):
            continue
        names.append(m.group(1))
        if m.group(2) is not None:
            for n in names:
                statuses[n] = m.group(2)
            names = []
    return statuses


def expected_mark(day, entries):
    """The grid's mark of a day by --feasts: a holiday's ground, a partial day's bar, red
    for a Sunday or a feast before the holidays are known, the working-day feast's
    colour."""
    field = day_field(entries) if entries else "kein Feiertag"
    if field == "Feiertag":
        return "Feiertag"
    if field.startswith("teilweise"):
        return "teilweise"
    if day.weekday() == 6:
        return "rot"
    feasts = [(k, f) for k, _, f in entries if k != "1"]
    if not feasts:
        return ""
    if field == "unbekannt":
        # Before the rules: the table's regional feasts are working days.
        return "Werktagsfest" if feasts[0][0] in {"8", "17", "21", "51", "52", "53"} else "rot"
    return "Werktagsfest"


def school_days_of(scope):
    """{year: (set of days, [(first, last, name)])} from --school-holidays, for the years
    known whole; None for an area without them."""
    if scope is None or country_of(scope) == "CH" or scope in COUNTRIES_CODES:
        return None
    years = {}
    for year in range(2000, 2050):
        out = subprocess.run([PROGRAM, "--school-holidays", str(year), "--state", scope],
                             capture_output=True)
        if out.returncode != 0:
            continue
        days, spans = set(), []
        for line in out.stdout.decode().splitlines():
            first, last, name, _ = line.split("\t")
            first, last = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last)
            spans.append((first, last, name))
            days |= {first + datetime.timedelta(days=i) for i in range((last - first).days + 1)}
        years[year] = ({d for d in days if d.year == year}, spans)
    return years


COUNTRIES_CODES = {c for c, _, _ in COUNTRIES}


def check_window(scope, feasts, school):
    label = scope or "no state"
    text = run(DUMP, scope or "-", str(FIRST), str(LAST))
    country = country_of(scope)
    for line in text.splitlines():
        iso, mark, tip, spoken, band = line.split("\t")
        day = datetime.date.fromisoformat(iso)
        entries = feasts.get(day, [])
        want = expected_mark(day, entries)
        if mark != want:
            fail(f"{label} {day}: the grid marks «{mark}», --feasts says «{want}» {entries}")
        for name in feast_names(entries):
            if not named(name, tip):
                fail(f"{label} {day}: the tooltip «{tip}» lacks {name}")
            if not named(full(name), spoken):
                fail(f"{label} {day}: the year window says «{spoken}», without {full(name)}")
        statuses = status_of_names(tip)
        for _, name, field in entries:
            if field.startswith("teilweise Feiertag (") and not names_where(
                    statuses.get(name, ""), field[20:-1], country):
                fail(f"{label} {day}: the tooltip «{tip}» for {name}: {field}")
        if FIRST_YEAR[country] + 5 <= day.year <= FIRST_YEAR[country] + 70:
            grammar(f"{label} {day} tooltip", tip)
            grammar(f"{label} {day} year window", spoken)
        if school and day.year in school:
            want = day in school[day.year][0]
            if (band == "Schulferien") != want:
                fail(f"{label} {day}: the grid's band «{band}», --school-holidays {want}")
            if (", Schulferien" in spoken) != want:
                fail(f"{label} {day}: the year window says «{spoken}», --school-holidays {want}")


def check_ics(scope, feasts):
    label = scope or "no state"
    first = FIRST_YEAR[country_of(scope)] if scope else FIRST
    args = ["--ics", "--from", str(first), "--to", str(LAST)]
    args += ["--state", scope] if scope else ["--regional"]
    events = {}
    for day, name, _, description in read_events(run(PROGRAM, *args), with_description=True):
        events.setdefault(day, []).append((name, description))
    for day in sorted(set(events) | {d for d in feasts if first <= d.year}):
        entries = feasts.get(day, [])
        want = sorted(n for k, n, f in entries if k != "1" and (
            not scope or f == "Feiertag" or f.startswith("teilweise")))
        got = sorted(n for n, _ in events.get(day, []))
        if got != want:
            fail(f"{label} {day}: --ics {got}, --feasts {want}")
            continue
        for name, description in events.get(day, []):
            field = next(f for _, n, f in entries if n == name)
            if field.startswith("teilweise Feiertag ("):
                if not names_where(description, field[20:-1], country_of(scope)):
                    fail(f"{label} {day}: DESCRIPTION «{description}» for {field}")
                grammar(f"{label} {day} DESCRIPTION", description)


def year_lists(year, scope):
    """The --year listing's holiday lines: {date: (names, where or None)}, the lines as
    printed (a line that goes on joined), and the lines of the school holidays."""
    lines, text, school, heading = {}, [], [], None
    for line in run(PROGRAM, "--year", str(year), *state_args(scope)).splitlines():
        if line.startswith("          ") and text:  # a line that goes on
            text[-1] = (text[-1][0], text[-1][1] + " " + line.strip())
        else:
            if line in ("Feiertage", "Brückentage", "Schulferien"):
                heading = line
            text.append((heading, line))
    for list_of, line in text:
        if list_of == "Schulferien" and line != "Schulferien":
            school.append(line)
        m = re.match(r"^\w\w (\d\d)\.(\d\d)\. (.*)$", line)
        if not m or list_of != "Feiertage":
            continue
        day = datetime.date(year, int(m.group(2)), int(m.group(1)))
        rest = m.group(3)
        partial = re.match(r"^(.*) \(teilweise: (.*)\)$", rest)
        lines[day] = (partial.group(1), partial.group(2)) if partial else (rest, None)
    return lines, [t for _, t in text if re.match(r"^\w\w \d\d\.\d\d\. ", t)], school


WEEKDAYS = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]


def span_line(year, first, last, name):
    """A span as the lists say it: «Do 24.12.2026–Fr 08.01. Weihnachtsferien»."""
    def day(d):
        return f"{WEEKDAYS[d.weekday()]} {d:%d.%m.}" + ("" if d.year == year else str(d.year))
    return (day(first) if first == last else f"{day(first)}–{day(last)}") + " " + name


def check_lists(scope, feasts, school):
    label = scope or "no state"
    country = country_of(scope)

    def free(day):
        return day.weekday() >= 5 or (day in feasts and day_field(feasts[day]) == "Feiertag")

    years = LIST_YEARS[country] + sorted(set(school or {}) - set(LIST_YEARS[country]))
    for year in years:
        lists, _, school_lines = year_lists(year, scope)
        if school and year in school:
            want = [span_line(year, *s) for s in school[year][1]]
            if school_lines != want:
                fail(f"{label} {year}: --year lists the school holidays {school_lines}, "
                     f"--school-holidays {want}")
        for day in sorted(set(lists) | {d for d in feasts if d.year == year}):
            entries = feasts.get(day, [])
            field = day_field(entries) if entries else "kein Feiertag"
            got = lists.get(day)
            want = None
            if field == "Feiertag":
                want = ", ".join(full(n) for n in feast_names(entries, lambda f: f == "Feiertag"))
            elif field.startswith("teilweise"):
                want = ", ".join(full(n) for n in feast_names(entries, lambda f: f.startswith("teilweise")))
            if want is None or got is None:
                if want != got:
                    fail(f"{label} {day}: --year {got}, --feasts {field}")
                continue
            if got[0] != want:
                fail(f"{label} {day}: --year {got}, --feasts {want}")
            if field.startswith("teilweise Feiertag (") and not names_where(got[1], field[20:-1], country):
                fail(f"{label} {day}: --year says «{got[1]}» for {field}")
            if got[1]:
                grammar(f"{label} {day} --year", got[1])
        if year < FIRST_YEAR[country] + 1:
            continue  # bridges from the first whole year
        # --bridge-days: runs of working days between free days, naming the holidays.
        for line in run(PROGRAM, "--bridge-days", str(year), *state_args(scope)).splitlines():
            first, last, _, free_from, free_to, _, holidays, in_school = line.split("\t")
            first, last, free_from, free_to = (datetime.date.fromisoformat(d) for d in
                                               (first, last, free_from, free_to))
            one = datetime.timedelta(days=1)
            period = [free_from + i * one for i in range((free_to - free_from).days + 1)]
            ok = (not free(free_from - one) and not free(free_to + one)
                  and all(free(d) != (first <= d <= last) for d in period))
            want = ", ".join(", ".join(feast_names(feasts[d], lambda f: f == "Feiertag"))
                             for d in period if d in feasts and day_field(feasts[d]) == "Feiertag")
            if not ok or holidays != want:
                fail(f"{label} bridge {line!r}: --feasts gives the holidays {want!r}")
            if school and year in school:
                leave = {first + i * one for i in range((last - first).days + 1)}
                if (in_school == "Schulferien") != bool(leave & school[year][0]):
                    fail(f"{label} bridge {line!r}: --school-holidays says otherwise")
            elif in_school and not school:
                fail(f"{label} bridge {line!r}: in school holidays that are not known")


def check_today(scope, feasts):
    label = scope or "no state"
    for year in TODAY_YEARS:
        days = [d for d in feasts if d.year == year] + [datetime.date(year, 7, 15)]
        for day in days:
            env = dict(os.environ, TAGWEISER_TODAY=day.isoformat())
            out = run(PROGRAM, "--today", *state_args(scope), env=env).rstrip("\n").split("\t")
            entries = feasts.get(day, [("0", "", "kein Feiertag")])
            want = [day.isoformat(), f"KW {day.isocalendar()[1]}"]
            if entries[0][0] != "0" and feast_names(entries):
                want.append(", ".join(feast_names(entries)))
            want.append(day_field(entries))
            if out != want:
                fail(f"{label} {day}: --today {out}, --feasts {want}")


def short_where(scope, field, spoken):
    """Where a partial holiday holds as paper says it short: the codes without the
    country's («BY», «ZH»; in Austria the names), more than half of them as «alle außer
    …», then the area's own text («; nur …»); for one area the words as spoken."""
    codes = field[len("teilweise Feiertag ("):-1].split(", ")
    if scope not in (None, "DE", "AT", "CH") or not all(c in CODES for c in codes):
        return spoken
    country = country_of(scope)
    states = STATES_OF[country]
    all_but = 2 * len(codes) > len(states)
    chosen = [s for s in states if (s in codes) != all_but]
    labels = [NAMES[s] if country == "AT" else s.split("-")[-1] for s in chosen]
    text = ("alle außer " if all_but else "") + ", ".join(labels)
    own = re.search(r", ((nur|nicht) .*)$", spoken)
    return text + ("; " + own.group(1) if own else "")


def check_pdf(scope, year):
    """The printed year lists the holidays as --year does, the places of partial ones
    short (codes, «alle außer …»)."""
    label = f"{scope or 'no state'} {year} PDF"
    with tempfile.TemporaryDirectory() as folder:
        pdf = os.path.join(folder, "year.pdf")
        subprocess.run([PROGRAM, "--year", str(year), *state_args(scope), "--pdf", pdf],
                       check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        text = " ".join(run("pdftotext", "-raw", pdf, "-").split())
    fields = {}
    for line in run(PROGRAM, "--feasts", str(year), *state_args(scope)).splitlines():
        day, kind, name, field = line.split("\t")
        fields.setdefault(datetime.date.fromisoformat(day), []).append((kind, name, field))
    holidays, printed, _ = year_lists(year, scope)
    for line in printed:
        m = re.match(r"^\w\w (\d\d)\.(\d\d)\. ", line)
        day = datetime.date(year, int(m.group(2)), int(m.group(1)))
        if day in holidays and holidays[day][1] is not None:
            names, spoken = holidays[day]
            short = short_where(scope, day_field(fields[day]), spoken)
            line = f"{line[:10]}{names} (teilweise: {short})"
        if " ".join(line.split()) not in text:
            fail(f"{label}: «{line}» not on the page")
    for phrase in re.findall(r"\(teilweise: ([^)]*)\)", text):
        if re.search(r"\b(AT|CH|DE)-\w", phrase):
            fail(f"{label}: a code with its country on paper: «{phrase}»")


def check_school_ics(scope, school):
    """--ics --school-holidays: an all-day event per span, the same days."""
    label = scope or "no state"
    years = sorted(school)
    for first, last in [(years[0], years[0] + 2), (years[-1] - 1, years[-1])]:
        text = run(PROGRAM, "--ics", "--from", str(first), "--to", str(last),
                   "--school-holidays", "--state", scope)
        got = set()
        for event in icalendar.Calendar.from_ical(text).walk("VEVENT"):
            start, end = event.decoded("DTSTART"), event.decoded("DTEND")
            if str(event.get("CATEGORIES").cats[0]) != "Schulferien" or event.get(
                    "TRANSP") != "TRANSPARENT":
                fail(f"{label}: an event not filed as school holidays: {event}")
            got |= {start + datetime.timedelta(days=i) for i in range((end - start).days)}
        got = {d for d in got if first <= d.year <= last}
        want = set().union(*(school[y][0] for y in range(first, last + 1)))
        if got != want:
            fail(f"{label} {first}–{last}: --ics --school-holidays only "
                 f"{sorted(got - want)[:5]}, --school-holidays only {sorted(want - got)[:5]}")


def check_scope(scope):
    failures.clear()
    feasts = feasts_of(scope)
    school = school_days_of(scope)
    if school is not None and not school:
        fail(f"{scope}: no year of school holidays known")
    check_window(scope, feasts, school)
    check_ics(scope, feasts)
    check_lists(scope, feasts, school)
    if school:
        check_school_ics(scope, school)
    if scope in (None, "BY", "SN", "BE", "DE", "AT-9", "AT", "CH-FR", "CH-GE", "CH"):
        check_today(scope, feasts)
    return list(failures)


def check_pdfs(_):
    failures.clear()
    for scope, year in PDFS:
        check_pdf(scope, year)
    return list(failures)


if __name__ == "__main__":
    found = []
    with multiprocessing.Pool(os.cpu_count()) as pool:
        for result in pool.imap(check_scope, SCOPES):
            found += result
        found += pool.apply(check_pdfs, (None,))
    for message in found[:60]:
        print("FAIL", message)
    print(f"{len(found)} failures")
    sys.exit(1 if found else 0)
