#include "date/locale_data.hpp"

namespace tagweiser {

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

LocaleData LocaleData::english() {
    return LocaleData{
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        "m/d/yyyy",
        "dddd, mmmm d, yyyy",
        "h:nn ampm",
        "h:nn:ss ampm",
        "/",
        ":",
        "AM",
        "PM",
        "AD",
    };
}

}  // namespace tagweiser
