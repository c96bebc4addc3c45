// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/area.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tagweiser {
namespace {

TEST(Area, EveryCodeNamesOneStateOfItsCountry) {
    std::set<std::string> codes;
    std::size_t states = 0;
    for (const Country c : {Country::DE, Country::AT, Country::CH}) {
        unsigned index = 0;
        for (const State s : statesOf(c)) {
            EXPECT_EQ(countryOf(s), c);
            EXPECT_EQ(indexInCountry(s), index++);
            EXPECT_EQ(areaFromCode(code(s)), Area(s)) << code(s);
            EXPECT_FALSE(name(s).empty());
            EXPECT_TRUE(codes.insert(std::string(code(s))).second) << code(s);
            // Listed in the message of an unknown code.
            EXPECT_NE(std::string(areaCodesText()).find(code(s)), std::string::npos) << code(s);
            ++states;
        }
        EXPECT_EQ(areaFromCode(code(c)), Area::whole(c));
        EXPECT_TRUE(areaFromCode(code(c))->isCountry());
    }
    EXPECT_EQ(states, kStateCount);
    EXPECT_EQ(statesOf(Country::DE).size(), 16U);
    EXPECT_EQ(statesOf(Country::AT).size(), 9U);
    EXPECT_EQ(statesOf(Country::CH).size(), 26U);
}

TEST(Area, TakesTheCodesAsWritten) {
    EXPECT_EQ(areaFromCode("DE-BY"), Area(State::BY));
    EXPECT_EQ(areaFromCode("AT-9")->name(), "Wien");
    EXPECT_EQ(areaFromCode("CH-ZH")->name(), "Zürich");
    EXPECT_EQ(areaFromCode("CH-GE")->name(), "Genf");
    EXPECT_EQ(areaFromCode("AT")->name(), "Österreich");
    EXPECT_EQ(areaFromCode("AT-3")->country(), Country::AT);
    for (const char* bad : {"", "by", "XX", "BY ", "B", "BAY", "AT-0", "AT-10", "AT9", "ch-zh",
                            "CH-XX", "ZH", "W", "DE-", "DE-AT-9", "DE-CH"})
        EXPECT_FALSE(areaFromCode(bad)) << bad;
}

}  // namespace
}  // namespace tagweiser
