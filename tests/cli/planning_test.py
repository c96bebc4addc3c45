# SPDX-License-Identifier: GPL-3.0-or-later
"""Bridge days and the month / year overview of the built program, against oracles that
are not its code: python3-holidays for the holidays, Python's datetime for weekdays and
ISO weeks, a pseudo-terminal for the colours.

    planning_test.py TAGWEISER
"""
import datetime
import os
import pty
import re
import subprocess
import sys

import holidays

PROGRAM = sys.argv[1]
FIRST, LAST = 1995, 2022  # the oracle's years
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL", message)


def run(*args, env=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, check=True,
                          env=env).stdout.decode()


def partial_days(state, year):
    """The days Tagweiser keeps as holidays of part of the state: working days for
    bridges, whatever the oracle says of the whole state."""
    days = set()
    for line in run("--feasts", str(year), "--state", state).splitlines():
        fields = line.split("\t")
        if fields[3].startswith("teilweise"):
            days.add(datetime.date.fromisoformat(fields[0]))
    return days


def free_days(states):
    """Free days of the years FIRST-1 .. LAST+1: weekends, and the days that are full
    holidays in every state given."""
    years = range(FIRST - 1, LAST + 2)
    common = None
    for state in states:
        full = set(holidays.DE(prov=state, years=years))
        for y in years:
            full -= partial_days(state, y)
        common = full if common is None else common & full
    return lambda d: d.weekday() >= 5 or d in common


def oracle_bridges(year, free):
    bridges = []
    day = datetime.date(year, 1, 1)
    one = datetime.timedelta(days=1)
    while day.year == year:
        if free(day) or not free(day - one):
            day += one
            continue
        last = day
        while not free(last + one):
            last += one
        if (last - day).days < 4:
            start, end = day - one, last + one
            while free(start - one):
                start -= one
            while free(end + one):
                end += one
            bridges.append("\t".join([day.isoformat(), last.isoformat(), str((last - day).days + 1),
                                      start.isoformat(), end.isoformat(),
                                      str((end - start).days + 1)]))
        day = last + one
    return bridges


def check_bridges():
    states = list(holidays.DE.PROVINCES)
    for label, group in [(s, [s]) for s in states] + [("", states)]:
        free = free_days(group)
        for year in range(FIRST, LAST + 1):
            args = ["--bridge-days", str(year)] + (["--state", label] if label else [])
            ours = ["\t".join(line.split("\t")[:6]) for line in run(*args).splitlines()]
            theirs = oracle_bridges(year, free)
            if ours != theirs:
                fail(f"bridges {label or 'nationwide'} {year}: "
                     f"only Tagweiser {sorted(set(ours) - set(theirs))}, "
                     f"only the oracle {sorted(set(theirs) - set(ours))}")


LIST_HEADINGS = ("Feiertage", "Brückentage", "Schulferien")


def month_rows(text):
    """The week rows of a --year text: (month, week, [(column, day)]) per row."""
    rows, month_base = [], 0
    for line in text.splitlines()[1:]:  # after the title
        if line in LIST_HEADINGS:
            break  # the lists
        if "KW" in line or not line.strip():
            continue
        if any(c.isalpha() for c in line):  # a line of month names
            month_base = 0 if "Januar" in line else month_base + 3
            continue
        for block in range(3):
            part = line[block * 25:block * 25 + 23]
            if not part.strip():
                continue
            days = [(col, int(part[3 + 3 * col:5 + 3 * col]))
                    for col in range(7) if part[3 + 3 * col:5 + 3 * col].strip()]
            rows.append((month_base + block + 1, int(part[:2]), days))
    return rows


def check_weeks():
    for year in range(1995, 2036):
        rows = month_rows(run("--year", str(year)))
        seen = 0
        for month, week, days in rows:
            for col, d in days:
                date = datetime.date(year, month, d)
                seen += 1
                if date.isoweekday() != col + 1:
                    fail(f"{date} in the column of weekday {col + 1}")
                if date.isocalendar()[1] != week:
                    fail(f"{date} in the row of week {week}, ISO says {date.isocalendar()[1]}")
        days = (datetime.date(year + 1, 1, 1) - datetime.date(year, 1, 1)).days
        if seen != days:
            fail(f"{year}: {seen} days in the overview, {days} in the year")


