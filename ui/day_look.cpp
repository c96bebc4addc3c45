#include "ui/day_look.hpp"

#include "platform/qt_text.hpp"

namespace tagweiser {

DayLook dayLookOf(const DayInfo& info, std::optional<State> state, const ColourScheme& colours) {
    DayLook look;
    if (info.isSunday()) look.text = colours.feast;
    if (!info.isFeast()) return look;
    look.toolTip = toQString(info.name());
    if (state && info.holiday != Holiday::Unknown) {
        // With a state: its public holidays stand out, on a cell of their own colour;
        // other feasts are named but are working days there.
        switch (info.holiday) {
            case Holiday::Yes:
                look.background = colours.holiday;
                look.text = colours.holidayText;
                look.toolTip += QStringLiteral(" (Feiertag in %1)").arg(toQString(name(*state)));
                break;
            case Holiday::Partly:
                look.text = colours.regional;
                look.toolTip += QStringLiteral(" (Feiertag %1)").arg(toQString(info.where));
                break;
            default:
                if (!info.isSunday()) look.text = colours.regional;
                break;
        }
        return look;
    }
    if (info.isRegional()) {
        look.text = colours.regional;
        look.toolTip += QStringLiteral(" (regional)");
    } else {
        look.text = colours.feast;
    }
    return look;
}

}  // namespace tagweiser
