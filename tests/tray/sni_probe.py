#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Talks to the StatusNotifierItems on the session bus the way a panel does.

  sni_probe.py count            the number of registered items
  sni_probe.py tooltip          the only item's tooltip title
  sni_probe.py menu             the labels of its dbusmenu, one a line
  sni_probe.py click LABEL      sends the "clicked" event of that menu entry
  sni_probe.py activate         calls Activate (a left click on the icon)
  sni_probe.py icon SHEET       the sizes of its IconPixmap and the week each shows
"""
import os
import sys

import dbus

bus = dbus.SessionBus()
PROPS = "org.freedesktop.DBus.Properties"


def items():
    watcher = bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
    return [str(i) for i in watcher.Get("org.kde.StatusNotifierWatcher",
                                        "RegisteredStatusNotifierItems", dbus_interface=PROPS)]


def item():
    found = items()
    if len(found) != 1:
        sys.exit(f"{len(found)} items registered")
    service, path = found[0].split("/", 1)
    return service, bus.get_object(service, "/" + path)


def menu_entries():
    service, obj = item()
    menu = bus.get_object(service, obj.Get("org.kde.StatusNotifierItem", "Menu", dbus_interface=PROPS))
    _, layout = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
    entries = [(int(child[0]), str(child[1].get("label", ""))) for child in layout[2]]
    return menu, entries


command = sys.argv[1]
if command == "count":
    print(len(items()))
elif command == "tooltip":
    _, obj = item()
    print(str(obj.Get("org.kde.StatusNotifierItem", "ToolTip", dbus_interface=PROPS)[2]))
elif command == "menu":
    for _, label in menu_entries()[1]:
        print(label)
elif command == "click":
    menu, entries = menu_entries()
    ids = [i for i, label in entries if label == sys.argv[2]]
    if not ids:
        sys.exit(f"no entry {sys.argv[2]}")
    menu.Event(ids[0], "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
               dbus_interface="com.canonical.dbusmenu")
elif command == "activate":
    _, obj = item()
    obj.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
elif command == "icon":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from icon_week import read_png, week_of
    sheet = read_png(sys.argv[2])
    _, obj = item()
    shown = []
    for width, height, data in obj.Get("org.kde.StatusNotifierItem", "IconPixmap", dbus_interface=PROPS):
        data = bytes(data)  # ARGB32 in network byte order
        rows = [[(data[i + 1], data[i + 2], data[i + 3], data[i])
                 for i in range((y * width) * 4, (y + 1) * width * 4, 4)] for y in range(height)]
        week = week_of(sheet, int(width), rows) if width == height else None
        if week is not None:
            shown.append(f"{int(width)}:{week}")
    print(" ".join(shown))
else:
    sys.exit(__doc__)