# The lists write out the names the feast line shortens.
FULL_NAMES = {"Himmelfahrt": "Christi Himmelfahrt", "Pfingsten": "Pfingstsonntag",
              "1.Weihnachtstag": "1. Weihnachtstag", "2.Weihnachtstag": "2. Weihnachtstag",
              "Hl. 3 Könige": "Heilige Drei Könige", "Mariä Himmelf.": "Mariä Himmelfahrt",
              "1.Mai": "1. Mai", "Dt.Einheit": "Tag der Deutschen Einheit"}
WEEKDAYS = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]


def list_lines(text, heading):
    """The lines under a heading of the lists, a line that goes on put back together."""
    lines, inside = [], False
    for line in text.splitlines():
        if line in LIST_HEADINGS:
            inside = line == heading
        elif inside and line.startswith("          "):
            lines[-1] += " " + line.strip()
        elif inside and line:
            lines.append(line)
        if len(line) > 80:
            fail(f"a line of {len(line)} columns: {line!r}")
    return lines


def check_holiday_lists():
    for state in holidays.DE.PROVINCES:
        for year in (1995, 2017, 2024, 2027):
            text = run("--year", str(year), "--state", state)
            listed = list_lines(text, "Feiertage")
            # In date order, a partial day with for whom.
            want = []
            for line in run("--feasts", str(year), "--state", state).splitlines():
                date, _, name, status = line.split("\t")
                d = datetime.date.fromisoformat(date)
                name = FULL_NAMES.get(name, name)
                day = f"{WEEKDAYS[d.weekday()]} {d:%d.%m.}"
                if status == "Feiertag":
                    want.append(f"{day} {name}")
                elif status.startswith("teilweise Feiertag"):
                    where = status[len("teilweise Feiertag ("):-1]
                    want.append(f"{day} {name} (teilweise: {where})")
            if listed != want:
                fail(f"holiday list {state} {year}: {listed} != {want}")
            # One line per bridge: one day as one date, a run from its first to its last;
            # one in the school holidays says so.
            want = []
            for line in run("--bridge-days", str(year), "--state", state).splitlines():
                first, last, leave, _, _, free, _, school = line.split("\t")
                days = [datetime.date.fromisoformat(d) for d in (first, last)]
                text_day = [f"{WEEKDAYS[d.weekday()]} {d:%d.%m.}" for d in days]
                span = text_day[0] if first == last else f"{text_day[0]}–{text_day[1]}"
                unit = "Urlaubstag" if leave == "1" else "Urlaubstage"
                want.append(f"{span} · {leave} {unit} → {free} freie Tage"
                            + (" · in den Schulferien" if school == "Schulferien" else ""))
            if list_lines(text, "Brückentage") != want:
                fail(f"bridge list {state} {year}: {list_lines(text, 'Brückentage')} != {want}")


def in_terminal(args, extra_env):
    """Runs the program with a pseudo-terminal as standard output."""
    env = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
    env["TERM"] = "xterm"
    env.update(extra_env)
    master, slave = pty.openpty()
    proc = subprocess.Popen([PROGRAM, *args], stdout=slave, stderr=subprocess.DEVNULL, env=env)
    os.close(slave)
    out = b""
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        out += chunk
    os.close(master)
    proc.wait()
    return out.decode()


