// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.hpp"

namespace tagweiser::platform {

bool displayNamed() {
    return true;  // the desktop of the session
}

bool isKeypadFiveKeyCode(std::uint32_t nativeKey) {
    constexpr std::uint32_t kVkNumpad5 = 0x65, kVkClear = 0x0c;  // VK_CLEAR: without Num Lock
    return nativeKey == kVkNumpad5 || nativeKey == kVkClear;
}

void useNoDisplay() {}

bool printDialogTakesFiles() {
    return false;
}

bool useActivationToken(const std::string&) {
    return false;  // the second start allowed the foreground (AllowSetForegroundWindow)
}

}  // namespace tagweiser::platform
