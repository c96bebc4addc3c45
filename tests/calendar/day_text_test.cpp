// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/plan_text.hpp"
#include "date/iso8601.hpp"
#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

struct PhraseCase {
    const char* area;  // "" for Germany without a chosen area
    const char* date;
    const char* note;   // the tooltip's
    const char* entry;  // the lists' («» for no holiday)
};

std::ostream& operator<<(std::ostream& os, const PhraseCase& c) {
    return os << (*c.area != '\0' ? c.area : "no area") << " " << c.date;
}

class DayWords : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(DayWords, ReadAsGerman) {
    const PhraseCase& c = GetParam();
    const DateSerial d = *parseIsoDate(c.date);
    const auto area = *c.area != '\0' ? areaFromCode(c.area) : std::nullopt;
    const CalendarYear year(decodeDate(d).year, Scope::forPlanning(area));
    EXPECT_EQ(dayNote(year, year.dayIndex(d)), c.note);
    EXPECT_EQ(holidayEntry(year, year.dayIndex(d)), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, DayWords,
    ::testing::Values(
        // A state's holiday where it is kept, with the right preposition.
        PhraseCase{"BY", "2027-05-06", "Himmelfahrt (Feiertag in Bayern)", "Christi Himmelfahrt"},
        PhraseCase{"SL", "2027-08-15", "Mariä Himmelf. (Feiertag im Saarland)",
                   "Mariä Himmelfahrt"},
        PhraseCase{"AT-6", "2027-12-25", "Christtag (Feiertag in der Steiermark)", "Christtag"},
        PhraseCase{"CH-TI", "2027-06-29", "Peter und Paul (Feiertag im Kanton Tessin)",
                   "Peter und Paul"},
        // A partial day says where or for whom in the rule's own words.
        PhraseCase{"BY", "2027-08-15",
                   "Mariä Himmelf. (Feiertag nur in Gemeinden mit überwiegend katholischer "
                   "Bevölkerung)",
                   "Mariä Himmelfahrt (teilweise: nur in Gemeinden mit überwiegend katholischer "
                   "Bevölkerung)"},
        PhraseCase{"CH-SO", "2027-05-27", "Fronleichnam (Feiertag nicht im Bezirk Bucheggberg)",
                   "Fronleichnam (teilweise: nicht im Bezirk Bucheggberg)"},
        // Nationwide: the states by their names; where most keep it, those that do not.
        PhraseCase{"", "2027-01-06",
                   "Hl. 3 Könige (Feiertag in Baden-Württemberg, Bayern und Sachsen-Anhalt)",
                   "Heilige Drei Könige (teilweise: in Baden-Württemberg, Bayern und "
                   "Sachsen-Anhalt)"},
        PhraseCase{"", "2027-11-01",
                   "Allerheiligen (Feiertag in Baden-Württemberg, Bayern, Nordrhein-Westfalen, "
                   "Rheinland-Pfalz und im Saarland)",
                   "Allerheiligen (teilweise: in Baden-Württemberg, Bayern, Nordrhein-Westfalen, "
                   "Rheinland-Pfalz und im Saarland)"},
        PhraseCase{"", "2027-10-31",
                   "Reformationstag (Feiertag in allen Bundesländern außer Baden-Württemberg, "
                   "Bayern, Berlin, Hessen, Nordrhein-Westfalen, Rheinland-Pfalz und dem "
                   "Saarland)",
                   "Reformationstag (teilweise: in allen Bundesländern außer Baden-Württemberg, "
                   "Bayern, Berlin, Hessen, Nordrhein-Westfalen, Rheinland-Pfalz und dem "
                   "Saarland)"},
        PhraseCase{"CH", "2027-06-29",
                   "Peter und Paul (Feiertag in den Kantonen Graubünden und Tessin)",
                   "Peter und Paul (teilweise: in den Kantonen Graubünden und Tessin)"},
        PhraseCase{"CH", "2027-03-26",
                   "Karfreitag (Feiertag in allen Kantonen außer Tessin und Wallis)",
                   "Karfreitag (teilweise: in allen Kantonen außer Tessin und Wallis)"},
        // Some Länder for the same people: which, and for whom; every Land for the same
        // people: only for whom.
        PhraseCase{"AT", "2027-11-15",
                   "Leopolditag (Feiertag in Niederösterreich und Wien, nur für Schulen und "
                   "Landesbedienstete)",
                   "Leopolditag (teilweise: in Niederösterreich und Wien, nur für Schulen und "
                   "Landesbedienstete)"},
        PhraseCase{"AT", "2018-03-30",
                   "Karfreitag (Feiertag nur für Angehörige der evangelischen Kirchen A.B. und "
                   "H.B., der Altkatholischen und der Evangelisch-methodistischen Kirche)",
                   "Karfreitag (teilweise: nur für Angehörige der evangelischen Kirchen A.B. und "
                   "H.B., der Altkatholischen und der Evangelisch-methodistischen Kirche)"},
        PhraseCase{"AT", "2027-10-26", "Nationalfeiertag (Feiertag)", "Nationalfeiertag"},
        // Named days without a holiday, and two feasts on a day.
        PhraseCase{"CH-ZH", "2027-09-19", "Eidg. Bettag", ""},
        PhraseCase{"BY", "2027-12-24", "Heiligabend", ""},
        PhraseCase{"", "2008-05-01", "1.Mai, Himmelfahrt (Feiertag)",
                   "1. Mai, Christi Himmelfahrt"},
        // Before the rules: the table's regional feasts say so.
        PhraseCase{"BY", "1985-06-06", "Fronleichnam (regional)", ""}));

// The words of a text: runs of letters, digits, «-» and «.», split at blanks, commas
// and brackets.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ' ' || c == ',' || c == '(' || c == ')') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Whether text holds phrase as whole words.
bool holdsPhrase(const std::string& text, const std::string& phrase) {
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0 || c == '-';
    };
    for (std::size_t at = text.find(phrase); at != std::string::npos;
         at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end])))
            return true;
    }
    return false;
}

