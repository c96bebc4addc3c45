# SPDX-License-Identifier: GPL-3.0-or-later
"""The school holidays of the built program against oracles that are not its code: the
shipped table read here with Python's csv module for the 16 German states (every span,
both ends), the Austrian Länder computed here from the Schulzeitgesetz with dateutil's
Easter, and the import of iCalendar files, good and broken, end to end.

    school_holidays_test.py TAGWEISER DATA_FOLDER
"""
import csv
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from dateutil.easter import easter

from areas import areas

PROGRAM, DATA = sys.argv[1], sys.argv[2]
failures = 0
ONE = datetime.timedelta(days=1)
WEEKDAYS = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]


def fail(message):
    global failures
    failures += 1
    print("FAIL", message)


def run(*args, env=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, env=env, text=True)


def listed(out):
    """--school-holidays' lines as (first, last, name, source)."""
    rows = []
    for line in out.splitlines():
        first, last, name, source = line.split("\t")
        rows.append((datetime.date.fromisoformat(first), datetime.date.fromisoformat(last),
                     name, source))
    return rows


def with_setting(folder, text):
    """An environment whose setting file holds text."""
    os.makedirs(os.path.join(folder, "Brennholt"), exist_ok=True)
    with open(os.path.join(folder, "Brennholt", "Tagweiser.conf"), "w") as f:
        f.write(text)
    return dict(os.environ, XDG_CONFIG_HOME=folder)


def dotted(d):
    return f"{d:%d.%m.%Y}"


# --- Germany: the table, read back ------------------------------------------------

def table_rows():
    """{(state, school type): [(first, last, name)]} of the shipped table."""
    rows = {}
    with open(os.path.join(DATA, "schulferien-de.csv"), newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter=";"):
            first = datetime.date.fromisoformat(row["Erster Tag"])
            last = datetime.date.fromisoformat(row["Letzter Tag"])
            kinds = [row["Schulart"]] if row["Schulart"] else ["ABS", "BBS"]
            for kind in kinds:
                rows.setdefault((row["Land"], kind), []).append((first, last, row["Name"]))
    return rows


def check_table():
    rows = table_rows()
    states = sorted({s for s, _ in rows})
    if len(states) != 16:
        fail(f"the table has {len(states)} states")
    with tempfile.TemporaryDirectory() as folder:
        vocational = with_setting(folder, "Schulart=beruflich\n")
        for (state, kind), spans in sorted(rows.items()):
            if kind == "BBS" and state != "MV":
                continue
            env = vocational if kind == "BBS" else None
            spans.sort()
            # Known from the first span to the end of the last summer holidays; what the
            # table has after that (a school year begun) is left out.
            summer = max(s for s in spans if s[2] == "Sommerferien")
            known_to = summer[1]
            spans = [s for s in spans if s[0] <= known_to]
            known_from = spans[0][0]
            seen = set()
            for year in range(known_from.year, known_to.year + 1):
                whole = known_from <= datetime.date(year, 1, 1) and \
                    datetime.date(year, 12, 31) <= known_to
                out = run("--school-holidays", str(year), "--state", state, env=env)
                touching = [s for s in spans if s[1].year >= year and s[0].year <= year]
                if whole:
                    got = listed(out.stdout) if out.returncode == 0 else out.stderr
                    want = [(a, b, n, "KMK") for a, b, n in touching]
                    if got != want:
                        fail(f"{state} {kind} {year}: {got} != {want}")
                    seen |= set(touching)
                    continue
                # A year known in part: refused, saying until when they are known; its
                # spans are in the year's list of --year.
                said = (f"Schulferien für {name_of(state)} sind nur bis {dotted(known_to)} "
                        f"bekannt" if year == known_to.year else
                        f"Schulferien für {name_of(state)} sind erst ab {dotted(known_from)} "
                        f"bekannt")
                if out.returncode != 1 or said not in out.stderr:
                    fail(f"{state} {kind} {year}: exit {out.returncode}, «{out.stderr}», "
                         f"want «{said}»")
                lines = school_list(run("--year", str(year), "--state", state, env=env).stdout)
                want = [span_line(year, *s) for s in touching]
                if lines[:len(want)] != want or f"({said})" not in lines:
                    fail(f"{state} {kind} --year {year}: {lines} != {want} and «{said}»")
                seen |= set(touching)
            if seen != set(spans):
                fail(f"{state} {kind}: spans never shown {sorted(set(spans) - seen)[:3]}")


