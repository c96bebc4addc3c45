# SPDX-License-Identifier: GPL-3.0-or-later
"""Every view of the command line tells the same truth about a day: --feasts, --ics,
--today, --year and --bridge-days, nationwide, for three German states, an Austrian
Land, two Swiss cantons and each country as a whole, every day of 1991..2030.

    views_agree_test.py TAGWEISER

--feasts is taken as the reference of what each day is; each other view is read back
and compared with it day by day.
"""
import datetime
import os
import re
import subprocess
import sys

from ics_events import read_events

PROGRAM = sys.argv[1]
FIRST, LAST = 1991, 2030
SCOPES = [None, "BY", "SN", "BE", "DE", "AT-9", "AT", "CH-FR", "CH-GE", "CH"]
# A few years whose every feast day --today is asked about: two feasts on a day (2008),
# Reformation Day everywhere (2017), Repentance Day everywhere (1994), Women's Day.
TODAY_YEARS = [1994, 2008, 2017, 2024, 2030]
failures = 0


def fail(message):
    global failures
    failures += 1
    if failures <= 40:
        print("FAIL", message)


def run(*args, env=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, check=True,
                          env=env).stdout.decode()


def state_args(state):
    return ["--state", state] if state else []


def feasts_of(year, state):
    """{date: [(kind, name, field)]} from --feasts."""
    days = {}
    for line in run("--feasts", str(year), *state_args(state)).splitlines():
        day, kind, name, field = line.split("\t")
        days.setdefault(datetime.date.fromisoformat(day), []).append((kind, name, field))
    return days


def all_codes():
    """Every area code in the program's order, from the message of an unknown one."""
    done = subprocess.run([PROGRAM, "--feasts", "2027", "--state", "XX"], capture_output=True)
    listed = done.stderr.decode().split("(erwartet: ")[1].rstrip(")\n")
    return [c for c in re.split(r"[,;] ", listed)]


CODES = all_codes()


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


def names(entries, wanted=None, full=False):
    return ", ".join(FULL_NAMES.get(n, n) if full else n for k, n, f in entries
                     if k != "1" and (wanted is None or wanted(f)))


def ics_events(state):
    args = ["--ics", "--from", str(FIRST), "--to", str(LAST)] + (
        ["--state", state] if state else ["--regional"])
    text = run(*args)
    events = {}
    for day, name, _ in read_events(text):
        events.setdefault(day, []).append(name)
    return events


# The lists write out the names the feast line shortens.
FULL_NAMES = {"Himmelfahrt": "Christi Himmelfahrt", "Pfingsten": "Pfingstsonntag",
              "1.Weihnachtstag": "1. Weihnachtstag", "2.Weihnachtstag": "2. Weihnachtstag",
              "Hl. 3 Könige": "Heilige Drei Könige", "Mariä Himmelf.": "Mariä Himmelfahrt",
              "1.Mai": "1. Mai", "Dt.Einheit": "Tag der Deutschen Einheit"}


def year_lists(year, state):
    """The --year listing's holiday lines: {date: (names, where or None)}."""
    lines, text = {}, []
    for line in run("--year", str(year), *state_args(state)).splitlines():
        if line.startswith("          ") and text:  # a line that goes on
            text[-1] += " " + line.strip()
        else:
            text.append(line)
    for line in text:
        m = re.match(r"^\w\w (\d\d)\.(\d\d)\. (.*)$", line)
        if not m or "Urlaubstag" in line:
            continue
        day = datetime.date(year, int(m.group(2)), int(m.group(1)))
        rest = m.group(3)
        partial = re.match(r"^(.*) \(teilweise: (.*)\)$", rest)
        lines[day] = (partial.group(1), partial.group(2)) if partial else (rest, None)
    return lines


def check_scope(state):
    label = state or "nationwide"
    feasts = {}
    for year in range(FIRST - 1, LAST + 2):
        feasts.update(feasts_of(year, state))

    def free(day):
        return day.weekday() >= 5 or (day in feasts and day_field(feasts[day]) == "Feiertag")

    # --ics: one event per feast; with a state the holidays, nationwide every feast.
    events = ics_events(state)
    for day in sorted(set(events) | {d for d in feasts if FIRST <= d.year <= LAST}):
        entries = feasts.get(day, [])
        want = sorted(n for k, n, f in entries if k != "1" and (
            not state or f == "Feiertag" or f.startswith("teilweise")))
        if sorted(events.get(day, [])) != want:
            fail(f"{label} {day}: --ics {sorted(events.get(day, []))}, --feasts {want}")

    for year in range(FIRST, LAST + 1):
        # --year: the holidays and partial holidays with every feast's name.
        lists = year_lists(year, state)
        for day in sorted(set(lists) | {d for d in feasts if d.year == year}):
            entries = feasts.get(day, [])
            field = day_field(entries) if entries else "kein Feiertag"
            want = None
            if field == "Feiertag":
                want = (names(entries, lambda f: f == "Feiertag", full=True), None)
            elif field.startswith("teilweise"):
                where = field[len("teilweise Feiertag ("):-1]
                want = (names(entries, lambda f: f.startswith("teilweise"), full=True), where)
            if lists.get(day) != want:
                fail(f"{label} {day}: --year {lists.get(day)}, --feasts {want}")
        # --bridge-days: runs of working days between free days, naming the holidays.
        for line in run("--bridge-days", str(year), *state_args(state)).splitlines():
            first, last, _, free_from, free_to, _, holidays = line.split("\t")
            first, last, free_from, free_to = (datetime.date.fromisoformat(d) for d in
                                               (first, last, free_from, free_to))
            one = datetime.timedelta(days=1)
            period = [free_from + i * one for i in range((free_to - free_from).days + 1)]
            ok = (not free(free_from - one) and not free(free_to + one)
                  and all(free(d) != (first <= d <= last) for d in period))
            want = ", ".join(names(feasts[d], lambda f: f == "Feiertag") for d in period
                             if d in feasts and day_field(feasts[d]) == "Feiertag")
            if not ok or holidays != want:
                fail(f"{label} bridge {line!r}: --feasts gives the holidays {want!r}")

    # --today on every feast day of a few years and on a plain day.
    for year in TODAY_YEARS:
        days = [d for d in feasts if d.year == year] + [datetime.date(year, 7, 15)]
        for day in days:
            env = dict(os.environ, TAGWEISER_TODAY=day.isoformat())
            out = run("--today", *state_args(state), env=env).rstrip("\n").split("\t")
            entries = feasts.get(day, [("0", "", "kein Feiertag")])
            want = [day.isoformat(), f"KW {day.isocalendar()[1]}"]
            if names(entries, lambda f: True) and entries[0][0] != "0":
                want.append(names(entries))
            want.append(day_field(entries))
            if out != want:
                fail(f"{label} {day}: --today {out}, --feasts {want}")


for scope in SCOPES:
    check_scope(scope)
print(f"{failures} failures")
sys.exit(1 if failures else 0)
