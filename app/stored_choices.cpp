// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stored_choices.hpp"

#include "settings/setting_keys.hpp"
#include "settings/setting_lookup.hpp"

namespace tagweiser {

cli::Choices storedChoices() {
    cli::Choices c;
    if (const auto state = storedSettingText(kStateKey)) c.state = areaFromCode(*state);
    if (const auto show = storedSettingText(kSchoolHolidaysKey))
        c.schoolHolidays = yesOrNo(*show).value_or(true);
    if (const auto type = storedSettingText(kSchoolTypeKey))
        c.schoolType = schoolTypeOf(*type).value_or(SchoolType::General);
    return c;
}

}  // namespace tagweiser