def name_of(code):
    return next(n for _, _, states in areas(PROGRAM) for c, n in states if c == code)


def school_list(text):
    lines, inside = [], False
    for line in text.splitlines():
        if line in ("Feiertage", "Brückentage", "Schulferien"):
            inside = line == "Schulferien"
        elif inside and line.startswith("          "):
            lines[-1] += " " + line.strip()
        elif inside and line:
            lines.append(line)
    return lines


def span_line(year, first, last, name):
    def day(d):
        return f"{WEEKDAYS[d.weekday()]} {d:%d.%m.}" + ("" if d.year == year else str(d.year))
    return (day(first) if first == last else f"{day(first)}–{day(last)}") + " " + name


# --- Austria: the law, computed here ------------------------------------------------

# The Länder AT-1 .. AT-9: Burgenland, Kärnten, Niederösterreich, Oberösterreich, Salzburg,
# Steiermark, Tirol, Vorarlberg, Wien.
EAST = {1, 3, 9}
SEMESTER_WEEK = {1: 2, 2: 2, 3: 1, 4: 3, 5: 2, 6: 3, 7: 2, 8: 2, 9: 1}  # Monday of February
# Weeks moved by decree: (spring's year, Land) -> week.
MOVED = {(2021, 4): 2, (2021, 6): 2, (2024, 8): 3, (2027, 5): 3, (2027, 7): 3, (2027, 8): 3}
# The patrons' days the Länder's laws keep free of school.
PATRONS = {1: [(11, 11, "Martinstag")], 2: [(3, 19, "Josefitag"), (10, 10, "Tag der Volksabstimmung")],
           3: [(11, 15, "Leopolditag")], 4: [(5, 4, "Florianitag")], 5: [(9, 24, "Rupertitag")],
           6: [(3, 19, "Josefitag")], 7: [(3, 19, "Josefitag")], 8: [(3, 19, "Josefitag")],
           9: [(11, 15, "Leopolditag")]}


def nth_monday(year, month, n):
    d = datetime.date(year, month, 1)
    while d.weekday() != 0:
        d += ONE
    return d + datetime.timedelta(weeks=n - 1)


def saturday_between(start):
    d = start
    while d.weekday() != 5:
        d += ONE
    return d


def austrian_spans(land, school_year):
    """The spans of the school year school_year/school_year+1 by the law."""
    y, spring = school_year, school_year + 1
    start_next = nth_monday(spring, 9, 1 if land in EAST else 2)
    christmas = datetime.date(y, 12, 23) if datetime.date(y, 12, 23).weekday() == 0 \
        else datetime.date(y, 12, 24)
    monday = nth_monday(spring, 2, MOVED.get((spring, land), SEMESTER_WEEK[land]))
    e = easter(spring)
    summer = saturday_between(datetime.date(spring, 6, 28) if land in EAST
                              else datetime.date(spring, 7, 5))
    spans = [(datetime.date(y, 10, 27), datetime.date(y, 10, 31), "Herbstferien"),
             (datetime.date(y, 11, 2), datetime.date(y, 11, 2), "Allerseelen (schulfrei)"),
             (christmas, datetime.date(spring, 1, 6), "Weihnachtsferien"),
             (monday, monday + 6 * ONE, "Semesterferien"),
             (e - 8 * ONE, e + ONE, "Osterferien"),
             (e + 48 * ONE, e + 50 * ONE, "Pfingstferien"),
             (summer, start_next - ONE, "Sommerferien")]
    return spans


