#include "ui/colour_scheme.hpp"

#include <algorithm>
#include <cmath>

namespace tagweiser {
namespace {

double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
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
    s.selectedText = pal.color(QPalette::Active, QPalette::HighlightedText);
    // The selection follows the palette's highlight, darkened or lightened where the
    // highlighted text would not stand out enough on it.
    s.selection = readableOn(pal.color(QPalette::Active, QPalette::Highlight), s.selectedText);
    return s;
}

}  // namespace tagweiser
