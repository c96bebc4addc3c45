// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours, chosen from the desktop's palette so that every text can be
// read: on a light palette the classic look (black text, a white grid, red Sundays),
// on a dark one the palette's own colours, with the marks made light enough.  Every
// text colour reaches a contrast of at least 4.5 : 1 (WCAG AA) against what it is
// drawn on.
#pragma once

#include <QColor>
#include <QPalette>

namespace tagweiser {

// The contrast ratio of two colours, 1 .. 21 (WCAG's relative luminance).
double contrastRatio(const QColor& a, const QColor& b);
// CIE L*, the lightness as the eye sees it (and a grey print shows it): 0 .. 100.
double lightness(const QColor& c);

// wanted, or the nearest colour of its hue (mixed towards black or white, away from
// background) that reaches ratio against background.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 4.5);

struct ColourScheme {
    bool dark = false;
    QColor window;      // the window's face
    QColor windowText;  // labels on it
    QColor gridBase;    // day cells
    QColor gridLines;
    QColor header;  // the weekday row
    QColor headerText;
    QColor dayText;
    QColor feast;  // Sundays and feasts
    // A feast that is a working day (before the holidays are known: a regional feast).
    QColor workingFeast;
    QColor holiday;  // the cell of a public holiday
    QColor holidayText;
    // The year's grounds, apart in lightness so that they read in grey too: each step
    // from the plain day's at least 10 L* further (darker on light, lighter on dark).
    QColor weekend;      // a Saturday's or Sunday's cell
    QColor bridge;       // a bridge day's cell
    QColor bridgeLight;  // a bridge day of a bridge that gains little
    QColor bridgeMark;   // the corner mark of a bridge day, drawn besides its ground
    // The band along the top of a day of the school holidays, over its ground: far from
    // every ground and the bridge's mark in lightness, so a grey print shows it too.
    QColor schoolBand;
    // The mark of a day of leave (a dot in the lower left corner), darker than every
    // ground and mark but the text.
    QColor leaveMark;
    QColor today;      // today's frame
    QColor selection;  // the selected cell
    QColor selectedText;

    static ColourScheme from(const QPalette& palette);
    // What is printed: the light scheme, whatever the screen's palette.
    static ColourScheme paper();
};

}  // namespace tagweiser
