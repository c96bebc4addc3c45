// SPDX-License-Identifier: GPL-3.0-or-later
// The system's light or dark mode, which Qt 6.4 does not follow: Windows' «apps use the
// dark theme», and on Linux the freedesktop colour-scheme preference (the settings
// portal; without one GNOME's color-scheme or KDE's colour scheme).
#pragma once

#include <functional>
#include <optional>

class QObject;
class QWindow;

namespace tagweiser::platform {

// Whether the system asks programs for a dark look; nullopt where it has no such
// preference (the palette Qt gives is then the system's look).
std::optional<bool> systemPrefersDark();

// Calls changed with the new setting whenever it changes while the program runs, while
// owner lives (Windows: the WM_SETTINGCHANGE «ImmersiveColorSet» broadcast; Linux: the
// portal's SettingChanged, dconf's Notify or KDE's notifyChange signal).
void watchColourMode(QObject* owner, std::function<void(bool dark)> changed);

// A dark or light title bar for a top-level window, where the system draws it and
// offers both (Windows 10 from 1809 on); nothing elsewhere.
void setDarkTitleBar(QWindow* window, bool dark);

}  // namespace tagweiser::platform