def check_austria():
    for land in range(1, 10):
        code = f"AT-{land}"
        spans = set()
        for school_year in range(2020, 2041):
            spans |= set(austrian_spans(land, school_year))
        for year in range(2020, 2042):
            for month, day, name in PATRONS[land]:
                spans.add((datetime.date(year, month, day), datetime.date(year, month, day),
                           f"{name} (schulfrei)"))
        for year in range(2021, 2041):
            out = run("--school-holidays", str(year), "--state", code)
            if out.returncode != 0:
                fail(f"{code} {year}: exit {out.returncode}, «{out.stderr}»")
                continue
            got = [(a, b, n) for a, b, n, source in listed(out.stdout) if source == "Gesetz"]
            want = sorted(s for s in spans if s[1].year >= year and s[0].year <= year)
            if sorted(got) != want:
                fail(f"{code} {year}: only Tagweiser {sorted(set(got) - set(want))}, "
                     f"only the law {sorted(set(want) - set(got))}")
        if run("--school-holidays", "2019", "--state", code).returncode != 1:
            fail(f"{code}: 2019, before the Herbstferien, not refused")


# --- Import ---------------------------------------------------------------------------

def calendar(*events, nl="\r\n"):
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//DE"]
    for first, end, name in events:
        lines += ["BEGIN:VEVENT", f"DTSTART;VALUE=DATE:{first}", f"DTEND;VALUE=DATE:{end}",
                  f"SUMMARY:{name}", "END:VEVENT"]
    return nl.join(lines + ["END:VCALENDAR", ""])


ZURICH = calendar(("20250426", "20250512", "Frühlingsferien"),
                  ("20250712", "20250818", "Sommerferien"),
                  ("20251004", "20251020", "Herbstferien"),
                  ("20251220", "20260105", "Weihnachtsferien"),
                  ("20260207", "20260223", "Sportferien"),
                  ("20260418", "20260504", "Frühlingsferien"),
                  ("20260711", "20260817", "Sommerferien"),
                  ("20261010", "20261026", "Herbstferien"),
                  ("20261219", "20270104", "Weihnachtsferien"))


