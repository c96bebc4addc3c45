// SPDX-License-Identifier: GPL-3.0-or-later
// The places whose public holidays the program knows, as the catalogues list them: a
// Country, one of its States (Germany's states, Austria's Länder, Switzerland's cantons)
// with its code and German name, and an Area, which is a state or a whole country.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/catalogue.hpp"

namespace tagweiser {

class Country {
  public:
    constexpr Country() noexcept = default;
    constexpr explicit Country(std::uint8_t index) noexcept : index_(index) {}
    template <class Context>
    static constexpr Country at(Context, std::uint8_t index) noexcept {
        return Country(index);
    }
    constexpr std::size_t index() const noexcept { return index_; }
    const Catalogue& catalogue() const noexcept { return *catalogues()[index_]; }
    friend constexpr bool operator==(Country, Country) noexcept = default;

  private:
    std::uint8_t index_ = 0;
};

// The first catalogue's: where the program plans without a chosen area.
inline constexpr Country kGermany{0};

// Counts through indices, making a value of each: the ranges of countries and states.
template <class Value, class Context>
struct IndexIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Value;
    Context context;
    std::uint8_t i;
    Value operator*() const noexcept { return Value::at(context, i); }
    IndexIterator& operator++() noexcept {
        ++i;
        return *this;
    }
    IndexIterator operator++(int) noexcept { return {context, i++}; }
    friend bool operator==(IndexIterator, IndexIterator) noexcept = default;
};

// Every country, in the catalogues' order.
class Countries {
  public:
    struct None {
        friend bool operator==(None, None) noexcept = default;
    };
    using Iterator = IndexIterator<Country, None>;
    Iterator begin() const noexcept { return {{}, 0}; }
    Iterator end() const noexcept { return {{}, static_cast<std::uint8_t>(catalogues().size())}; }
};
inline constexpr Countries kCountries{};

class State {
  public:
    constexpr State(Country c, std::uint8_t index) noexcept : country_(c), index_(index) {}
    static constexpr State at(Country c, std::uint8_t index) noexcept { return {c, index}; }
    constexpr Country country() const noexcept { return country_; }
    // The state's place among its country's areas (its bit in an AreaSet).
    constexpr unsigned index() const noexcept { return index_; }
    constexpr AreaSet bit() const noexcept { return AreaSet{1} << index_; }
    const AreaInfo& info() const noexcept { return country_.catalogue().areas[index_]; }
    friend constexpr bool operator==(State, State) noexcept = default;

  private:
    Country country_;
    std::uint8_t index_;
};

constexpr Country countryOf(State s) noexcept {
    return s.country();
}

// The states of a country, in its catalogue's order.
class StatesOf {
  public:
    explicit StatesOf(Country c) noexcept : country_(c) {}
    using Iterator = IndexIterator<State, Country>;
    Iterator begin() const noexcept { return {country_, 0}; }
    Iterator end() const noexcept { return {country_, static_cast<std::uint8_t>(size())}; }
    std::size_t size() const noexcept { return country_.catalogue().areas.size(); }

  private:
    Country country_;
};
inline StatesOf statesOf(Country c) noexcept {
    return StatesOf(c);
}
// Every state of the country.
inline AreaSet everyState(Country c) noexcept {
    return static_cast<AreaSet>((std::uint64_t{1} << statesOf(c).size()) - 1);
}

// «BY», «AT-9», «CH-ZH».
inline std::string_view code(State s) noexcept {
    return s.info().code;
}
// «Bayern», «Wien», «Zürich».
inline std::string_view name(State s) noexcept {
    return s.info().name;
}
// «DE», «AT», «CH».
inline std::string_view code(Country c) noexcept {
    return c.catalogue().code;
}
// «Deutschland», «Österreich», «Schweiz».
inline std::string_view name(Country c) noexcept {
    return c.catalogue().name;
}

// The kind's name as the country writes it («Christtag» in Austria), short as the feast
// line has it or written out as paper says it.
std::string_view name(DayKind k, Country c) noexcept;
std::string_view fullName(DayKind k, Country c) noexcept;

// A state, or a whole country (the days every one of its states keeps).
class Area {
  public:
    // A state is an area of its own.
    constexpr Area(State s) noexcept : country_(false), state_(s) {}  // NOLINT
    static constexpr Area of(State s) noexcept { return {false, s}; }
    static constexpr Area whole(Country c) noexcept { return {true, State(c, 0)}; }

    constexpr bool isCountry() const noexcept { return country_; }
    constexpr std::optional<State> state() const noexcept {
        return country_ ? std::nullopt : std::optional<State>(state_);
    }
    constexpr Country country() const noexcept { return state_.country(); }
    std::string_view code() const noexcept;
    std::string_view name() const noexcept;
    // «in Bayern», «im Saarland», «im Kanton Zürich», «in Österreich».
    std::string_view locative() const noexcept;
    friend constexpr bool operator==(Area a, Area b) noexcept {
        return a.country_ == b.country_ &&
               (a.country_ ? a.country() == b.country() : a.state_ == b.state_);
    }

  private:
    constexpr Area(bool country, State s) noexcept : country_(country), state_(s) {}
    bool country_;
    State state_;
};

// A code as the user writes it: «BY» (or «DE-BY»), «AT-9», «CH-ZH», or «AT», «CH»,
// «DE» for a whole country; upper case as written.  nullopt for anything else.
std::optional<Area> areaFromCode(std::string_view text) noexcept;

// The codes the messages list, grouped by country: «DE, BW, … TH; AT, AT-1 … AT-9; CH,
// CH-AG … CH-ZH».
std::string areaCodesText();

// The codes of a country's states in a set, «BW, BY, ST».
std::string stateCodes(Country country, AreaSet states);

}  // namespace tagweiser
