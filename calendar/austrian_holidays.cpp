// SPDX-License-Identifier: GPL-3.0-or-later
// The public holidays of Austria's nine Länder, from 1967: the thirteen days of the
// federal holiday law in every Land, Good Friday for some churches' members until 2018,
// and each Land's patron saint's day, a day off for schools and the Land's offices only.
#include "calendar/holiday_rules.hpp"

namespace tagweiser {
namespace {

constexpr std::string_view kProtestants =
    "nur für Angehörige der evangelischen Kirchen A.B. und H.B., der Altkatholischen und der "
    "Evangelisch-methodistischen Kirche";
constexpr std::string_view kSchools = "nur für Schulen und Landesbedienstete";

}  // namespace

void addAustrianHolidays(HolidayList& list, State s) {
    using enum State;
    using K = DayKind;
    for (const K k : {K::NewYear, K::Epiphany, K::EasterMonday, K::MayDay, K::Ascension,
                      K::WhitMonday, K::CorpusChristi, K::Assumption, K::NationalDayAT,
                      K::AllSaints, K::ImmaculateConception, K::ChristmasDay, K::BoxingDay})
        list.add(k);
    // The Court of Justice of the European Union found the privilege unequal (C-193/17);
    // the law of 2019 took Good Friday away from everyone.
    if (list.year() <= 2018) list.add(K::GoodFriday, Holiday::Partly, kProtestants);

    switch (s) {
        case AT1:
            list.add(K::Martin, Holiday::Partly, kSchools);
            break;
        case AT2:
            list.add(K::Joseph, Holiday::Partly, kSchools);
            list.add(K::CarinthiaPlebiscite, Holiday::Partly, kSchools);
            break;
        case AT3:
        case AT9:
            list.add(K::Leopold, Holiday::Partly, kSchools);
            break;
        case AT4:
            // Saint Florian has been Upper Austria's patron saint since 2004.
            if (list.year() >= 2004) list.add(K::Florian, Holiday::Partly, kSchools);
            break;
        case AT5:
            list.add(K::Rupert, Holiday::Partly, kSchools);
            break;
        case AT6:
        case AT7:
        case AT8:
            list.add(K::Joseph, Holiday::Partly, kSchools);
            break;
        default:
            break;
    }
}

}  // namespace tagweiser