def check_import():
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        kept = os.path.join(home, "data", "Brennholt", "Tagweiser", "schulferien-CH-ZH.ics")
        good = os.path.join(home, "zuerich.ics")
        with open(good, "w", encoding="utf-8") as f:
            f.write(ZURICH)
        out = run("--school-holidays", "2026", "--state", "CH-ZH", env=env)
        if out.returncode != 1 or "--import-school-holidays DATEI --state CH-ZH" not in out.stderr:
            fail(f"Zürich without an import: exit {out.returncode}, «{out.stderr}»")
        out = run("--import-school-holidays", good, "--state", "CH-ZH", env=env)
        if out.returncode != 0 or out.stdout != \
                "9 Zeiträume der Schuljahre 2024/25 bis 2026/27 für Zürich übernommen.\n":
            fail(f"import: exit {out.returncode}, «{out.stdout}», «{out.stderr}»")
        out = run("--school-holidays", "2026", "--state", "CH-ZH", env=env)
        want = [(datetime.date(2025, 12, 20), datetime.date(2026, 1, 4), "Weihnachtsferien",
                 "zuerich.ics")]
        if out.returncode != 0 or listed(out.stdout)[:1] != want or len(listed(out.stdout)) != 6:
            fail(f"Zürich 2026: exit {out.returncode}, {out.stdout!r}, {out.stderr!r}")
        out = run("--school-holidays", "2027", "--state", "CH-ZH", env=env)
        if out.returncode != 1 or "nur bis 31.08.2027 bekannt" not in out.stderr:
            fail(f"Zürich 2027: exit {out.returncode}, «{out.stderr}»")
        before = open(kept, "rb").read()

        # Each broken file is refused with its name and line, and the import stays.
        broken = [
            ("no calendar", "Land;Erster Tag\nZH;2026-01-01\n", "ist keine iCalendar-Datei"),
            ("a broken line", ZURICH.replace("SUMMARY:Sportferien", "SUMMARY Sportferien"),
             "Zeile 27: die Zeile ist nicht lesbar"),
            ("a day that does not exist", ZURICH.replace("20260207", "20260230"),
             "Zeile 25: DTSTART ist kein gültiges Datum"),
            ("appointments only", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20260110T080000"
             "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", "enthält keinen ganztägigen Termin"),
            ("cut off", ZURICH[:ZURICH.index("END:VCALENDAR")], "END:VCALENDAR fehlt"),
            ("not UTF-8 in a summary", ZURICH.replace("Sportferien", "Sportf\udcffrien"), None),
        ]
        for what, text, reason in broken:
            path = os.path.join(home, "broken.ics")
            with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(text)
            out = run("--import-school-holidays", path, "--state", "CH-ZH", env=env)
            if reason is None:  # read as it is: the names are shown as the file has them
                if out.returncode != 0:
                    fail(f"{what}: exit {out.returncode}, «{out.stderr}»")
                with open(kept, "wb") as f:
                    f.write(before)
                continue
            if out.returncode != 1 or f"„{path}“" not in out.stderr or reason not in out.stderr:
                fail(f"{what}: exit {out.returncode}, «{out.stderr}»")
            if open(kept, "rb").read() != before:
                fail(f"{what}: the earlier import changed")
        big = os.path.join(home, "big.ics")
        with open(big, "w") as f:
            f.write(ZURICH.replace("END:VCALENDAR", "X-FILL:" + "x" * (4 << 20) + "\r\nEND:VCALENDAR"))
        out = run("--import-school-holidays", big, "--state", "CH-ZH", env=env)
        if out.returncode != 1 or "ist zu groß" not in out.stderr or open(kept, "rb").read() != before:
            fail(f"a file of more than 4 MiB: exit {out.returncode}, «{out.stderr}»")
        out = run("--import-school-holidays", os.path.join(home, "none.ics"), "--state", "CH-ZH",
                  env=env)
        if out.returncode != 1 or "ist nicht vorhanden" not in out.stderr:
            fail(f"a missing file: exit {out.returncode}, «{out.stderr}»")

        # An import over a German state takes the place of the table for its school years.
        shutil.copy(good, os.path.join(home, "bayern.ics"))
        out = run("--import-school-holidays", os.path.join(home, "bayern.ics"), "--state", "BY",
                  env=env)
        by = listed(run("--school-holidays", "2026", "--state", "BY", env=env).stdout)
        by += listed(run("--school-holidays", "2027", "--state", "BY", env=env).stdout)
        if out.returncode != 0 or {s for *_, s in by} != {"bayern.ics", "KMK"}:
            fail(f"an import over Bavaria's table: {by}")
        # The school years 2024/25 to 2026/27 are the import's, with the summer that ends
        # the last (Bavaria's from 2 August 2027): the table's again from the autumn.
        if [(a, s) for a, _, _, s in by if s == "KMK"][:1] != [(datetime.date(2027, 11, 2), "KMK")]:
            fail(f"the table's spans in the imported school years: {by}")
        out = run("--import-school-holidays", "--remove", "--state", "BY", env=env)
        if out.returncode != 0 or "entfernt" not in out.stdout:
            fail(f"--remove: exit {out.returncode}, «{out.stdout}»")
        if {s for _, _, _, s in listed(run("--school-holidays", "2026", "--state", "BY",
                                           env=env).stdout)} != {"KMK"}:
            fail("after --remove Bavaria's table is not back")

        # Without --state the Bundesland setting; a whole country has none.
        with_setting(env["XDG_CONFIG_HOME"], "Bundesland=CH-ZH\n")
        if run("--school-holidays", "2026", env=env).returncode != 0:
            fail("the Bundesland setting is not taken")
        with_setting(env["XDG_CONFIG_HOME"], "Bundesland=CH\n")
        out = run("--school-holidays", "2026", env=env)
        if out.returncode != 2:
            fail(f"a whole country: exit {out.returncode}, «{out.stderr}»")
        os.remove(os.path.join(env["XDG_CONFIG_HOME"], "Brennholt", "Tagweiser.conf"))
        out = run("--school-holidays", "2026", env=env)
        if out.returncode != 2 or "--state LAND" not in out.stderr:
            fail(f"no state at all: exit {out.returncode}, «{out.stderr}»")
        for call in (["--import-school-holidays", good], ["--import-school-holidays", "--remove"],
                     ["--school-holidays", "2026", "--state", "DE"], ["--remove", "--state", "BY"],
                     ["--import-school-holidays", good, "--remove", "--state", "BY"]):
            out = run(*call, env=env)
            if out.returncode != 2:
                fail(f"{call}: exit {out.returncode}, «{out.stderr}»")


check_table()
check_austria()
check_import()
print(f"{failures} failures")
sys.exit(1 if failures else 0)
