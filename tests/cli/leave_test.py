# SPDX-License-Identifier: GPL-3.0-or-later
"""The kept plan of leave on the command line: printed by --leave-plan, listed under
--year, exported by --ics --leave and read back with python3-icalendar, and a broken
file named with its line.

    leave_test.py TAGWEISER
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

PROGRAM = sys.argv[1]
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL", message)


def run(*args, env):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, env=env)


with tempfile.TemporaryDirectory() as home:
    env = dict(os.environ, XDG_DATA_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "none"))
    folder = os.path.join(home, "Brennholt", "Tagweiser")
    os.makedirs(folder)
    plan = os.path.join(folder, "urlaub-2027.txt")
    with open(plan, "w") as f:
        f.write("# Urlaub\n2027-05-07\n\n2027-08-02\n2027-08-03 # Zahnarzt\n2027-12-24 halb\n")
    out = run("--leave-plan", "2027", "--state", "BY", env=env)
    want = ("2027-05-07\t2027-05-07\t1\t2027-05-06\t2027-05-09\t4\n"
            "2027-08-02\t2027-08-03\t2\t2027-07-31\t2027-08-03\t4\n"
            "2027-12-24\t2027-12-24\t0.5\t2027-12-24\t2027-12-26\t3\n"
            "gesamt\t3.5\t11\n")
    if out.returncode != 0 or out.stdout != want:
        fail(f"--leave-plan: {out.returncode} {out.stdout!r} {out.stderr!r}")

    listed = run("--year", "2027", "--state", "BY", env=env).stdout.split("\nUrlaub\n")
    if len(listed) != 2 or listed[1].splitlines()[:3] != [
            "Fr 07.05. · 1 Urlaubstag → 4 freie Tage",
            "Mo 02.08.–Di 03.08. · 2 Urlaubstage → 4 freie Tage",
            "Fr 24.12. · 0,5 Urlaubstage → 3 freie Tage"]:
        fail(f"--year lists the leave: {listed[1:]}")

    text = run("--ics", "2027", "--leave", "--state", "BY", env=env).stdout
    calendar = icalendar.Calendar.from_ical(text)
    if calendar.get("X-WR-CALNAME") is not None:
        fail("the leave calendar has a name of its own")
    events = [(e.decoded("DTSTART"), e.decoded("DTEND"), str(e["SUMMARY"]), str(e["TRANSP"]),
               str(e["UID"])) for e in calendar.walk("VEVENT")]
    days = [(a, b) for a, b, *_ in events]
    if days != [(datetime.date(2027, 5, 7), datetime.date(2027, 5, 8)),
                (datetime.date(2027, 8, 2), datetime.date(2027, 8, 4)),
                (datetime.date(2027, 12, 24), datetime.date(2027, 12, 25))]:
        fail(f"--ics --leave: {days}")
    if {(s, t) for _, _, s, t, _ in events} != {("Urlaub", "OPAQUE")} or \
            len({u for *_, u in events}) != len(events):
        fail(f"--ics --leave: {events}")
    raw = subprocess.run([PROGRAM, "--ics", "2027", "--leave"], capture_output=True,
                         env=env).stdout
    if raw.count(b"\r\n") != raw.count(b"\n"):
        fail("--ics --leave without CRLF")

    with open(plan, "a") as f:
        f.write("Urlaub!\n")
    out = run("--leave-plan", "2027", env=env)
    if out.returncode != 1 or f"„{plan}“, Zeile 7: „Urlaub!“ ist kein Urlaubstag" not in out.stderr:
        fail(f"a broken plan: {out.returncode} «{out.stderr}»")
    out = run("--year", "2027", env=env)
    if out.returncode != 0 or "Zeile 7" not in out.stderr or "\nUrlaub\n" in out.stdout:
        fail(f"--year with a broken plan: {out.returncode} «{out.stderr}»")

print(f"{failures} failures")
sys.exit(1 if failures else 0)
