// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/area.hpp"

#include <array>

namespace tagweiser {
namespace {

struct StateData {
    std::string_view code, name;
};

constexpr std::array<StateData, kStateCount> kStates = {{
    {"BW", "Baden-Württemberg"},
    {"BY", "Bayern"},
    {"BE", "Berlin"},
    {"BB", "Brandenburg"},
    {"HB", "Bremen"},
    {"HH", "Hamburg"},
    {"HE", "Hessen"},
    {"MV", "Mecklenburg-Vorpommern"},
    {"NI", "Niedersachsen"},
    {"NW", "Nordrhein-Westfalen"},
    {"RP", "Rheinland-Pfalz"},
    {"SL", "Saarland"},
    {"SN", "Sachsen"},
    {"ST", "Sachsen-Anhalt"},
    {"SH", "Schleswig-Holstein"},
    {"TH", "Thüringen"},
    {"AT-1", "Burgenland"},
    {"AT-2", "Kärnten"},
    {"AT-3", "Niederösterreich"},
    {"AT-4", "Oberösterreich"},
    {"AT-5", "Salzburg"},
    {"AT-6", "Steiermark"},
    {"AT-7", "Tirol"},
    {"AT-8", "Vorarlberg"},
    {"AT-9", "Wien"},
    {"CH-AG", "Aargau"},
    {"CH-AI", "Appenzell Innerrhoden"},
    {"CH-AR", "Appenzell Ausserrhoden"},
    {"CH-BE", "Bern"},
    {"CH-BL", "Basel-Landschaft"},
    {"CH-BS", "Basel-Stadt"},
    {"CH-FR", "Freiburg"},
    {"CH-GE", "Genf"},
    {"CH-GL", "Glarus"},
    {"CH-GR", "Graubünden"},
    {"CH-JU", "Jura"},
    {"CH-LU", "Luzern"},
    {"CH-NE", "Neuenburg"},
    {"CH-NW", "Nidwalden"},
    {"CH-OW", "Obwalden"},
    {"CH-SG", "St. Gallen"},
    {"CH-SH", "Schaffhausen"},
    {"CH-SO", "Solothurn"},
    {"CH-SZ", "Schwyz"},
    {"CH-TG", "Thurgau"},
    {"CH-TI", "Tessin"},
    {"CH-UR", "Uri"},
    {"CH-VD", "Waadt"},
    {"CH-VS", "Wallis"},
    {"CH-ZG", "Zug"},
    {"CH-ZH", "Zürich"},
}};

constexpr std::size_t kFirstAustrian = static_cast<std::size_t>(State::AT1);
constexpr std::size_t kFirstSwiss = static_cast<std::size_t>(State::CH_AG);

constexpr std::array<State, kStateCount> everyState() {
    std::array<State, kStateCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<State>(i);
    return all;
}
constexpr std::array<State, kStateCount> kEveryState = everyState();

constexpr std::size_t index(State s) {
    return static_cast<std::size_t>(s);
}

}  // namespace

const std::array<State, 16> kAllStates = {
    State::BW, State::BY, State::BE, State::BB, State::HB, State::HH, State::HE, State::MV,
    State::NI, State::NW, State::RP, State::SL, State::SN, State::ST, State::SH, State::TH};

std::span<const State> statesOf(Country c) noexcept {
    const std::span<const State> all(kEveryState);
    switch (c) {
        case Country::DE:
            return all.subspan(0, kFirstAustrian);
        case Country::AT:
            return all.subspan(kFirstAustrian, kFirstSwiss - kFirstAustrian);
        case Country::CH:
            break;
    }
    return all.subspan(kFirstSwiss);
}

std::string_view code(State s) noexcept {
    return kStates[index(s)].code;
}

std::string_view name(State s) noexcept {
    return kStates[index(s)].name;
}

std::string_view code(Country c) noexcept {
    switch (c) {
        case Country::DE:
            return "DE";
        case Country::AT:
            return "AT";
        case Country::CH:
            break;
    }
    return "CH";
}

std::string_view name(Country c) noexcept {
    switch (c) {
        case Country::DE:
            return "Deutschland";
        case Country::AT:
            return "Österreich";
        case Country::CH:
            break;
    }
    return "Schweiz";
}

std::string_view Area::code() const noexcept {
    return country_ ? tagweiser::code(whole_) : tagweiser::code(state_);
}

std::string_view Area::name() const noexcept {
    return country_ ? tagweiser::name(whole_) : tagweiser::name(state_);
}

std::optional<Area> areaFromCode(std::string_view text) noexcept {
    for (const Country c : {Country::DE, Country::AT, Country::CH})
        if (text == code(c)) return Area::whole(c);
    // Germany's states also with the country in front, as ISO 3166-2 writes them.
    if (text.size() == 5 && text.starts_with("DE-")) text.remove_prefix(3);
    for (std::size_t i = 0; i < kStates.size(); ++i)
        if (kStates[i].code == text) return Area::of(static_cast<State>(i));
    return std::nullopt;
}

std::string_view areaCodesText() noexcept {
    return "DE, BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH; AT, AT-1, AT-2, "
           "AT-3, AT-4, AT-5, AT-6, AT-7, AT-8, AT-9; "
           "CH, CH-AG, CH-AI, CH-AR, CH-BE, CH-BL, CH-BS, CH-FR, CH-GE, CH-GL, CH-GR, CH-JU, "
           "CH-LU, CH-NE, CH-NW, CH-OW, CH-SG, CH-SH, CH-SO, CH-SZ, CH-TG, CH-TI, CH-UR, CH-VD, "
           "CH-VS, CH-ZG, CH-ZH";
}

}  // namespace tagweiser
