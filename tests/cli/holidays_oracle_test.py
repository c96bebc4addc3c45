# SPDX-License-Identifier: GPL-3.0-or-later
"""The public holidays of Germany's states, Austria's Länder and Switzerland's cantons
against an independent oracle, the Debian package python3-holidays, for every area and
every year from the first year both know (Germany 1990, Austria 1967, Switzerland 1994)
to 2199 (the last year with an Easter in the feast table).

    holidays_oracle_test.py TAGWEISER

Reads `tagweiser --ics --from … --to 2199 --state CODE` with python3-icalendar.  A
holiday of part of an area (CATEGORIES …,Teilweise) agrees with the oracle whether the
oracle has it or not.  The differences that are known and decided from the law (see
docs/holidays.md) are listed below; any other difference fails.
"""
import datetime
import subprocess
import sys

import holidays

from ics_events import read_events


def every_year(day):
    return True


def naefels_moved(day):
    """The Fahrt is a week later when the first Thursday of April is Maundy Thursday
    (Easter - 3, then Easter + 4); the oracle moves it from Easter Thursday too (Easter +
    4 to Easter + 11), which the law does not."""
    return (day - easter_sunday(day.year)).days in (-3, 4, 11)


def easter_sunday(year):
    # Anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return datetime.date(year, month, day + 1)


def not_after_sunday(day):
    """Neuchâtel keeps 2 January and 26 December only after a Sunday."""
    return (day - datetime.timedelta(days=1)).weekday() != 6


def three_days_of_rest(day):
    """Appenzell: no Saint Stephen's Day after a Monday or Friday Christmas."""
    return (day - datetime.timedelta(days=1)).weekday() in (0, 4)


SWISS = [
    "AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE", "NW", "OW",
    "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH"]

# (areas, name in Tagweiser, first year, last year, when): Tagweiser has it, the oracle
# not.
OURS_ONLY = [
    # Hessisches Feiertagsgesetz § 1 (1) makes every Sunday a legal holiday; Tagweiser
    # names Easter and Whit Sunday there, as Brandenburg's law does.
    (["HE"], "Ostersonntag", 1991, 2199, every_year),
    (["HE"], "Pfingsten", 1991, 2199, every_year),
    # The packaged version predates these laws.
    (["MV"], "Frauentag", 2023, 2199, every_year),
    (["BE"], "Tag der Befreiung", 2025, 2025, every_year),
    # Geneva's law (J 1 45, art. 1) names the Jeûne genevois; the oracle has not got it.
    (["CH-GE"], "Genfer Bettag", 1994, 2199, every_year),
    (["CH-GL"], "Näfelser Fahrt", 1994, 2199, naefels_moved),
]

# (areas, name in the oracle, first year, last year, when): the oracle has it, the law
# not.
ORACLE_ONLY = [
    # Sachsen-Anhalt's Feiertagsgesetz of 1992 made 6 January a holiday from 1993.
    (["ST"], "Heilige Drei Könige", 1991, 1992, every_year),
    # Easter and Whit Sunday are Sundays, days of rest anyway; no canton's law names them
    # as holidays of their own.
    (["CH-" + c for c in SWISS], "Ostern", 1994, 2199, every_year),
    (["CH-" + c for c in SWISS], "Pfingsten", 1994, 2199, every_year),
    # Berchtoldstag: not in the laws of Geneva, Graubünden, Luzern, Obwalden, Solothurn
    # and Zürich (ZH Ruhetagsgesetz § 1), in Neuchâtel only after a Sunday New Year.
    (["CH-GE", "CH-GR", "CH-LU", "CH-OW", "CH-SO", "CH-ZH"], "Berchtoldstag", 1994, 2199,
     every_year),
    # Nor in those of Glarus (Ruhetagsgesetz 2012) and Zug (Ruhetags- und
    # Ladenöffnungsgesetz § 1); in Schaffhausen it is a working day by law.
    (["CH-GL", "CH-SH", "CH-ZG"], "Berchtoldstag", 1994, 2199, every_year),
    (["CH-NE"], "Berchtoldstag", 1994, 2199, not_after_sunday),
    # The Escalade (12 December) is a festival, not a holiday, in Geneva.
    (["CH-GE"], "Escalade de Genève", 1994, 2199, every_year),
    (["CH-GL"], "Näfelser Fahrt", 1994, 2199, naefels_moved),
    # Easter and Whit Monday are no days of rest by the laws of Luzern, Neuchâtel,
    # Obwalden and Solothurn; Valais keeps no Whit Monday, Ticino no Good Friday.
    # Nidwalden's Ruhetagsgesetz of 2005 (Art. 2) and Zug's § 1 name neither.
    (["CH-LU", "CH-NE", "CH-NW", "CH-OW", "CH-SO", "CH-ZG"], "Ostermontag", 1994, 2199,
     every_year),
    (["CH-LU", "CH-NE", "CH-NW", "CH-OW", "CH-SO", "CH-VS", "CH-ZG"], "Pfingstmontag", 1994,
     2199, every_year),
    (["CH-TI"], "Karfreitag", 1994, 2199, every_year),
    # Saint Stephen's Day: not in Obwalden's and Solothurn's laws, in Neuchâtel only after
    # a Sunday Christmas, in Appenzell Innerrhoden not when it makes three days of rest.
    (["CH-NW", "CH-OW", "CH-SO", "CH-ZG"], "Stephanstag", 1994, 2199, every_year),
    (["CH-NE"], "Stephanstag", 1994, 2199, not_after_sunday),
    (["CH-AI", "CH-AR"], "Stephanstag", 1994, 2199, three_days_of_rest),
]

COUNTRIES = [
    # (oracle class, first year, [(oracle's code, Tagweiser's code)])
    (holidays.DE, 1990, [(p, p) for p in holidays.DE.PROVINCES]),
    (holidays.AT, 1967, list(zip(["B", "K", "N", "O", "S", "ST", "T", "V", "W"],
                                 [f"AT-{n}" for n in range(1, 10)]))),
    (holidays.CH, 1994, [(c, "CH-" + c) for c in SWISS]),
]


def ours(program, code, first):
    text = subprocess.run([program, "--ics", "--from", str(first), "--to", "2199", "--state", code],
                          capture_output=True, check=True).stdout.decode()
    return {day: {"date": day, "name": name, "partly": "Teilweise" in categories}
            for day, name, categories in read_events(text)}


def decided(table, code, name, day):
    return any(code in areas and n == name and first <= day.year <= last and when(day)
               for areas, n, first, last, when in table)


def main():
    program = sys.argv[1]
    failures = compared = areas = 0
    for oracle, first, codes in COUNTRIES:
        for theirs_code, code in codes:
            areas += 1
            mine = ours(program, code, first)
            theirs = oracle(prov=theirs_code, years=range(first, 2200))
            for day in sorted(set(mine) | set(theirs)):
                compared += 1
                m, t = mine.get(day), theirs.get(day)
                if m is not None and t is not None:
                    continue
                if m is not None and (m["partly"] or decided(OURS_ONLY, code, m["name"], day)):
                    continue
                if m is None and decided(ORACLE_ONLY, code, t, day):
                    continue
                failures += 1
                print(f"FAIL {code} {day}: Tagweiser {m and m['name']!r}, python3-holidays {t!r}")
    print(f"{compared} holidays of {areas} areas compared, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
