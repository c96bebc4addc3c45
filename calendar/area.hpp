// SPDX-License-Identifier: GPL-3.0-or-later
// The places whose public holidays the program knows: Germany's sixteen states,
// Austria's nine Länder and Switzerland's twenty-six cantons, each with its code
// (ISO 3166-2 for Austria and Switzerland, the usual two letters for Germany) and its
// German name; and an Area, which is one of them or a whole country.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tagweiser {

enum class Country : std::uint8_t { DE, AT, CH };

// In the order of their codes within each country; the German ones as the program has
// always listed them.
enum class State : std::uint8_t {
    BW,
    BY,
    BE,
    BB,
    HB,
    HH,
    HE,
    MV,
    NI,
    NW,
    RP,
    SL,
    SN,
    ST,
    SH,
    TH,
    AT1,
    AT2,
    AT3,
    AT4,
    AT5,
    AT6,
    AT7,
    AT8,
    AT9,
    CH_AG,
    CH_AI,
    CH_AR,
    CH_BE,
    CH_BL,
    CH_BS,
    CH_FR,
    CH_GE,
    CH_GL,
    CH_GR,
    CH_JU,
    CH_LU,
    CH_NE,
    CH_NW,
    CH_OW,
    CH_SG,
    CH_SH,
    CH_SO,
    CH_SZ,
    CH_TG,
    CH_TI,
    CH_UR,
    CH_VD,
    CH_VS,
    CH_ZG,
    CH_ZH,
};

inline constexpr std::size_t kStateCount = 51;

// Germany's sixteen states.
extern const std::array<State, 16> kAllStates;

constexpr Country countryOf(State s) noexcept {
    if (s >= State::CH_AG) return Country::CH;
    return s >= State::AT1 ? Country::AT : Country::DE;
}
// The states of a country, in order; at most 32.
std::span<const State> statesOf(Country c) noexcept;
// The state's place among its country's states (a bit of a set of them).
constexpr unsigned indexInCountry(State s) noexcept {
    const State first = s >= State::CH_AG ? State::CH_AG : s >= State::AT1 ? State::AT1 : State::BW;
    return static_cast<unsigned>(s) - static_cast<unsigned>(first);
}

// «BY», «AT-9», «CH-ZH».
std::string_view code(State s) noexcept;
// «Bayern», «Wien», «Zürich».
std::string_view name(State s) noexcept;
// «DE», «AT», «CH».
std::string_view code(Country c) noexcept;
// «Deutschland», «Österreich», «Schweiz».
std::string_view name(Country c) noexcept;

// A state, or a whole country (the days every one of its states keeps).
class Area {
  public:
    // A state is an area of its own.
    constexpr Area(State s) noexcept : country_(false), state_(s), whole_(Country::DE) {}
    static constexpr Area of(State s) noexcept { return {false, s, Country::DE}; }
    static constexpr Area whole(Country c) noexcept { return {true, State::BW, c}; }

    constexpr bool isCountry() const noexcept { return country_; }
    constexpr std::optional<State> state() const noexcept {
        return country_ ? std::nullopt : std::optional<State>(state_);
    }
    Country country() const noexcept { return country_ ? whole_ : countryOf(state_); }
    std::string_view code() const noexcept;
    std::string_view name() const noexcept;
    friend constexpr bool operator==(Area a, Area b) noexcept {
        return a.country_ == b.country_ &&
               (a.country_ ? a.whole_ == b.whole_ : a.state_ == b.state_);
    }

  private:
    constexpr Area(bool country, State s, Country c) noexcept
        : country_(country), state_(s), whole_(c) {}
    bool country_;
    State state_;
    Country whole_;
};

// A code as the user writes it: «BY» (or «DE-BY»), «AT-9», «CH-ZH», or «AT», «CH»,
// «DE» for a whole country; upper case as written.  nullopt for anything else.
std::optional<Area> areaFromCode(std::string_view text) noexcept;

// The codes the messages and --help list, grouped by country: «DE, BW, … TH; AT, AT-1 …
// AT-9; CH, CH-AG … CH-ZH».
std::string_view areaCodesText() noexcept;

}  // namespace tagweiser
