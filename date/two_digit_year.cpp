#include "date/two_digit_year.hpp"

#include "date/clock.hpp"

namespace tagweiser {

int centuryYear(int year) {
    if (year >= 100 || year < 0) return year;
    return year + decodeDate(today()).year / 100 * 100;
}

}  // namespace tagweiser
