// SPDX-License-Identifier: GPL-3.0-or-later
// The program's drawn images: the tear-off calendar page and the month arrows.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tagweiser {

// A tear-off calendar page showing "31" under a red band, at the given edge length; with
// a week (1..53), that number in place of "31".
QPixmap calendarPagePixmap(int size, int week = 0);
// The program icon at the usual sizes.
QIcon programIcon();
// The program's page with the week number, drawn for each size asked for.
QIcon weekIcon(int week);
// 13 x 13 cyan arrow with a black outline, pointing left or right.
QPixmap arrowGlyph(bool pointsLeft);
// 16 x 16 green check mark with a dark outline, the OK button's glyph.
QPixmap okGlyph();

}  // namespace tagweiser
