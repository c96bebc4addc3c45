#!/usr/bin/env python3
"""The iCalendar export read back by an independent parser (python3-icalendar) and
compared with the --feasts listing."""
import datetime
import subprocess
import sys

import icalendar

BIN = sys.argv[1]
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


def feasts(year, regional):
    rows = {}
    for line in run("--feasts", str(year)).decode().splitlines():
        fields = line.split("\t")
        if fields[1] == "1":
            continue  # plain Sundays are not exported
        if len(fields) == 4 and not regional:
            continue
        rows[(datetime.date.fromisoformat(fields[0]), fields[2])] = len(fields) == 4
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
        found[(start, str(ev["SUMMARY"]))] = str(ev["UID"])
    return cal, found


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
    uids = list(found.values())
    check("UIDs unique", len(uids) == len(set(uids)))
    _, again = events(run(*args))
    check("UIDs stable across runs", again == found)

# A single year, the first and the last one the calendar knows.
for year in ("2024", "1", "9999"):
    _, found = events(run("--ics", year, "--regional"))
    check(f"year {year}", set(found) == set(feasts(int(year), True)))

# Escaping and folding survive a round trip through the parser.
_, found = events(run("--ics", "2024", "--regional"))
check("umlauts", any(name == "Hl. 3 Könige" for (_, name) in found))

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
