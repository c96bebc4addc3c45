// Easter Sunday by Gauss's formula (Gregorian calendar, years 1582..2199).
#pragma once

#include "date/date_util.hpp"

namespace tagweiser {

// Reads rec.year, widens it with centuryYear and writes it back (always, also when the
// year is then refused).  On success sets rec.month and rec.day to Easter Sunday and
// returns true; outside 1582..2199 returns false and leaves day and month alone.
bool easterDate(DateRec& rec);

}  // namespace tagweiser
