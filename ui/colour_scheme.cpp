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

// a^(1/3) by Newton's method; a in (0, 1].
double cubeRoot(double a) {
    double r = 1.0;
    for (int i = 0; i < 40; ++i) r = (2.0 * r + a / (r * r)) / 3.0;
    return r;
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

double lightness(const QColor& c) {
    const double y = luminance(c);
    return y > 0.008856 ? 116.0 * cubeRoot(y) - 16.0 : 903.3 * y;
}

namespace {

// The colour of hue's kind at a lightness: hue mixed towards black or white.
QColor tintAt(const QColor& hue, double targetLightness) {
    const auto at = [&hue](double s) {
        return s < 1.0 ? mix(Qt::black, hue, s) : mix(hue, Qt::white, s - 1.0);
    };
    double low = 0.0, high = 2.0;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2.0;
        (lightness(at(mid)) < targetLightness ? low : high) = mid;
    }
    return at((low + high) / 2.0);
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
        s.workingFeast = readableOn(QColor(0xb0, 0x60, 0x00), s.gridBase);
        s.today = QColor(0x00, 0x00, 0x80);
    } else {
        s.windowText = readableOn(pal.color(QPalette::Active, QPalette::WindowText), s.window);
        s.gridBase = pal.color(QPalette::Active, QPalette::Base);
        if (!isDark(s.gridBase)) s.gridBase = s.window.darker(130);
        s.gridLines = mix(s.gridBase, s.windowText, 0.25);
        s.header = s.window;
        s.headerText = readableOn(pal.color(QPalette::Active, QPalette::ButtonText), s.header);
        s.dayText = readableOn(pal.color(QPalette::Active, QPalette::Text), s.gridBase);
        s.feast = readableOn(QColor(0xff, 0x70, 0x70), s.gridBase);
        s.workingFeast = readableOn(QColor(0xff, 0xb0, 0x50), s.gridBase);
        s.today = readableOn(QColor(0x80, 0xb0, 0xff), s.gridBase, 3.0);
    }
    // The grounds in steps of lightness away from the plain day's: a weekend, a bridge
    // day (amber, with its mark), a holiday (red), so that a grey print and a reader
    // who tells red from green poorly see them apart.
    const double plain = lightness(s.gridBase);
    const double away = s.dark ? 1.0 : -1.0;
    s.weekend = tintAt(QColor(0xc8, 0xce, 0xde), plain + away * 11.0);
    s.bridge = tintAt(QColor(0xeb, 0xaa, 0x3c), plain + away * 22.0);
    s.holiday = tintAt(QColor(0xe1, 0x50, 0x50), plain + away * 33.0);
    s.bridgeLight = tintAt(QColor(0xeb, 0xaa, 0x3c), plain + away * 6.0);
    s.bridgeMark = tintAt(QColor(0xb0, 0x60, 0x00), plain + away * 55.0);
    s.schoolBand = tintAt(QColor(0x2a, 0x9d, 0x8f), plain + away * 44.0);
    s.leaveMark = tintAt(QColor(0x3b, 0x4c, 0xc0), plain + away * 66.0);
    // A margin above 4.5 : 1: the holiday's digits are drawn smoothed on its ground,
    // which brings their edge pixels nearer the ground.
    s.holidayText = readableOn(s.feast, s.holiday, 4.8);
    s.selectedText = pal.color(QPalette::Active, QPalette::HighlightedText);
    // The selection follows the palette's highlight, darkened or lightened where the
    // highlighted text would not stand out enough on it.
    s.selection = readableOn(pal.color(QPalette::Active, QPalette::Highlight), s.selectedText);
    return s;
}

ColourScheme ColourScheme::paper() {
    ColourScheme s = from(QPalette(Qt::white));
    // The weeks' column and the heads in grey, apart from the days also in black and
    // white.
    s.header = QColor(0xf2, 0xf2, 0xf2);
    s.headerText = QColor(0x50, 0x50, 0x50);
    // In grey every kind of day stands 15 L* apart from the others or by a shape of its
    // own: weekends a step below the plain day, holidays darkest (with bold digits),
    // bridges by their corner over a light ground, far from the holiday's.
    const double plain = lightness(s.gridBase);
    s.weekend = tintAt(QColor(0xc8, 0xce, 0xde), plain - 16.0);
    s.bridge = tintAt(QColor(0xeb, 0xaa, 0x3c), plain - 8.0);
    s.bridgeLight = tintAt(QColor(0xeb, 0xaa, 0x3c), plain - 4.0);
    s.holiday = tintAt(QColor(0xe1, 0x50, 0x50), plain - 34.0);
    s.holidayText = readableOn(s.feast, s.holiday, 4.8);
    return s;
}

}  // namespace tagweiser
