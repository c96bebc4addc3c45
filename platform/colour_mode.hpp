// SPDX-License-Identifier: GPL-3.0-or-later
// The system's light or dark mode, where the system has one that Qt's style does not
// follow: Windows' «apps use the dark theme», which Qt 6.4's Windows style ignores.  On
// Linux the desktop's palette is the look, and Qt follows it already.
#pragma once

#include <functional>
#include <optional>

class QObject;
class QWindow;

namespace tagweiser::platform {

// Whether the system asks programs for a dark look; nullopt where the palette Qt gives
// is the system's look.
std::optional<bool> systemPrefersDark();

// Calls changed with the new setting whenever it changes while the program runs, while
// owner lives (Windows: the WM_SETTINGCHANGE «ImmersiveColorSet» broadcast).  Nothing
// elsewhere.
void watchColourMode(QObject* owner, std::function<void(bool dark)> changed);

// A dark or light title bar for a top-level window, where the system draws it and
// offers both (Windows 10 from 1809 on); nothing elsewhere.
void setDarkTitleBar(QWindow* window, bool dark);

}  // namespace tagweiser::platform
