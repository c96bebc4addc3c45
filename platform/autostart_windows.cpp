// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user Run key of Windows: its value Tagweiser holds the quoted program path,
// with --tray to start in the notification area.
#include <stdexcept>
#include <string>

#include "platform/autostart.hpp"
#include "platform/programs.hpp"
#include "platform/registry.hpp"

namespace tagweiser::platform {
namespace {

constexpr const char* kRunKey = R"(Software\Microsoft\Windows\CurrentVersion\Run)";
constexpr const char* kRunValue = "Tagweiser";

std::string runValueName() {
    return userKeyName(kRunKey) + "\\" + kRunValue;
}

}  // namespace

std::string setAutostart(bool on, bool tray) {
    if (!on) {
        if (!removeUserValue(kRunKey, kRunValue))
            throw std::runtime_error("konnte „" + runValueName() + "“ nicht löschen");
        return "Autostart aus: " + runValueName();
    }
    if (!writeUserText(kRunKey, kRunValue, runCommand(frontProgramPath(), tray)))
        throw std::runtime_error("konnte „" + runValueName() + "“ nicht schreiben");
    return "Autostart an: " + runValueName();
}

std::optional<bool> autostartInTray() {
    const RegistryText value = readUserText(kRunKey, kRunValue);
    switch (value.state) {
        case RegistryText::State::Missing:
            return std::nullopt;
        case RegistryText::State::Text:
            return value.text.find(" --tray") != std::string::npos;
        case RegistryText::State::NotText:
        case RegistryText::State::Unreadable:
        case RegistryText::State::KeyUnreadable:
            break;
    }
    throw std::runtime_error("konnte „" + runValueName() + "“ nicht lesen");
}

}  // namespace tagweiser::platform
