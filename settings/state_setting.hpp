// The per-user Bundesland setting: the state whose public holidays the window marks,
// as its two-letter code (BY, NW …).  Missing or empty: no state.
#pragma once

#include <QString>
#include <optional>

#include "calendar/state_holidays.hpp"

namespace tagweiser {

inline constexpr const char* kStateKey = "Bundesland";

struct StateSetting {
    std::optional<State> state;
    QString error;  // a message for the error box, empty when all went well
};

// Reads the setting; an unknown value is «Ungültiger Wert für 'Bundesland'» and counts
// as no state.  Nothing is written.  A file that cannot be read at all is reported by
// the date format's setting, which is read first.
StateSetting loadState();

}  // namespace tagweiser
