// SPDX-License-Identifier: GPL-3.0-or-later
// A clean end when the display cannot be opened.
#pragma once

#include <functional>

namespace tagweiser::platform {

inline constexpr const char* kNoDisplayMessage =
    "tagweiser: keine Anzeige (DISPLAY/WAYLAND_DISPLAY)";

// While alive, a fatal message from Qt (the platform plugin cannot connect) ends the
// program with status 1 and one German line instead of aborting: which display could
// not be reached, or kNoDisplayMessage when none is named.  Qt's notes meanwhile are
// held back, and told when the display was opened after all.  atEnd runs first on
// such an end (the instance's socket is taken away there).
class DisplayFailureGuard {
  public:
    explicit DisplayFailureGuard(std::function<void()> atEnd = {});
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
    ~DisplayFailureGuard();
};

}  // namespace tagweiser::platform
