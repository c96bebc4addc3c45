# SPDX-License-Identifier: GPL-3.0-or-later
"""The year overview as a PDF (tagweiser --year JAHR --state LAND --pdf DATEI), read
back with poppler's pdfinfo and pdftotext: one A4 landscape page, the year and state
in the title, the twelve months with the ISO weeks of their rows, and the holiday and
bridge lines of the command line's overview.  A file that cannot be written is a
German message and exit 1, and leaves what was there.

    pdf_test.py TAGWEISER
"""
import datetime
import os
import re
import stat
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


def env_of(drop=()):
    env = dict(os.environ, TAGWEISER_TODAY="2027-05-12", LC_ALL="de_DE.UTF-8")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", *drop):  # no display needed
        env.pop(name, None)
    return env


def run(*args, user=None, env_drop=()):
    command = [PROGRAM, *args]
    if user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", "--", *command]
    return subprocess.run(command, capture_output=True, env=env_of(env_drop))


def leftovers_only(folder, allowed):
    return set(os.listdir(folder)) <= allowed


def full_disk():
    """A nearly full disk: a 64 KiB tmpfs of the test's own (in a mount namespace of
    its own), 44,000 bytes taken.  The PDF does not fit: exit 1 with the reason, the old
    file untouched, nothing left beside it; a new file is not made at all."""
    if os.getuid() != 0 or subprocess.run(["unshare", "-m", "true"]).returncode != 0:
        print("SKIP the full disk: needs root and a mount namespace")
        return
    script = f"""
        set -e
        dir=$(mktemp -d)
        mount -t tmpfs -o size=64k tmpfs "$dir"
        head -c 44000 /dev/zero > "$dir/fill"
        echo old > "$dir/keep.pdf"
        set +e
        "{PROGRAM}" --year 2027 --state BY --pdf "$dir/keep.pdf" 2>"$dir/err"; echo "status $?"
        cat "$dir/err"; echo "kept $(cat "$dir/keep.pdf")"
        "{PROGRAM}" --year 2027 --state BY --pdf "$dir/new.pdf" 2>/dev/null; echo "new $?"
        echo "files $(ls -A "$dir" | tr '\\n' ' ')"
        umount "$dir"; rmdir "$dir"
    """
    out = subprocess.run(["unshare", "-m", "--propagation", "private", "bash", "-c", script],
                         capture_output=True, text=True, env=env_of()).stdout
    for want in ("status 1", "kein Platz mehr auf dem Gerät", "kept old", "new 1",
                 "files err fill keep.pdf "):
        if want not in out:
            fail(f"the full disk: no «{want}» in {out!r}")


def words_of(pdf):
    """The page's words with their boxes in points: (x0, y0, x1, y1, text)."""
    html = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True,
                          text=True).stdout
    return [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in re.findall(
        r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
        html)]


# A word's box is about 1.15 times its type's size in Liberation Sans.
def points(word):
    return (word[3] - word[1]) / 1.15


def check_layout(pdf):
    """The months fill the page's width (A4 landscape, margins of 12 mm), the day numbers
    are set in about 9 pt, the lists in 7.5 pt or more, no text in less than 6.5 pt."""
    words = words_of(pdf)
    left = min(w[0] for w in words)
    right = max(w[2] for w in words)
    if left > 40 or right < 842 - 45:
        fail(f"the page is not filled: text from {left:.0f} to {right:.0f} pt")
    heads = [w for w in words if w[4] == "So"]
    if max(w[2] for w in heads) < 842 - 60:
        fail(f"the months end at {max(w[2] for w in heads):.0f} pt")
    smallest = min(words, key=points)
    if points(smallest) < 6.5:
        fail(f"«{smallest[4]}» in {points(smallest):.1f} pt")
    days = sorted(points(w) for w in words if w[4].isdigit() and 1 <= int(w[4]) <= 31
                  and w[1] < 430)
    median = days[len(days) // 2]
    if not 8.5 <= median <= 10.5:
        fail(f"the day numbers in {median:.1f} pt")
    # The lists in at least 7.5 pt (whose boxes measure a little less).
    lists = [points(w) for w in words
             if w[1] > 440 and w[4] not in ("Feiertage", "Brückentage", "Schulferien")]
    if min(lists) < 7.2:
        fail(f"the lists in {min(lists):.1f} pt")


def grey_page(pdf):
    """The first page rendered in grey at 100 dpi: a function (x, y in points) -> 0..255."""
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["pdftoppm", "-r", "100", "-gray", "-f", "1", "-l", "1", pdf,
                        os.path.join(work, "page")], check=True)
        name = next(f for f in os.listdir(work) if f.endswith(".pgm"))
        image = open(os.path.join(work, name), "rb").read()
    header, pixels = image.split(b"\n", 3)[:3], image.split(b"\n", 3)[3]
    width, height = (int(v) for v in header[1].split())
    scale = 100 / 72

    def grey(x, y):
        return pixels[min(height - 1, int(y * scale)) * width + min(width - 1, int(x * scale))]
    return grey


