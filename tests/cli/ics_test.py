#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The iCalendar export read back by an independent parser (python3-icalendar) and
compared with the --feasts listing."""
import datetime
import re
import subprocess
import sys

import icalendar

from areas import areas

BIN = sys.argv[1]
GERMANY = areas(BIN)[0][2]
failed = passed = 0


def check(name, ok):
    global failed, passed
    if ok:
        passed += 1
    else:
        failed += 1
        print("FAIL", name)


def run(*args):
    return subprocess.run([BIN, *args], capture_output=True, check=True).stdout


REGIONAL_KINDS = {"8", "17", "21", "51", "52", "53"}
STATE_KINDS = {"9", "60", "61", "62", "63", "64"}


def feasts(year, regional):
    """The export's events as --feasts lists them: (date, name) to the categories they
    must have."""
    rows = {}
    for line in run("--feasts", str(year)).decode().splitlines():
        day, kind, name, field = line.split("\t")
        if kind == "1":
            continue  # plain Sundays are not exported
        partial = field.startswith("teilweise Feiertag")
        if (kind in REGIONAL_KINDS or (kind in STATE_KINDS and partial)) and not regional:
            continue
        categories = "Feiertag" if field == "Feiertag" else "Feiertag,Teilweise" if partial else "Festtag"
        if kind in REGIONAL_KINDS:
            categories += ",Regional"
        states = field[field.find("(") + 1:-1] if partial else None
        rows[(datetime.date.fromisoformat(day), name)] = (categories, states)
    return rows


def events(raw):
    cal = icalendar.Calendar.from_ical(raw.decode())
    found = {}
    for ev in cal.walk("VEVENT"):
        start = ev.decoded("DTSTART")
        if "DTEND" in ev:
            check(f"one day {start}", ev.decoded("DTEND") - start == datetime.timedelta(days=1))
        else:
            check(f"duration {start}", ev.decoded("DURATION") == datetime.timedelta(days=1))
        check(f"all-day {start}", type(start) is datetime.date)
        categories = ",".join(str(c) for c in ev["CATEGORIES"].cats)
        found[(start, str(ev["SUMMARY"]))] = (str(ev["UID"]), categories,
                                             str(ev.get("DESCRIPTION", "")))
    return cal, found


def names_states(description, codes):
    """Whether a partial holiday's description names the states that keep it, by their
    names: each of them, or where most keep it every other one after «außer»."""
    if not description.startswith("Gesetzlicher Feiertag in "):
        return False
    named = [name for code, name in GERMANY
             if re.search(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])", description)]
    if description.startswith("Gesetzlicher Feiertag in allen Bundesländern außer "):
        return sorted(named) == sorted(name for code, name in GERMANY if code not in codes)
    return sorted(named) == sorted(name for code, name in GERMANY if code in codes)


for regional in (False, True):
    args = ["--ics", "--from", "2023", "--to", "2026"] + (["--regional"] if regional else [])
    raw = run(*args)
    lines = raw.split(b"\r\n")
    check("CRLF line endings", b"\n" not in raw.replace(b"\r\n", b""))
    check("lines folded at 75 octets", all(len(l) <= 75 for l in lines))
    cal, found = events(raw)
    check("calendar properties", cal["VERSION"] == "2.0" and "Tagweiser" in str(cal["PRODID"]))
    want = {}
    for year in range(2023, 2027):
        want.update(feasts(year, regional))
    check(f"events equal --feasts (regional={regional}): {set(found) ^ set(want)}", set(found) == set(want))
    for key in set(found) & set(want):
        _, categories, description = found[key]
        want_categories, states = want[key]
        check(f"categories of {key}: {categories}, --feasts says {want_categories}",
              categories == want_categories)
        if states is not None:
            check(f"states of {key}: {description}", names_states(description, states.split(", ")))
    uids = [v[0] for v in found.values()]
    check("UIDs unique", len(uids) == len(set(uids)))
    _, again = events(run(*args))
    check("UIDs stable across runs", again == found)

# A single year, the first and the last one with every feast.
for year in ("2024", "1582", "2199"):
    _, found = events(run("--ics", year, "--regional"))
    check(f"year {year}", set(found) == set(feasts(int(year), True)))

# Escaping and folding survive a round trip through the parser.
_, found = events(run("--ics", "2024", "--regional"))
check("umlauts", any(name == "Hl. 3 Könige" for (_, name) in found))

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
