// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/area.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

TEST(Area, EveryCodeNamesOneStateOfItsCountry) {
    std::set<std::string> codes;
    std::size_t states = 0;
    const std::string listed = areaCodesText();
    for (const Country c : kCountries) {
        unsigned index = 0;
        for (const State s : statesOf(c)) {
            EXPECT_EQ(countryOf(s), c);
            EXPECT_EQ(s.index(), index++);
            EXPECT_EQ(areaFromCode(code(s)), Area(s)) << code(s);
            EXPECT_FALSE(name(s).empty());
            // Its locative names it: «in Bayern», «im Saarland», «im Kanton Zürich».
            EXPECT_TRUE(s.info().locative.ends_with(" " + std::string(name(s)))) << code(s);
            EXPECT_TRUE(codes.insert(std::string(code(s))).second) << code(s);
            // Listed in the message of an unknown code.
            EXPECT_NE(listed.find(code(s)), std::string::npos) << code(s);
            ++states;
        }
        EXPECT_EQ(areaFromCode(code(c)), Area::whole(c));
        EXPECT_TRUE(areaFromCode(code(c))->isCountry());
        EXPECT_LE(statesOf(c).size(), 32U);  // an AreaSet holds them
    }
    EXPECT_EQ(states, 51U);
    EXPECT_EQ(statesOf(test::country("DE")).size(), 16U);
    EXPECT_EQ(statesOf(test::country("AT")).size(), 9U);
    EXPECT_EQ(statesOf(test::country("CH")).size(), 26U);
    EXPECT_EQ(test::country("DE"), kGermany);
}

TEST(Area, TakesTheCodesAsWritten) {
    EXPECT_EQ(areaFromCode("DE-BY"), Area(test::state("BY")));
    EXPECT_EQ(areaFromCode("AT-9")->name(), "Wien");
    EXPECT_EQ(areaFromCode("CH-ZH")->name(), "Zürich");
    EXPECT_EQ(areaFromCode("CH-GE")->name(), "Genf");
    EXPECT_EQ(areaFromCode("AT")->name(), "Österreich");
    EXPECT_EQ(areaFromCode("AT-3")->country(), test::country("AT"));
    EXPECT_EQ(areaFromCode("SL")->locative(), "im Saarland");
    EXPECT_EQ(areaFromCode("AT-6")->locative(), "in der Steiermark");
    EXPECT_EQ(areaFromCode("CH")->locative(), "in der Schweiz");
    for (const char* bad : {"", "by", "XX", "BY ", "B", "BAY", "AT-0", "AT-10", "AT9", "ch-zh",
                            "CH-XX", "ZH", "W", "DE-", "DE-AT-9", "DE-CH", "AT-AT-9", "CH-CH-ZH"})
        EXPECT_FALSE(areaFromCode(bad)) << bad;
}

}  // namespace
}  // namespace tagweiser