def lightness(g):
    """CIE L* of an sRGB grey level."""
    v = g / 255
    y = v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 116 * y ** (1 / 3) - 16 if y > 0.008856 else 903.3 * y


def month_words(words, month):
    """The words of a month's block: below its name, above the next row of names, from
    its name's column."""
    names = {w[4]: w for w in words if w[4] in MONTHS}
    title = names[MONTHS[month - 1]]
    below = names[MONTHS[month + 3]] if month + 4 <= 12 else None
    right = names[MONTHS[month]] if month % 4 else None
    column = (right[0] - title[0]) if right else 200
    return [w for w in words if title[3] < w[1] < (below[1] if below else 430)
            and title[0] - column / 2 < (w[0] + w[2]) / 2 < title[2] + column / 2]


def day_word(block, day):
    return next(w for w in block if w[4] == str(day) and w[0] > block_left(block) + 15)


def block_left(block):
    return min(w[0] for w in block)


def check_grey(pdf):
    """Printed in grey (in January 2027 in Bavaria: the 6th a holiday, the 7th a bridge,
    the 9th a Saturday, the 12th a plain day) every kind of day differs from the others
    by 15 L* or by a shape of its own: holidays darkest with bold digits, bridges by
    their corner over a ground far from the holiday's, weekends a step of their own,
    working-day feasts (Rosenmontag) in italics."""
    grey = grey_page(pdf)
    words = words_of(pdf)
    january = month_words(words, 1)

    def ground(w):
        return lightness(grey(w[0] - 3, w[3] - 1))  # left of the number, low in its cell

    six, seven, nine, twelve = (day_word(january, d) for d in (6, 7, 9, 12))
    grounds = {"holiday": ground(six), "bridge": ground(seven), "saturday": ground(nine),
               "plain": ground(twelve)}
    for a, b in [("holiday", "bridge"), ("holiday", "saturday"), ("holiday", "plain"),
                 ("saturday", "plain")]:
        if abs(grounds[a] - grounds[b]) < 15:
            fail(f"in grey the {a} and the {b} are {abs(grounds[a] - grounds[b]):.0f} L* apart: {grounds}")
    if grounds["holiday"] > min(v for k, v in grounds.items() if k != "holiday"):
        fail(f"the holiday is not the darkest: {grounds}")
    # The bridge's mark in the cell's top right corner, darker than its ground.
    cell_right = seven[2] + (seven[2] - seven[0])
    corner = min(lightness(grey(cell_right + dx, seven[1] - 1 + dy))
                 for dx in range(0, 8) for dy in range(0, 4))
    if corner > grounds["bridge"] - 25:
        fail(f"no bridge mark: corner {corner:.0f}, ground {grounds['bridge']:.0f} L*")
    # Bold digits: more ink than the same digit of a plain day (6 April).
    def ink(w):
        points = [grey(x10 / 10, y10 / 10) for x10 in range(int(w[0] * 10), int(w[2] * 10), 2)
                  for y10 in range(int(w[1] * 10), int(w[3] * 10), 2)]
        middle = (grey(w[0] - 3, w[3] - 1) + min(points)) / 2
        return sum(1 for g in points if g < middle)
    plain_six = day_word(month_words(words, 4), 6)
    if ink(six) < 1.15 * ink(plain_six):
        fail(f"the holiday's digits are not bold: ink {ink(six)} against {ink(plain_six)}")
    fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout
    if "Italic" not in fonts and "Oblique" not in fonts:
        fail(f"no italics for the working-day feasts: {fonts}")


