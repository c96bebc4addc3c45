# SPDX-License-Identifier: GPL-3.0-or-later
"""The states' public holidays against an independent oracle, the Debian package
python3-holidays, for every state and every year from 1990 (where both begin) to 2199
(the last year with an Easter in the feast table).

    holidays_oracle_test.py TAGWEISER

Reads `tagweiser --ics --from 1990 --to 2199 --state XX` with its own small parser.
A holiday of part of a state (DESCRIPTION «… nur in …») agrees with the oracle whether
the oracle has it for the whole state or not.  The differences that are known and
argued are listed below; any other difference fails.
"""
import datetime
import subprocess
import sys

import holidays

# (state, name in Tagweiser, first year, last year): Tagweiser has it, the oracle not.
KNOWN = [
    # Hessisches Feiertagsgesetz § 1 (1) makes every Sunday a legal holiday; Tagweiser
    # names Easter and Whit Sunday there, as Brandenburg's law does.
    ("HE", "Ostersonntag", 1991, 2199),
    ("HE", "Pfingsten", 1991, 2199),
    # The packaged version predates these laws.
    ("MV", "Frauentag", 2023, 2199),
    ("BE", "Tag der Befreiung", 2025, 2025),
]


# (state, name in the oracle, first year, last year): the oracle has it, the law not.
ORACLE_ONLY = [
    # Sachsen-Anhalt's Feiertagsgesetz of 1992 made 6 January a holiday from 1993.
    ("ST", "Heilige Drei Könige", 1991, 1992),
]


def ours(program, state):
    text = subprocess.run([program, "--ics", "--from", "1990", "--to", "2199", "--state", state],
                          capture_output=True, check=True).stdout.decode()
    days, event = {}, {}
    for line in text.replace("\r\n ", "").split("\r\n"):
        key, _, value = line.partition(":")
        if key == "DTSTART;VALUE=DATE":
            event["date"] = datetime.datetime.strptime(value, "%Y%m%d").date()
        elif key == "SUMMARY":
            event["name"] = value
        elif key == "CATEGORIES":
            event["partly"] = "Teilweise" in value.split(",")
        elif line == "END:VEVENT":
            days[event["date"]] = event
            event = {}
    return days


def known(state, name, year):
    return any(s == state and n == name and first <= year <= last for s, n, first, last in KNOWN)


def main():
    program = sys.argv[1]
    failures = 0
    compared = 0
    for state in holidays.DE.PROVINCES:
        mine = ours(program, state)
        theirs = holidays.DE(prov=state, years=range(1990, 2200))
        for day in sorted(set(mine) | set(theirs)):
            compared += 1
            m, t = mine.get(day), theirs.get(day)
            if m is not None and t is not None:
                continue
            if m is not None and m["partly"]:
                continue
            if m is not None and known(state, m["name"], day.year):
                continue
            if m is None and any(s == state and n == t and first <= day.year <= last
                                 for s, n, first, last in ORACLE_ONLY):
                continue
            failures += 1
            print(f"FAIL {state} {day}: Tagweiser {m and m['name']!r}, python3-holidays {t!r}")
    print(f"{compared} holidays of 16 states compared, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
