// How a day is marked wherever days are drawn: Sundays and feasts in red, regional
// feasts in a second colour, and with a state its public holidays on a cell of their
// own colour (other feasts are named but drawn as working days there), with the feast's
// name and, with a state, what kind of holiday it is as the tooltip.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "calendar/feast_calendar.hpp"
#include "calendar/state_holidays.hpp"
#include "ui/colour_scheme.hpp"

namespace tagweiser {

struct DayLook {
    QColor text;        // invalid: the normal text colour
    QColor background;  // invalid: the grid's base
    QString toolTip;    // empty: none
};

// The look of a day of the year calendar (info.holiday is Unknown without a state).
DayLook dayLookOf(const DayInfo& info, std::optional<State> state, const ColourScheme& colours);

}  // namespace tagweiser
