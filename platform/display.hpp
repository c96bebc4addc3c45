// Whether there is a display to open the window on, and a clean end when there is not.
#pragma once

namespace tagweiser::platform {

inline constexpr const char* kNoDisplayMessage =
    "tagweiser: keine Anzeige (DISPLAY/WAYLAND_DISPLAY)";

// False when nothing names a display: no DISPLAY, no WAYLAND_DISPLAY and no
// QT_QPA_PLATFORM.  Always true on Windows and macOS.
bool displayNamed();

// While alive, a fatal message from Qt (the platform plugin cannot connect) prints
// kNoDisplayMessage and ends the program with status 1 instead of aborting.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
    ~DisplayFailureGuard();
};

}  // namespace tagweiser::platform
