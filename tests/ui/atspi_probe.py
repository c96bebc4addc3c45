# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds of the running program over AT-SPI.

Reads the window's accessible tree (the month grid as a table of named cells, the
names of the controls) and then moves the selection with keys and the mouse, sent with
xdotool, while listening for the events a screen reader speaks from.  Prints one line
per failed check and exits 1 if there was any.

    atspi_probe.py APPLICATION-NAME [monday]
The program was started with today 31 March 2024 (Easter Sunday); with «monday» its
setting makes the week start on Monday.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Easter Sunday 2024 as the grid names it without a state: Germany as a whole.
EASTER = "Sonntag, 31. März 2024, Ostersonntag (Feiertag in Brandenburg und Hessen)"

failures = []


def check(what, condition):
    if not condition:
        failures.append(what)
        print("FAIL", what)


def find(root, predicate, depth=0):
    """The first object under root for which predicate holds, up to 7 levels down
    (more from a negative depth)."""
    if predicate(root):
        return root
    if depth > 6:
        return None
    for child in root:
        if child is not None:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    return None


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def until(condition, seconds=10):
    """Polls the accessibility tree until condition() holds or the deadline passes."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    return None


def check_go_to_field(app):
    """Ctrl+G: the field is a focused text entry named «Gehe zu Datum»; a text it cannot
    read gives it the description «Unbekanntes Datum»; Escape closes it."""
    def field():
        return find(app, lambda o: o.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
                    and o.name == "Gehe zu Datum" and "focused" in states(o))
    subprocess.run(["xdotool", "key", "ctrl+g"], check=False)
    entry = until(field)
    check("Ctrl+G: a focused entry «Gehe zu Datum»", entry is not None)
    if entry is None:
        return
    subprocess.run(["xdotool", "type", "--delay", "20", "Quatsch"], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    check("an unreadable text: the entry says «Unbekanntes Datum»",
          until(lambda: entry.description == "Unbekanntes Datum"))
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    check("Escape closes the field", until(lambda: field() is None))


def check_state_list(app):
    """Ctrl+,: the settings' «Bundesland/Kanton» is an editable combo box; typing a part
    of a name offers the matching areas as a list; Down and Enter choose one and
    confirm."""
    subprocess.run(["xdotool", "key", "ctrl+comma"], check=False)

    def entry_of_box():
        # A combo box is named by its text on this platform; its entry by the field.
        box = find(app, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX and any(
            c is not None and c.name == "Bundesland/Kanton" for c in o), depth=-4)
        return box and next(c for c in box if c is not None and c.name == "Bundesland/Kanton")
    entry = until(entry_of_box)
    check("Ctrl+,: a combo box with an entry «Bundesland/Kanton»", entry is not None)
    if entry is None:
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        return
    subprocess.run(["xdotool", "key", "alt+b"], check=False)
    check("Alt+B: the box's entry takes the keys", until(lambda: "focused" in states(entry)))
    # «ue» for «ü», as one types without umlauts (and as xdotool can under Xvfb).
    subprocess.run(["xdotool", "type", "--delay", "30", "zuer"], check=False)
    offered = until(lambda: find(app, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM
                                 and o.name == "Zürich", depth=-4))
    check("«zuer» offers «Zürich» in a list", offered is not None)
    subprocess.run(["xdotool", "key", "Down", "Return"], check=False)
    # Enter takes the entry and, as without the list, the dialog's OK.
    check("Down and Enter close the dialog", until(lambda: entry_of_box() is None))
    setting = os.path.join(os.environ.get("XDG_CONFIG_HOME", ""), "Brennholt", "Tagweiser.conf")
    check("… with «Zürich» chosen", until(
        lambda: os.path.exists(setting) and "Bundesland=CH-ZH" in open(setting).read()))


def centre(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def check_tree(app):
    frame = find(app, lambda o: o.getRole() == pyatspi.ROLE_FRAME)
    check("the window is a frame named by its title",
          frame is not None and frame.name == "Tagweiser von K.Brennholt")
    table = find(app, lambda o: o.getRole() == pyatspi.ROLE_TABLE)
    check("the grid is a table", table is not None)
    if table is None:
        return None
    check(f"the table is named after the month: «{table.name}»", table.name == "März 2024")
    t = table.queryTable()
    check(f"6 rows, 7 columns: {t.nRows}×{t.nColumns}", (t.nRows, t.nColumns) == (6, 7))
    headers = [t.getColumnHeader(c).name if t.getColumnHeader(c) else None for c in range(7)]
    check(f"column headers: {headers}", headers ==
          ["Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"])
    easter = t.getAccessibleAt(5, 0)
    check(f"31 March: «{easter.name}»", easter.name == EASTER)
    check(f"31 March is selected and focused: {sorted(states(easter))}",
          {"selected", "focused", "selectable"} <= states(easter))
    check("31 March is the selected cell", t.nSelectedRows == 0 and easter.getRole() == pyatspi.ROLE_TABLE_CELL)
    good_friday = t.getAccessibleAt(4, 5)
    check(f"29 March: «{good_friday.name}»", good_friday.name == "Freitag, 29. März 2024, Karfreitag (Feiertag)")
    check("29 March is not selected", "selected" not in states(good_friday))
    empty = t.getAccessibleAt(0, 0)
    check(f"an empty cell has no name and cannot be selected: «{empty.name}» {sorted(states(empty))}",
          empty.name == "" and "selectable" not in states(empty))

    def named(name, role):
        return find(app, lambda o: o.getRole() == role and o.name == name)
    for name in ("Vorheriger Monat", "Nächster Monat", "OK, Datum kopieren und beenden"):
        check(f"button «{name}»", named(name, pyatspi.ROLE_PUSH_BUTTON) is not None)
    week = named("Kalenderwoche 13", pyatspi.ROLE_LABEL)
    check("«Kalenderwoche 13» is one label", week is not None)
    kw = named("KW:", pyatspi.ROLE_LABEL)
    check("«KW:» is not read on its own", kw is None or "showing" not in states(kw))
    return table


class Listener:
    """Records the focus events and name changes while steps run one after another."""

    def __init__(self, steps):
        self.steps = list(steps)
        self.focus = []
        self.names = []
        for kind in ("focus:", "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            name, role = event.source.name, event.source.getRole()
        except Exception:  # the object went while the event travelled
            return
        if event.type.startswith("focus"):
            self.focus.append((name, role))
        else:
            self.names.append(name)

    def run(self):
        GLib.timeout_add(700, self.next)
        pyatspi.Registry.start()

    # Takes the next step: its action, then waits (up to 5 s) until the events it should
    # raise have come, and 400 ms more for any that should not (a second focus event).
    def next(self):
        if not self.steps:
            pyatspi.Registry.stop()
            return False
        what, action, expected, renamed = self.steps.pop(0)
        self.focus, self.names = [], []
        action()
        waited = [0]

        def cells():
            return [n for n, r in self.focus if r == pyatspi.ROLE_TABLE_CELL]

        def arrived():
            return expected in cells() and all(name in self.names for name in renamed)

        def poll():
            waited[0] += 100
            if not arrived() and waited[0] < 5000:
                return True
            GLib.timeout_add(400, finish)
            return False

        def finish():
            check(f"{what}: one focus event on «{expected}», got {self.focus}", cells() == [expected])
            for name in renamed:
                check(f"{what}: «{name}» is announced as changed, got {self.names}", name in self.names)
            GLib.idle_add(self.next)
            return False

        GLib.timeout_add(100, poll)
        return False


def check_monday_first(app):
    """The grid from Monday: its header cells, the cells' places, the rows' weeks and
    Home and End."""
    table = find(app, lambda o: o.getRole() == pyatspi.ROLE_TABLE)
    check("the grid is a table", table is not None)
    if table is None:
        return
    t = table.queryTable()
    check(f"6 rows, 7 columns: {t.nRows}×{t.nColumns}", (t.nRows, t.nColumns) == (6, 7))
    headers = [t.getColumnHeader(c).name if t.getColumnHeader(c) else None for c in range(7)]
    check(f"column headers from Monday: {headers}", headers ==
          ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"])
    first = t.getAccessibleAt(0, 4)
    check(f"1 March 2024 under Friday: «{first.name}»", first.name == "Freitag, 1. März 2024")
    easter = t.getAccessibleAt(4, 6)
    check(f"31 March 2024 last in its row: «{easter.name}»",
          easter.name == EASTER and "selected" in states(easter))
    weeks = [t.getRowDescription(r) for r in range(6)]
    check(f"each row names its week: {weeks}", weeks == [
        "Kalenderwoche 9", "Kalenderwoche 10", "Kalenderwoche 11", "Kalenderwoche 12",
        "Kalenderwoche 13", ""])

    def key(k):
        return lambda: subprocess.run(["xdotool", "key", k], check=False)
    Listener([
        ("Home: Monday", key("Home"), "Montag, 25. März 2024", []),
        ("End: Sunday", key("End"), EASTER, []),
    ]).run()


def main():
    app = application(sys.argv[1])
    check(f"the application «{sys.argv[1]}» is on the accessibility bus", app is not None)
    if app is None:
        return 1
    if sys.argv[2:] == ["monday"]:
        check_monday_first(app)
        return 1 if failures else 0
    table = check_tree(app)
    if table is None:
        return 1
    t = table.queryTable()

    def key(k):
        return lambda: subprocess.run(["xdotool", "key", k], check=False)

    def click(obj):
        def do():
            x, y = centre(obj)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)
        return do

    button = find(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Nächster Monat")
    listener = Listener([
        ("Left", key("Left"), "Samstag, 30. März 2024", []),
        ("Page Down", key("Page_Down"), "Dienstag, 30. April 2024", ["April 2024", "Kalenderwoche 18"]),
        ("keypad 5", key("KP_5"), EASTER, ["März 2024", "Kalenderwoche 13"]),
        ("Right into April", key("Right"), "Montag, 1. April 2024, Ostermontag (Feiertag)", ["April 2024"]),
        ("a click on 5 April", click(t.getAccessibleAt(0, 5)), "Freitag, 5. April 2024", []),
        ("«Nächster Monat»", click(button), "Sonntag, 5. Mai 2024", ["Mai 2024"]),
    ])
    listener.run()
    check_go_to_field(app)
    check_state_list(app)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
