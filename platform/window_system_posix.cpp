// SPDX-License-Identifier: GPL-3.0-or-later
// X11 and Wayland.
#include <cstdlib>

#include "platform/window_system.hpp"

namespace tagweiser::platform {
namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

}  // namespace

bool displayNamed() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

bool useActivationToken(const std::string& token) {
    if (token.empty() || !onWayland()) return false;
    ::setenv("XDG_ACTIVATION_TOKEN", token.c_str(), 1);
    return true;
}

void useNoDisplay() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool printDialogTakesFiles() {
    return true;  // Qt's own dialog, with «Print to File (PDF)»
}

bool isKeypadFiveKeyCode(std::uint32_t nativeKey) {
    constexpr std::uint32_t kKeysymKp5 = 0xffb5, kKeysymKpBegin = 0xff9d;  // xkbcommon's keysyms
    return nativeKey == kKeysymKp5 || nativeKey == kKeysymKpBegin;
}

}  // namespace tagweiser::platform
