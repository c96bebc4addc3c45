// The per-user Run key of Windows: its value Tagweiser holds the quoted program path,
// with --tray to start in the notification area.
#include <stdexcept>
#include <string>

#include "cli/autostart.hpp"
#include "platform/registry.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::cli {
namespace {

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValue = "Tagweiser";

// The full name of the value for messages only; the registry calls take key and value name
// separately.
std::string runValueName() {
    return platform::userKeyName(kRunKey) + "\\" + kRunValue;
}

}  // namespace

// Returns the sentence to show the user. A failed write or removal throws instead, so a returned
// text means the registry call reported success.
std::string setAutostart(bool on, bool tray) {
    if (!on) {
        if (!platform::removeUserValue(kRunKey, kRunValue))
            throw std::runtime_error("konnte «" + runValueName() + "» nicht löschen");
        return "Autostart aus: " + runValueName();
    }
    if (!platform::writeUserText(kRunKey, kRunValue, runCommand(platform::programPath(), tray)))
        throw std::runtime_error("konnte «" + runValueName() + "» nicht schreiben");
    return "Autostart an: " + runValueName();
}

// Nullopt means that there is no value and so no autostart; a text answers whether it asks for the
// tray.
std::optional<bool> autostartInTray() {
    const platform::RegistryText value = platform::readUserText(kRunKey, kRunValue);
    switch (value.state) {
        case platform::RegistryText::State::Missing:
            return std::nullopt;
        case platform::RegistryText::State::Text:
            return value.text.find(" --tray") != std::string::npos;
        // A value that exists but cannot be read as text must not pass for "switched off", so
        // these states leave the switch and end in the exception.
        case platform::RegistryText::State::NotText:
        case platform::RegistryText::State::Unreadable:
        case platform::RegistryText::State::KeyUnreadable:
            break;
    }
    throw std::runtime_error("konnte «" + runValueName() + "» nicht lesen");
}

}  // namespace tagweiser::cli
