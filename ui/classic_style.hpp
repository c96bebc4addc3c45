// SPDX-License-Identifier: GPL-3.0-or-later
// The window's classic fonts: those of the layout, or the closest the system has.
#pragma once

#include <QFont>
#include <array>

namespace tagweiser {

// The layout's family and those closest to it, best first.  Windows 10 and 11 have
// «MS Sans Serif» only as a bitmap font (a few sizes, coarse when scaled), so there the
// first scalable one counts: «Microsoft Sans Serif», its TrueType twin, or «Tahoma».
// Liberation Sans and Arial come closest to the widths the layout was made for.
inline constexpr std::array<const char*, 6> kClassicFamilies = {
    "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"};

// The first of kClassicFamilies the system has ("" for none), found by the caller before
// the first classicFont: it then does not fill Qt's font database to look for it.
void setInstalledClassicFamily(const QString& family);

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// The first of kClassicFamilies the system has as a scalable font, at a pixel height.
QFont classicFont(int pixelHeight, Weight weight = Weight::Regular, Slant slant = Slant::Upright);

}  // namespace tagweiser
