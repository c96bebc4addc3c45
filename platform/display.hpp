// A clean end when the display cannot be opened.
#pragma once

namespace tagweiser::platform {

inline constexpr const char* kNoDisplayMessage =
    "tagweiser: keine Anzeige (DISPLAY/WAYLAND_DISPLAY)";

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