def check_colours():
    args = ["--month", "2027-05", "--state", "BY"]
    today = {"TAGWEISER_TODAY": "2027-05-12"}
    tty = in_terminal(args, {**today, "TERM": "xterm-256color"})
    red, bold_red, magenta = "\x1b[31m", "\x1b[1;31m", "\x1b[35m"
    reverse, reset = "\x1b[7m", "\x1b[0m"
    for what, cell in [("a holiday in bold red, with its mark", bold_red + "6" + reset + bold_red + "*"),
                       ("a Sunday in plain red", red + "9" + reset),
                       ("a bridge day in the second colour", magenta + "7" + reset),
                       ("today in reverse video, in brackets", "[" + reverse + "12" + reset + "]"),
                       ("a bridge of little gain in dim magenta", "\x1b[2;35m4" + reset),
                       ("the week numbers dim", "\x1b[2m18" + reset)]:
        if cell not in tty:
            fail(f"terminal: {what}: {tty!r}")
    if red + " 8" in tty or magenta + "10" in tty or red + "8" in tty:
        fail("terminal: a Saturday or a plain day coloured")
    if red + "6" + reset in tty:
        fail("terminal: a holiday in a Sunday's red")
    partial = in_terminal(["--month", "2027-08", "--state", "BY"],
                          {**today, "TERM": "xterm-256color"})
    # A partial holiday underlined in a dark orange (readable on light and dark
    # terminals, unlike yellow), apart from bridges; a one-digit day's underline
    # starts under its digit; the school holidays a grey band behind the digits,
    # through the gaps between days.
    band, orange = "\x1b[100m", "\x1b[38;5;130m"
    if orange + "\x1b[4m" + band + "15" + reset not in partial:
        fail(f"terminal: the partial Assumption not underlined: {partial!r}")
    if "\x1b[33m" in partial:
        fail("terminal: yellow on a terminal of 256 colours")
    if band + " " + reset + band + "2" + reset + band + " " + reset + band + " " + reset \
            + band + "3" + reset not in partial:
        fail(f"terminal: the summer holidays not one band: {partial!r}")
    week30 = next(l for l in partial.splitlines() if l.startswith("\x1b[2m30"))
    if band in week30:
        fail(f"terminal: the Sunday before the summer holidays in their band: {week30!r}")
    eight = in_terminal(["--month", "2026-08", "--state", "BY"], {**today, "TERM": "xterm-256color"})
    if band + " " + reset + orange + "\x1b[4m" + band + "8" + reset not in eight:
        fail(f"terminal: the underline of 8 August does not start at its digit: {eight!r}")
    december = in_terminal(["--month", "2027-12", "--state", "BY"], {**today, "TERM": "xterm"})
    if "\x1b[33m" + band + "24" + reset not in december:
        fail(f"terminal: Christmas Eve, a working-day feast, not in the basic colours' "
             f"yellow on a terminal of 8 colours: {december!r}")
    for what, env in [("NO_COLOR", {"NO_COLOR": "1"}), ("TERM=dumb", {"TERM": "dumb"})]:
        plain = in_terminal(args, dict(today, **env))
        if "\x1b" in plain:
            fail(f"escape codes with {what}")
        # The marks stay: holidays, today, and the legend that says what the month
        # shows.
        for mark in [" 6* 7", "11[12]13", "\r\nLegende:  6* Feiertag  [12] heute\r\n"]:
            if mark not in plain:
                fail(f"{what}: no «{mark}» in {plain!r}")
        august = in_terminal(["--month", "2027-08", "--state", "BY"], dict(today, **env))
        if " 8+\r\n" not in august or "Legende:  15+ teilweise Feiertag\r\n" not in august:
            fail(f"{what}: the partial holidays not marked: {august!r}")
    if "Legende:" not in tty or "Brückentag mit wenig Gewinn" not in tty:
        fail(f"terminal: no legend of the colours: {tty!r}")
    piped = subprocess.run([PROGRAM, *args], capture_output=True,
                           env={**os.environ, "TERM": "xterm", **today}).stdout.decode()
    if "\x1b" in piped:
        fail("escape codes into a pipe")
    plain_tty = [re.sub("\x1b\\[[0-9;]*m", "", l) for l in tty.replace("\r\n", "\n").splitlines()]
    for line in plain_tty:
        if len(line) > 80:
            fail(f"terminal: a line of {len(line)} columns: {line!r}")
    grid = [l for l in plain_tty if not l.startswith(("Legende:", "        "))]
    if grid != [l for l in piped.splitlines() if not l.startswith(("Legende:", "        "))]:
        fail("the terminal's text differs from the pipe's but for the escape codes and the legend")
    # The year's grid in the terminal is at most 80 columns wide too.
    year = in_terminal(["--year", "2027", "--state", "BY"], {**today, "TERM": "xterm-256color"})
    for line in year.replace("\r\n", "\n").splitlines():
        if len(re.sub("\x1b\\[[0-9;]*m", "", line)) > 80:
            fail(f"terminal: a line of the year wider than 80 columns: {line!r}")


check_bridges()
check_weeks()
check_holiday_lists()
check_colours()
print(f"{failures} failures")
sys.exit(1 if failures else 0)
