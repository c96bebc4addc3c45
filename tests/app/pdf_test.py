"""The year overview as a PDF (tagweiser --year JAHR --state LAND --pdf DATEI), read
back with poppler's pdfinfo and pdftotext: one A4 landscape page, the year and state
in the title, the twelve months with the ISO weeks of their rows, and the holiday and
bridge lines of the command line's overview.  A file that cannot be written is a
German message and exit 1, and leaves what was there.

    pdf_test.py TAGWEISER
"""
import datetime
import os
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL", message)


def run(*args, user=None):
    env = dict(os.environ, TAGWEISER_TODAY="2027-05-12", LC_ALL="de_DE.UTF-8")
    env.pop("DISPLAY", None)  # no display needed
    env.pop("WAYLAND_DISPLAY", None)
    command = [PROGRAM, *args]
    if user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", "--", *command]
    return subprocess.run(command, capture_output=True, env=env)


with tempfile.TemporaryDirectory() as work:
    pdf = os.path.join(work, "jahr.pdf")
    done = run("--year", "2027", "--state", "BY", "--pdf", pdf)
    if done.returncode != 0:
        fail(f"--pdf: exit {done.returncode}: {done.stderr.decode()}")
        sys.exit(1)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    if "Pages:           1" not in info:
        fail(f"not one page: {info}")
    if "842 x 595 pts (A4)" not in info:
        fail(f"not A4 landscape: {info}")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    if "Jahr 2027 — Bayern" not in text:
        fail("no title «Jahr 2027 — Bayern»")
    for month in MONTHS:
        if month not in text:
            fail(f"no month {month}")
    # The week numbers at the start of every month's rows: each row's Monday.
    words = text.split()
    for month in range(1, 13):
        first = datetime.date(2027, month, 1)
        monday = first - datetime.timedelta(days=first.weekday())
        while monday.month == month or monday < first:
            if str(monday.isocalendar()[1]) not in words:
                fail(f"week {monday.isocalendar()[1]} of {MONTHS[month - 1]} missing")
            monday += datetime.timedelta(days=7)
    # The list: the same lines as under the command line's overview.
    overview = run("--year", "2027", "--state", "BY").stdout.decode().split("\n")
    listed = [l for l in overview if len(l) > 6 and l[2] == "." and l[5] == "."]
    lines = [" ".join(l.split()) for l in subprocess.run(
        ["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True).stdout.splitlines()]
    for line in listed:
        if " ".join(line.split()) not in lines:
            fail(f"line missing in the PDF: «{line}»")

    # Nowhere to write: a German reason, exit 1, nothing left behind.
    bad = run("--year", "2027", "--pdf", os.path.join(work, "no-such-folder", "x.pdf"))
    message = bad.stderr.decode()
    if bad.returncode != 1 or "konnte «" not in message or "nicht schreiben" not in message:
        fail(f"a missing folder: exit {bad.returncode}, «{message}»")
    if os.getuid() == 0:
        # A folder the user may not write to: the file there stays as it was.
        locked = os.path.join(work, "locked")
        os.mkdir(locked)
        kept = os.path.join(locked, "jahr.pdf")
        with open(kept, "w") as f:
            f.write("vorher")
        os.chmod(work, 0o755)
        os.chmod(locked, 0o755)
        bad = run("--year", "2027", "--pdf", kept, user=65534)
        if bad.returncode != 1 or "nicht schreiben" not in bad.stderr.decode():
            fail(f"a locked folder: exit {bad.returncode}, «{bad.stderr.decode()}»")
        if open(kept).read() != "vorher" or os.listdir(locked) != ["jahr.pdf"]:
            fail(f"a failed write changed the folder: {os.listdir(locked)}")
    usage = run("--month", "2027-05", "--pdf", pdf)
    if usage.returncode != 2 or "--pdf gehört zu --year" not in usage.stderr.decode():
        fail(f"--pdf without --year: exit {usage.returncode}")

print(f"{failures} failures")
sys.exit(1 if failures else 0)