def check_partial_grades(pdf):
    """The bar of a partial holiday grows with how widely it is kept: in Switzerland in
    2026 Good Friday (all cantons but two) against the Näfelser Fahrt (Glarus alone)."""
    grey = grey_page(pdf)
    words = words_of(pdf)

    def bar(month, day):
        block = month_words(words, month)
        w = day_word(block, day)
        heads = sorted((h for h in block if h[4] in ("Mo", "Di")), key=lambda h: h[0])[:2]
        cell = heads[1][0] - heads[0][0]
        centre = (w[0] + w[2]) / 2
        height = w[3] - w[1]
        best = 0
        for y10 in range(int(w[3] * 10), int((w[3] + height * 0.8) * 10), 2):
            run = 0
            for x10 in range(int((centre - cell / 2) * 10), int((centre + cell / 2) * 10), 2):
                run = run + 1 if lightness(grey(x10 / 10, y10 / 10)) < 70 else 0
                best = max(best, run)
        return best * 0.2
    wide, narrow = bar(4, 3), bar(4, 9)
    if not narrow > 0 or wide < 2 * narrow:
        fail(f"partial bars not graded: Good Friday {wide:.1f} pt, Näfelser Fahrt {narrow:.1f} pt")


def check_planner(pdf, year, state, paper):
    """The wall planner: one landscape page of the paper, twelve month columns of 31 day
    rows; no two words overlap, nothing leaves the page, days in 9 pt and nothing under
    6.5 pt (on A3 larger), every holiday's name whole in its day's row (a word broken
    with a hyphen over two lines read together), each Monday's week; in grey the
    holidays darkest."""
    label = f"planner {state} {year} {paper}"
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    size = {"A4": "842 x 595 pts", "A3": "1191 x 842 pts"}[paper]
    if "Pages:           1" not in info or size not in info:
        fail(f"{label}: not one {paper} landscape page: {info}")
        return
    width, height = (842, 595) if paper == "A4" else (1191, 842)
    scale = 1 if paper == "A4" else 1191 / 842
    words = words_of(pdf)
    for i, a in enumerate(words):
        if a[0] < 0 or a[1] < 0 or a[2] > width or a[3] > height:
            fail(f"{label}: «{a[4]}» off the page at {a[:4]}")
        for b in words[i + 1:]:
            if a[0] < b[2] - 0.3 and b[0] < a[2] - 0.3 and a[1] < b[3] - 0.3 and b[1] < a[3] - 0.3:
                fail(f"{label}: «{a[4]}» {a[:4]} overlaps «{b[4]}» {b[:4]}")
    smallest = min(words, key=points)
    if points(smallest) < 6.4 * scale:
        fail(f"{label}: «{smallest[4]}» in {points(smallest):.1f} pt")
    heads = [w for w in words if w[4] in MONTHS]
    if [w[4] for w in sorted(heads, key=lambda w: w[0])] != MONTHS:
        fail(f"{label}: the month columns: {[w[4] for w in heads]}")
        return
    left = min(w[0] for w in words if w[1] > heads[0][3])
    right = max(w[2] for w in words if w[1] > heads[0][3])
    column = (right - left) / 12
    feasts = {}
    for line in run("--feasts", str(year), "--state", state).stdout.decode().splitlines():
        date, _, name, status = line.split("\t")
        feasts.setdefault(datetime.date.fromisoformat(date), []).append((name, status))
    numbers = [w for w in words if w[4].isdigit() and 8.5 * scale <= points(w)]
    if len(numbers) < 365:
        fail(f"{label}: only {len(numbers)} day numbers of 9 pt")
    row = (max(w[3] for w in numbers) - min(w[1] for w in numbers)) / 31
    for day, entries in sorted(feasts.items()):
        if not any(s.startswith(("Feiertag", "teilweise")) for _, s in entries):
            continue
        col_left = left + (day.month - 1) * column
        number = next((w for w in numbers if w[4] == str(day.day)
                       and col_left <= w[0] < col_left + column), None)
        if number is None:
            fail(f"{label}: no number for {day}")
            continue
        centre = (number[1] + number[3]) / 2
        inside = sorted((w for w in words if number[2] < w[0] < col_left + column
                         and abs((w[1] + w[3]) / 2 - centre) < row / 2),
                        key=lambda w: (round(w[1]), w[0]))
        if day.weekday() == 0:  # the week, «KW 18», is no part of the name
            at = next((i for i, w in enumerate(inside) if w[4] == "KW"), None)
            if at is None or at + 1 >= len(inside) or inside[at + 1][4] != str(day.isocalendar()[1]):
                fail(f"{label}: no week at Monday {day}")
            else:
                del inside[at:at + 2]
        text = " ".join(w[4] for w in inside)
        want = ", ".join(n for n, _ in entries)
        holidays = ", ".join(n for n, s in entries if s.startswith(("Feiertag", "teilweise")))
        if text.replace("-", "").replace(" ", "") == holidays.replace("-", "").replace(" ", ""):
            want = holidays  # two feasts too long for the row: the holiday's alone
        # A word broken over two lines reads together; a hyphen of the name stays.
        if text.replace("-", "").replace(" ", "") != want.replace("-", "").replace(" ", ""):
            fail(f"{label}: {day} reads «{text}», not «{want}»")
    grey = grey_page(pdf)
    jan1 = next(w for w in numbers if w[4] == "1" and w[0] < left + column)
    holiday = lightness(grey(jan1[0] - 2 * scale, jan1[3] - 1))
    # The second Wednesday of February, no holiday anywhere, at its row's end.
    wednesday = next(d for d in range(8, 15) if datetime.date(year, 2, d).weekday() == 2)
    plain = lightness(grey(left + 2 * column - 3, jan1[3] + (wednesday - 1) * row - 1))
    if plain - holiday < 25:
        fail(f"{label}: in grey the holiday ({holiday:.0f} L*) is not apart from a plain day ({plain:.0f})")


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
    # The lists: the same entries as under the command line's overview, each under its
    # heading (a line may be wrapped elsewhere on paper), nothing about today.
    overview = run("--year", "2027", "--state", "BY").stdout.decode()
    entries = []
    for line in overview.split("\n"):
        if line.startswith("          ") and entries:
            entries[-1] += " " + line.strip()
        elif len(line) > 9 and line[5] == "." and line[8] == ".":
            entries.append(line)
    raw = " ".join(subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True,
                                  text=True).stdout.split())
    if len(entries) < 20:
        fail(f"the overview lists only {len(entries)} entries")
    for entry in entries:
        if " ".join(entry.split()) not in raw:
            fail(f"entry missing in the PDF: «{entry}»")
    for heading in ("Feiertage", "Brückentage"):
        if heading not in raw.split():
            fail(f"no heading «{heading}»")
    # The legend names every mark the page draws, the feasts that are working days
    # (Heiligabend, Silvester) too.
    for mark in ("Feiertag", "teilweise Feiertag", "Festtag, Werktag", "Wochenende",
                 "Brückentag", "Brückentag mit wenig Gewinn"):
        if mark not in raw:
            fail(f"no «{mark}» in the legend")
    if "heute" in raw:
        fail("«heute» on paper")
    check_layout(pdf)
    check_grey(pdf)
    swiss = os.path.join(work, "schweiz.pdf")
    run("--year", "2026", "--state", "CH", "--pdf", swiss)
    check_layout(swiss)
    check_partial_grades(swiss)
    os.remove(swiss)
    planner = os.path.join(work, "planer.pdf")
    for year, state, paper in [(2027, "BY", "A4"), (2027, "CH-GE", "A4"), (2027, "CH-JU", "A4"), (2027, "MV", "A4"),
                               (2026, "CH", "A4"), (2027, "AT", "A4"), (2027, "DE", "A4"),
                               (2008, "BY", "A4"), (2027, "BY", "A3")]:
        done = run("--year", str(year), "--state", state, "--pdf", planner, "--planner",
                   "--paper", paper)
        if done.returncode != 0:
            fail(f"--planner {state} {year}: exit {done.returncode}: {done.stderr.decode()}")
            continue
        check_planner(planner, year, state, paper)
    os.remove(planner)
    if run("--year", "2027", "--planner").returncode != 2:
        fail("--planner without --pdf is not a usage error")
    if run("--year", "2027", "--pdf", planner, "--paper", "A5").returncode != 2:
        fail("--paper A5 is not a usage error")

    # A successful run says nothing, also without a runtime folder.
    quiet = run("--year", "2027", "--pdf", pdf, env_drop=["XDG_RUNTIME_DIR"])
    if quiet.returncode != 0 or quiet.stderr:
        fail(f"a successful run said something: {quiet.stderr.decode()!r}")

    # Nowhere to write: a German reason, exit 1, nothing left behind.
    bad = run("--year", "2027", "--pdf", os.path.join(work, "no-such-folder", "x.pdf"))
    message = bad.stderr.decode()
    if bad.returncode != 1 or "konnte „" not in message or "nicht schreiben" not in message \
            or "no-such-folder“ ist nicht vorhanden" not in message:
        fail(f"a missing folder: exit {bad.returncode}, «{message}»")

    # What is not a regular file is refused and stays what it was.
    fifo = os.path.join(work, "fifo")
    os.mkfifo(fifo)
    for target, why in [(fifo, "ist keine gewöhnliche Datei"), (work, "ist ein Ordner")]:
        bad = run("--year", "2027", "--pdf", target)
        if bad.returncode != 1 or why not in bad.stderr.decode():
            fail(f"{target}: exit {bad.returncode}, «{bad.stderr.decode()}»")
    if not stat.S_ISFIFO(os.stat(fifo).st_mode):
        fail("the FIFO was replaced")
    if os.getuid() == 0:
        device = os.path.join(work, "null")
        os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        bad = run("--year", "2027", "--pdf", device)
        if bad.returncode != 1 or not stat.S_ISCHR(os.stat(device).st_mode):
            fail(f"a device node: exit {bad.returncode}, still a device: "
                 f"{stat.S_ISCHR(os.stat(device).st_mode)}")
    # /dev/stdout into a pipe is a pipe, not a file; «-» writes the PDF there.
    piped = subprocess.run(f"{PROGRAM} --year 2027 --pdf /dev/stdout | cat >/dev/null",
                           shell=True, capture_output=True, env=env_of())
    if "führt nicht zu einer gewöhnlichen Datei" not in piped.stderr.decode():
        fail(f"/dev/stdout into a pipe: «{piped.stderr.decode()}»")
    out = run("--year", "2027", "--state", "BY", "--pdf", "-")
    if out.returncode != 0 or not out.stdout.startswith(b"%PDF-") or b"%%EOF" not in out.stdout[-32:]:
        fail(f"--pdf -: exit {out.returncode}, {out.stdout[:16]!r}")
    if not leftovers_only(work, {"jahr.pdf", "fifo", "null", "locked"}):
        fail(f"files left behind: {os.listdir(work)}")

    # The file it replaces keeps its mode (and, where the user may give it, its group).
    os.chmod(pdf, 0o640)
    if os.getuid() == 0:
        os.chown(pdf, -1, 65534)
    run("--year", "2028", "--pdf", pdf)
    st = os.stat(pdf)
    if stat.S_IMODE(st.st_mode) != 0o640 or (os.getuid() == 0 and st.st_gid != 65534):
        fail(f"mode {oct(st.st_mode)}, group {st.st_gid} after replacing")
    if os.getuid() == 0:
        # A folder the user may not write to: their file there stays as it was.
        locked = os.path.join(work, "locked")
        os.mkdir(locked)
        kept = os.path.join(locked, "jahr.pdf")
        with open(kept, "w") as f:
            f.write("vorher")
        os.chown(kept, 65534, 65534)
        os.chmod(work, 0o755)
        os.chmod(locked, 0o755)
        bad = run("--year", "2027", "--pdf", kept, user=65534)
        if bad.returncode != 1 or f"der Ordner „{locked}“ ist nicht beschreibbar" not in bad.stderr.decode():
            fail(f"a locked folder: exit {bad.returncode}, «{bad.stderr.decode()}»")
        if open(kept).read() != "vorher" or os.listdir(locked) != ["jahr.pdf"]:
            fail(f"a failed write changed the folder: {os.listdir(locked)}")
    usage = run("--month", "2027-05", "--pdf", pdf)
    if usage.returncode != 2 or "--pdf gehört zu --year" not in usage.stderr.decode():
        fail(f"--pdf without --year: exit {usage.returncode}")

full_disk()
print(f"{failures} failures")
sys.exit(1 if failures else 0)
