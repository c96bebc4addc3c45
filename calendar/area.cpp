// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/area.hpp"

namespace tagweiser {
namespace {

const KindName* countryName(DayKind k, Country c) noexcept {
    for (const KindName& n : c.catalogue().names)
        if (n.kind == k) return &n;
    return nullptr;
}

}  // namespace

std::string_view name(DayKind k, Country c) noexcept {
    const KindName* n = countryName(k, c);
    return n != nullptr ? n->name : name(k);
}

std::string_view fullName(DayKind k, Country c) noexcept {
    if (const KindName* n = countryName(k, c)) return n->fullName.empty() ? n->name : n->fullName;
    return fullName(k);
}

std::string_view Area::code() const noexcept {
    return country_ ? tagweiser::code(country()) : tagweiser::code(state_);
}

std::string_view Area::name() const noexcept {
    return country_ ? tagweiser::name(country()) : tagweiser::name(state_);
}

std::string_view Area::locative() const noexcept {
    return country_ ? country().catalogue().locative : state_.info().locative;
}

std::optional<Area> areaFromCode(std::string_view text) noexcept {
    for (const Country c : kCountries) {
        if (text == code(c)) return Area::whole(c);
        // A state also with its country in front, as ISO 3166-2 writes Germany's.
        std::string_view own = text;
        if (own.size() > code(c).size() + 1 && own.starts_with(code(c)) &&
            own[code(c).size()] == '-' && !code(*statesOf(c).begin()).starts_with(code(c)))
            own.remove_prefix(code(c).size() + 1);
        for (const State s : statesOf(c))
            if (code(s) == own) return Area::of(s);
    }
    return std::nullopt;
}

std::string areaCodesText() {
    std::string text;
    for (const Country c : kCountries) {
        if (!text.empty()) text += "; ";
        text += code(c);
        for (const State s : statesOf(c)) text.append(", ").append(code(s));
    }
    return text;
}

std::string stateCodes(Country country, AreaSet states) {
    std::string codes;
    for (const State s : statesOf(country)) {
        if ((states & s.bit()) == 0) continue;
        if (!codes.empty()) codes += ", ";
        codes += code(s);
    }
    return codes;
}

}  // namespace tagweiser
