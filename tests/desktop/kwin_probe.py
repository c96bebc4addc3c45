#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and changes a window on KWin through its scripting interface.

KWin tells nothing about other programs' windows over Wayland, but it runs scripts
it is given over D-Bus: this loads one that finds the window by its caption, does
what was asked and calls back with the window's state.

  kwin_probe.py state CAPTION     prints "shown normal|minimised active|inactive WxH fixed|maximisable",
                                  or "none"
  kwin_probe.py minimise CAPTION  minimises the window, then prints its state
Exit status 1 when no window has the caption (state prints "none").
"""

import json
import os
import sys
import tempfile

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.tagweiser.KWinProbe"

SCRIPT = """
var caption = %(caption)s, action = %(action)s;
var found = null;
var clients = workspace.clientList();
for (var i = 0; i < clients.length; ++i) {
    if (clients[i].caption === caption) { found = clients[i]; break; }
}
if (found && action === "minimise") found.minimized = true;
var state = found ? {
    minimised: found.minimized,
    active: workspace.activeClient === found,
    maximisable: found.maximizable,
    width: found.bufferGeometry.width,
    height: found.bufferGeometry.height
} : null;
callDBus("%(name)s", "/", "%(name)s", "report", JSON.stringify(state));
"""


class Receiver(dbus.service.Object):
    def __init__(self, bus, loop):
        super().__init__(bus, "/")
        self.loop = loop
        self.state = None

    @dbus.service.method(NAME, in_signature="s")
    def report(self, text):
        self.state = json.loads(text)
        self.loop.quit()


def main():
    action, caption = sys.argv[1], sys.argv[2]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)  # noqa: F841 (held while the script runs)
    loop = GLib.MainLoop()
    receiver = Receiver(bus, loop)
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as f:
        f.write(SCRIPT % {"caption": json.dumps(caption), "action": json.dumps(action), "name": NAME})
        path = f.name
    plugin = "tagweiser-probe-%d" % os.getpid()
    scripting = dbus.Interface(bus.get_object("org.kde.KWin", "/Scripting"), "org.kde.kwin.Scripting")
    try:
        scripting.loadScript(path, plugin, signature="ss")
        scripting.start()
        GLib.timeout_add_seconds(5, loop.quit)
        loop.run()
    finally:
        scripting.unloadScript(plugin)
        os.unlink(path)
    state = receiver.state
    if not state:
        print("none")
        return 1
    print("shown", "minimised" if state["minimised"] else "normal",
          "active" if state["active"] else "inactive", "%dx%d" % (state["width"], state["height"]),
          "maximisable" if state["maximisable"] else "fixed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
