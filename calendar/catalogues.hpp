// SPDX-License-Identifier: GPL-3.0-or-later
// What the catalogue files share: the sets of areas their rows are written with, and the
// catalogues themselves, which catalogues.cpp lists.
#pragma once

#include <cstddef>

#include "calendar/catalogue.hpp"
#include "calendar/easter.hpp"

namespace tagweiser {

// The holidays counted from Easter are known up to the Easter table's last year.
inline constexpr int kLastCatalogueYear = kLastEasterYear;

// The set of the areas with these indices.
template <class... Index>
constexpr AreaSet areas(Index... index) noexcept {
    return ((AreaSet{1} << index) | ...);
}
// Every one of count areas.
constexpr AreaSet allOf(std::size_t count) noexcept {
    return static_cast<AreaSet>((std::uint64_t{1} << count) - 1);
}

extern const Catalogue kGermanCatalogue;
extern const Catalogue kAustrianCatalogue;
extern const Catalogue kSwissCatalogue;

}  // namespace tagweiser
