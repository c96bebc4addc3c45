// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look follows the system's light or dark mode where the system has one
// that Qt's style does not follow (platform::systemPrefersDark): while it asks for dark,
// the Fusion style with a dark palette, from which the window's colour scheme takes its
// dark colours; otherwise the system's own style.  It changes with the setting while
// the program runs, the settings dialog and the year overview included.
#pragma once

class QPalette;

namespace tagweiser {

// Call once, after the application is made and before the first window.
void followSystemColourMode();

// The dark palette used then: Windows' own dark colours.
QPalette systemDarkPalette();

}  // namespace tagweiser
