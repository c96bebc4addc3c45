// SPDX-License-Identifier: GPL-3.0-or-later
// Tells every window that the colour setting changed, as Windows does when the user
// switches between the light and the dark mode.
#include <windows.h>

int main() {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                          reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 5000,
                          &result);
    return 0;
}
