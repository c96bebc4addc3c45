// SPDX-License-Identifier: GPL-3.0-or-later
// Fills in what the man page and the bash completion say of the catalogues:
//
//     catalogue_text IN OUT
//
// copies IN to OUT with «@AREA_CODES@» replaced by every area code (for the completion)
// and a line «@AREAS@» by the man page's list of the countries with their states.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/calendar_year.hpp"

namespace {

using namespace tagweiser;

// roff: a hyphen that is one, and the letters beyond ASCII the catalogues use.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        const auto two = [&](std::string_view utf8, const char* escape) {
            if (!rest.starts_with(utf8)) return false;
            out += escape;
            i += utf8.size() - 1;
            return true;
        };
        if (two("ä", "\\(:a") || two("ö", "\\(:o") || two("ü", "\\(:u") || two("Ä", "\\(:A") ||
            two("Ö", "\\(:O") || two("Ü", "\\(:U") || two("ß", "\\(ss") || two("é", "\\('e"))
            continue;
        if (text[i] == '-') out += '\\';
        out += text[i];
    }
    return out;
}

std::string codes() {
    std::string text;
    for (const Country c : kCountries) {
        text += std::string(code(c));
        for (const State s : statesOf(c)) text += " " + std::string(code(s));
        text += " ";
    }
    text.pop_back();
    return text;
}

std::string manList() {
    std::string text = ".RS\n";
    for (const Country c : kCountries) {
        const YearMonthDay f = c.catalogue().firstDay;
        char first[16];
        std::snprintf(first, sizeof first, "%04d-%02d-%02d", f.year, f.month, f.day);
        text += ".TP\n.B " + std::string(code(c)) + "\n" + roff(name(c)) + ", holidays from " +
                roff(first) + ", bridge days from " + std::to_string(knownYears(c).firstWhole) +
                ":\n";
        std::string states;
        for (const State s : statesOf(c)) {
            if (!states.empty()) states += ", ";
            states += roff(code(s)) + " " + roff(name(s));
        }
        text += states + (c == kGermany ? " (also written DE\\-BY)\n" : "\n");
    }
    return text + ".RE\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("catalogue_text IN OUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    if (!in) return 1;
    for (std::size_t at; (at = text.find("@AREA_CODES@")) != std::string::npos;)
        text.replace(at, 12, codes());
    for (std::size_t at; (at = text.find("@AREAS@\n")) != std::string::npos;)
        text.replace(at, 8, manList());
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    return out.flush() ? 0 : 1;
}