// What is wrong with a text for people: a code of an area, a doubled word, a
// preposition in front of «nur», «nicht» or another, a bare «in» before an area that
// takes an article; empty when nothing.
std::string faultOf(const std::string& text, const std::vector<std::string>& codes,
                    const std::vector<std::string>& withArticle) {
    const std::vector<std::string> words = wordsOf(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (word.ends_with('.')) word.pop_back();
        for (const std::string& c : codes)
            if (word == c) return "the code " + c;
        if (i == 0) continue;
        const std::string& before = words[i - 1];
        if (before == words[i]) return "the doubled word " + before;
        if ((before == "in" || before == "im") &&
            (word == "nur" || word == "nicht" || word == "in" || word == "im"))
            return before + " " + word;
    }
    for (const std::string& name : withArticle)
        if (holdsPhrase(text, "in " + name)) return "in " + name;
    return {};
}

// Where a person reads a day, it reads as German in every area and year: the areas by
// their names, never a code, no preposition in front of «nur», no doubled word, and the
// areas that take an article never with a bare «in».
TEST(DayWords, EveryAreaAndYearReadsAsGerman) {
    std::vector<std::string> codes, withArticle = {"Saarland", "Steiermark", "Burgenland"};
    std::vector<Scope> scopes;
    for (const Country c : kCountries) {
        codes.emplace_back(code(c));
        scopes.push_back(Scope::nationwide(c));
        for (const State s : statesOf(c)) {
            codes.emplace_back(code(s));
            scopes.push_back(Scope::of(s));
            if (c == test::country("CH")) withArticle.emplace_back(name(s));
        }
    }
    ASSERT_EQ(faultOf("Feiertag in Saarland", codes, withArticle), "in Saarland");
    ASSERT_EQ(faultOf("Feiertag in BW, BY", codes, withArticle), "the code BW");
    ASSERT_EQ(faultOf("Feiertag in nur Teilen", codes, withArticle), "in nur");
    int phrases = 0;
    for (const Scope scope : scopes) {
        for (int y = 1995; y <= 2060; ++y) {
            const CalendarYear year(y, scope);
            for (int doy = 1; doy <= year.dayCount(); ++doy) {
                std::vector<std::string> texts = {dayNote(year, doy),
                                                  dayNote(year, doy, CalendarYear::Naming::Full),
                                                  holidayEntry(year, doy)};
                for (const Feast& f : year.feasts(doy)) {
                    texts.push_back(calendarDescription(year, f));
                    ASSERT_EQ(texts.back().empty(), f.holiday != Holiday::Partly);
                }
                for (const std::string& text : texts) {
                    if (text.empty()) continue;
                    ++phrases;
                    ASSERT_EQ(faultOf(text, codes, withArticle), "")
                        << scope.area().code() << " " << isoDate(year.dateAt(doy)) << ": «" << text
                        << "»";
                }
            }
        }
    }
    EXPECT_GT(phrases, 100000);
}

// The field of the command line keeps its codes, which programs read.
TEST(DayWords, TheCommandLinesFieldKeepsTheCodes) {
    const CalendarYear germany(2027, Scope::nationwide());
    EXPECT_EQ(statusField(germany, germany.dayIndex(*parseIsoDate("2027-01-06"))),
              "teilweise Feiertag (BW, BY, ST)");
    EXPECT_EQ(statusField(germany, germany.dayIndex(*parseIsoDate("2027-10-03"))), "Feiertag");
    EXPECT_EQ(statusField(germany, germany.dayIndex(*parseIsoDate("2027-12-24"))), "kein Feiertag");
    const CalendarYear early(1985, Scope::nationwide());
    EXPECT_EQ(statusField(early, early.dayIndex(*parseIsoDate("1985-10-03"))), "unbekannt");
    const CalendarYear vienna(2027, Scope::of(test::state("AT-9")));
    EXPECT_EQ(statusField(vienna, vienna.dayIndex(*parseIsoDate("2027-11-15"))),
              "teilweise Feiertag (nur für Schulen und Landesbedienstete)");
}

// The lists of a plan: the holidays first, then each layer under its heading.
TEST(DayWords, ThePlansListsComeHolidaysFirst) {
    const YearPlan plan(2027, areaFromCode("BY"), Layer::Bridges);
    const DateSerial may1 = *parseIsoDate("2027-05-01");
    const auto lists = planLists(plan, may1, may1 + 30);
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(lists[0].heading, "Feiertage");
    EXPECT_EQ(lists[0].lines.front(), "Sa 01.05. 1. Mai");
    EXPECT_EQ(lists[1].heading, "Brückentage");
    EXPECT_EQ(lists[1].lines.front(), "Mo 03.05.–Mi 05.05. · 3 Urlaubstage → 6 freie Tage");
    // Before the holidays are known: nothing to list.
    const DateSerial may1985 = encodeDate(1985, 5, 1);
    EXPECT_TRUE(
        planLists(YearPlan(1985, std::nullopt, Layer::Bridges), may1985, may1985 + 30).empty());
}

}  // namespace
}  // namespace tagweiser
