// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_look.hpp"

#include "platform/qt_text.hpp"

namespace tagweiser {
namespace {

// What a feast of the day is, said after its name.
QString noteOf(const CalendarYear& year, const Feast& f) {
    const auto state = year.scope().state();
    switch (f.holiday) {
        case Holiday::Yes:
            return state ? QStringLiteral("Feiertag in %1").arg(toQString(name(*state)))
                         : QStringLiteral("Feiertag");
        case Holiday::Partly:
            return (state ? QStringLiteral("Feiertag %1") : QStringLiteral("Feiertag in %1"))
                .arg(toQString(year.where(f)));
        case Holiday::No:
            return {};
        case Holiday::Unknown:
            break;
    }
    return isRegional(f.kind) ? QStringLiteral("regional") : QString();
}

}  // namespace

DayLook lookOfRoles(DayRoles roles, const ColourScheme& c) {
    DayLook look;
    switch (textRole(roles)) {
        case TextRole::Holiday:
            look.text = c.holidayText;
            look.background = c.holiday;
            break;
        case TextRole::PartialHoliday:
            look.text = c.regional;
            look.partialBar = true;
            break;
        case TextRole::Sunday:
        case TextRole::Feast:
            look.text = c.feast;
            break;
        case TextRole::WorkingFeast:
            look.text = c.regional;
            break;
        case TextRole::Plain:
            break;
    }
    if (!look.background.isValid() &&
        (roles.has(DayRole::Bridge) || roles.has(DayRole::BridgeLight))) {
        look.background = roles.has(DayRole::Bridge) ? c.bridge : c.bridgeLight;
        look.text = readableOn(look.text.isValid() ? look.text : c.dayText, look.background);
    }
    return look;
}

DayLook yearLookOfRoles(DayRoles roles, const ColourScheme& c) {
    DayLook look = lookOfRoles(roles, c);
    if (!look.background.isValid() && (roles.has(DayRole::Saturday) || roles.has(DayRole::Sunday)))
        look.background = c.weekend;
    if (look.background.isValid())
        look.text = readableOn(look.text.isValid() ? look.text : c.dayText, look.background);
    return look;
}

DayLook dayLookOf(const CalendarYear& year, int dayOfYear, const ColourScheme& colours) {
    const int doy = dayOfYear;
    DayLook look = lookOfRoles(dayRoles(year, doy), colours);
    // The names, each group of feasts with the same note followed by it.
    QString tip, names, pending;
    const auto flush = [&] {
        if (names.isEmpty()) return;
        if (!tip.isEmpty()) tip += QStringLiteral(", ");
        tip += names;
        if (!pending.isEmpty()) tip += QStringLiteral(" (") + pending + QLatin1Char(')');
        names.clear();
    };
    for (const Feast& f : year.feasts(doy)) {
        const QString note = noteOf(year, f);
        if (!names.isEmpty() && note != pending) flush();
        if (!names.isEmpty()) names += QStringLiteral(", ");
        names += toQString(year.nameOf(f.kind));
        pending = note;
    }
    flush();
    look.toolTip = tip;
    return look;
}

}  // namespace tagweiser
