// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QWindow>
#include <cwchar>

#include "platform/colour_mode.hpp"

namespace tagweiser::platform {
namespace {

// Sees the setting's broadcast, which every top-level window receives; one call per
// change however many windows the program has.
class SettingChangeFilter : public QObject, public QAbstractNativeEventFilter {
  public:
    SettingChangeFilter(QObject* owner, std::function<void(bool)> changed)
        : QObject(owner), changed_(std::move(changed)), last_(systemPrefersDark().value_or(false)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SettingChangeFilter() override {
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_SETTINGCHANGE || msg->lParam == 0) return false;
        // The message's text travels in its integer parameter, as Windows defines it.
        const auto* area =
            reinterpret_cast<const wchar_t*>(msg->lParam);  // NOLINT(performance-no-int-to-ptr)
        if (std::wcscmp(area, L"ImmersiveColorSet") != 0) return false;
        const bool dark = systemPrefersDark().value_or(false);
        if (dark != last_) {
            last_ = dark;
            changed_(dark);
        }
        return false;
    }

  private:
    std::function<void(bool)> changed_;
    bool last_;
};

}  // namespace

std::optional<bool> systemPrefersDark() {
    DWORD value = 1, size = sizeof value;
    const LSTATUS status = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS && value == 0;
}

void watchColourMode(QObject* owner, std::function<void(bool)> changed) {
    new SettingChangeFilter(owner, std::move(changed));
}

void setDarkTitleBar(QWindow* window, bool dark) {
    // dwmapi is loaded only for this: the program links nothing of it otherwise.
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    static const SetAttribute set = [] {
        HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll");
        return dwm == nullptr ? nullptr
                              : reinterpret_cast<SetAttribute>(reinterpret_cast<void*>(
                                    ::GetProcAddress(dwm, "DwmSetWindowAttribute")));
    }();
    if (set == nullptr || window == nullptr) return;
    const BOOL on = dark ? TRUE : FALSE;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());  // NOLINT(performance-no-int-to-ptr)
    // DWMWA_USE_IMMERSIVE_DARK_MODE: 20 from Windows 10 20H1 on, 19 before.
    if (FAILED(set(hwnd, 20, &on, sizeof on))) set(hwnd, 19, &on, sizeof on);
}

}  // namespace tagweiser::platform
