// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colour_scheme.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tagweiser {
namespace {

// a^(1/5) by Newton's method, from above; a in (0, 1].
constexpr double fifthRoot(double a) {
    double r = 1.0;
    for (int i = 0; i < 60; ++i) r = (4.0 * r + a / (r * r * r * r)) / 5.0;
    return r;
}

// The linear light of each 8-bit sRGB value (WCAG's relative luminance), worked out by
// the compiler: pow() at run time would bring the maths library's tables into memory
// for a few colours.  y^2.4 = y^2 * (y^2)^(1/5).
constexpr std::array<double, 256> kLinearLight = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        const double y = (c + 0.055) / 1.055;
        t[static_cast<std::size_t>(v)] = c <= 0.03928 ? c / 12.92 : y * y * fifthRoot(y * y);
    }
    return t;
}();

double channel(int v) {
    return kLinearLight[static_cast<std::size_t>(std::clamp(v, 0, 255))];
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

QColor mix(const QColor& a, const QColor& b, double t) {
    const QColor x = a.toRgb(), y = b.toRgb();
    auto m = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return {m(x.red(), y.red()), m(x.green(), y.green()), m(x.blue(), y.blue())};
}

bool isDark(const QColor& c) {
    return luminance(c) < 0.18;  // darker than a mid grey
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double ratio) {
    if (contrastRatio(wanted, background) >= ratio) return wanted;
    const QColor towards = isDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor c = mix(wanted, towards, step / 20.0);
        if (contrastRatio(c, background) >= ratio) return c;
    }
    return towards;
}

ColourScheme ColourScheme::from(const QPalette& pal) {
    ColourScheme s;
    s.window = pal.color(QPalette::Active, QPalette::Button);
    s.dark = isDark(s.window);
    if (!s.dark) {
        // The classic look the layout was made for.
        s.windowText = readableOn(Qt::black, s.window);
        s.gridBase = Qt::white;
        s.gridLines = QColor(0xc0, 0xc0, 0xc0);
        s.header = s.window;
        s.headerText = readableOn(Qt::black, s.header);
        s.dayText = Qt::black;
        s.feast = QColor(0xc0, 0x00, 0x00);
        s.regional = readableOn(QColor(0xb0, 0x60, 0x00), s.gridBase);
        s.today = QColor(0x00, 0x00, 0x80);
        s.holiday = QColor(0xff, 0xdc, 0xdc);
    } else {
        s.windowText = readableOn(pal.color(QPalette::Active, QPalette::WindowText), s.window);
        s.gridBase = pal.color(QPalette::Active, QPalette::Base);
        if (!isDark(s.gridBase)) s.gridBase = s.window.darker(130);
        s.gridLines = mix(s.gridBase, s.windowText, 0.25);
        s.header = s.window;
        s.headerText = readableOn(pal.color(QPalette::Active, QPalette::ButtonText), s.header);
        s.dayText = readableOn(pal.color(QPalette::Active, QPalette::Text), s.gridBase);
        s.feast = readableOn(QColor(0xff, 0x70, 0x70), s.gridBase);
        s.regional = readableOn(QColor(0xff, 0xb0, 0x50), s.gridBase);
        s.today = readableOn(QColor(0x80, 0xb0, 0xff), s.gridBase, 3.0);
        s.holiday = mix(s.gridBase, QColor(0xc0, 0x30, 0x30), 0.35);
    }
    s.holidayText = readableOn(s.feast, s.holiday);
    // Between the grid's base and the holiday colour: marked, and not a holiday.
    s.bridge = mix(s.gridBase, s.holiday, 1.0 / 3.0);
    s.bridgeLight = mix(s.gridBase, s.holiday, 1.0 / 6.0);
    s.selectedText = pal.color(QPalette::Active, QPalette::HighlightedText);
    // The selection follows the palette's highlight, darkened or lightened where the
    // highlighted text would not stand out enough on it.
    s.selection = readableOn(pal.color(QPalette::Active, QPalette::Highlight), s.selectedText);
    return s;
}

ColourScheme ColourScheme::paper() {
    return from(QPalette(Qt::white));
}

}  // namespace tagweiser
