// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the system's font configuration on a thread of its own while the program
// connects to the display: the longest single step before the window can be drawn.
// The same thread finds which of the window's font families is installed, so that the
// window need not fill Qt's font database to learn it before it is shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <thread>

namespace tagweiser::platform {

// The first of families that the system has (compared without regard to ASCII case, as
// Qt's font database lists them), "" for none; nothing where the system's fonts are
// not read through fontconfig (Windows).
std::optional<std::string> firstInstalledFamily(std::span<const char* const> families);

class EarlyFontSetup {
  public:
    explicit EarlyFontSetup(std::span<const char* const> families);
    EarlyFontSetup(const EarlyFontSetup&) = delete;
    EarlyFontSetup& operator=(const EarlyFontSetup&) = delete;
    // Waits for the thread; call before the first font is used.
    void wait();
    ~EarlyFontSetup() { wait(); }

    // After wait(): firstInstalledFamily of the families given.
    const std::optional<std::string>& firstInstalled() const { return firstInstalled_; }

  private:
    std::optional<std::string> firstInstalled_;
    std::thread thread_;
};

}  // namespace tagweiser::platform
