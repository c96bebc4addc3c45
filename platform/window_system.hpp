// SPDX-License-Identifier: GPL-3.0-or-later
// What the window system tells a program about its windows.
#pragma once

#include <cstdint>
#include <string>

class QKeyEvent;

namespace tagweiser::platform {

// Whether the window system is a Wayland compositor (Qt's wayland platforms).
bool onWayland();

// Whether minimising a window is reported to the program (X11, Windows).  Wayland
// does not tell a client that its window was minimised, so a window there cannot hide
// into the tray when minimised; the tray icon is shown all the time instead.
bool minimisingIsReported();

// Whether a key press is keypad 5, with Num Lock on (5) or off (Begin/Clear).  X11 and
// Windows mark keypad keys with Qt::KeypadModifier; Qt's Wayland backend does not, so
// there the key's keysym tells.
bool isKeypadFive(const QKeyEvent* e);
// The system's own code of keypad 5 (a keysym on X11 and Wayland, a virtual-key code on
// Windows), as Qt passes it on.
bool isKeypadFiveKeyCode(std::uint32_t nativeKey);

// Lets the next activation of a window use a later start's activation token (Wayland's
// xdg-activation, through XDG_ACTIVATION_TOKEN, which Qt reads as it activates a
// window); false when there is none or the system has no such thing.
bool useActivationToken(const std::string& token);

// False when nothing names a display: no DISPLAY, no WAYLAND_DISPLAY and no
// QT_QPA_PLATFORM.  Always true on Windows.
bool displayNamed();

// Whether the system's print dialog can print into a PDF file named beforehand: Qt's
// own dialog can; Windows' dialog serves only the printers it knows.
bool printDialogTakesFiles();

// For work without a window (a PDF): Qt's offscreen platform, which needs no display.
// Nothing on Windows, which always has one.  Call before the application is made.
void useNoDisplay();

}  // namespace tagweiser::platform
