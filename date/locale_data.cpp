// SPDX-License-Identifier: GPL-3.0-or-later
#include "date/locale_data.hpp"

namespace tagweiser {

const LocaleData& LocaleData::germanOnce() {
    static const LocaleData locale = german();
    return locale;
}

LocaleData LocaleData::german() {
    return LocaleData{
        {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
        {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
        {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
        {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
         "Oktober", "November", "Dezember"},
        "dd.mm.yyyy",
        "dddd, d. mmmm yyyy",
        "hh:nn",
        "hh:nn:ss",
        ".",
        ":",
        "AM",
        "PM",
        "n. Chr.",
    };
}

}  // namespace tagweiser
