#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and changes a window on GNOME Shell through org.gnome.Shell.Eval (the test
extension gnome_probe_extension turns on the unsafe mode it needs).

  gnome_probe.py state CAPTION     prints "shown normal|minimised active|inactive
                                   WxH X,Y maximised|unmaximised" (the frame), or "none"
  gnome_probe.py minimise CAPTION  minimises the window
  gnome_probe.py watch CAPTION     records the window's maximised state from now on
  gnome_probe.py changes           prints the states recorded, "maximised unmaximised …"
  gnome_probe.py tray              prints the centre of the AppIndicator icon as "X Y"
  gnome_probe.py activate          activates the icon's item as the extension does on
                                   a double-click
  gnome_probe.py desktop           leaves the overview (the shell starts in it); exit
                                   status 0 once the shell has started and left it
Exit status 1 when there is no such window or icon.
"""

import json
import sys

import dbus

FIND = """global.get_window_actors().map(a => a.meta_window)
    .find(w => w.get_title() === %s)"""

SCRIPTS = {
    "state": """(() => { const w = %s; if (!w) return null;
        const r = w.get_frame_rect();
        return [w.minimized ? "minimised" : "normal", w.has_focus() ? "active" : "inactive",
                r.width + "x" + r.height, r.x + "," + r.y,
                w.get_maximized() ? "maximised" : "unmaximised"].join(" "); })()""",
    "minimise": """(() => { const w = %s; if (!w) return null; w.minimize(); return ""; })()""",
    "watch": """(() => { const w = %s; if (!w) return null;
        global.tagweiserChanges = [];
        w.connect("notify::maximized-vertically", () => global.tagweiserChanges.push(
            w.get_maximized() ? "maximised" : "unmaximised"));
        return ""; })()""",
    "changes": """(global.tagweiserChanges || []).join(" ")""",
    "tray": """(() => { for (const [role, item] of Object.entries(Main.panel.statusArea)) {
            if (!role.startsWith("appindicator-")) continue;
            const [x, y] = item.get_transformed_position();
            const [w, h] = item.get_transformed_size();
            return Math.round(x + w / 2) + " " + Math.round(y + h / 2); }
        return null; })()""",
    "activate": """(() => { for (const [role, item] of Object.entries(Main.panel.statusArea)) {
            if (!role.startsWith("appindicator-")) continue;
            const [x, y] = item.get_transformed_position();
            item._indicator.open(x, y, global.get_current_time());
            return ""; }
        return null; })()""",
    "desktop": """(() => { if (Main.layoutManager._startingUp) return null;
        if (Main.overview.visible) { Main.overview.hide(); return null; }
        return ""; })()""",
}


def main():
    command = sys.argv[1]
    script = SCRIPTS[command]
    if "%s" in script:
        script = script % (FIND % json.dumps(sys.argv[2]))
    shell = dbus.Interface(dbus.SessionBus().get_object("org.gnome.Shell", "/org/gnome/Shell"),
                           "org.gnome.Shell")
    ok, result = shell.Eval(script)
    if not ok:
        sys.exit("Eval failed: " + result)
    value = json.loads(result) if result else None
    if value is None:
        if command == "state":
            print("none")
        return 1
    if command == "state":
        print("shown", value)
    elif value:
        print(value)
    return 0 if value is not None else 1


if __name__ == "__main__":
    sys.exit(main())
