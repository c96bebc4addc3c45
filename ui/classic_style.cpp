// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classic_style.hpp"

#include <QFontDatabase>
#include <QStringList>
#include <optional>

namespace tagweiser {
namespace {

std::optional<QString>& knownFamily() {
    static std::optional<QString> family;
    return family;
}

}  // namespace

void setInstalledClassicFamily(const QString& family) {
    knownFamily() = family;
}

QFont classicFont(int pixelHeight, Weight weight, Slant slant) {
    // The first of these the system has, from one look at the installed families:
    // asking for a missing family makes every font load search for substitutes, and
    // hasFamily() runs the substitution rules for every name asked.
    static const QString family = [] {
        if (knownFamily()) return *knownFamily();
        const QStringList installed = QFontDatabase::families();
        for (const char* name : kClassicFamilies)
            if (installed.contains(QLatin1String(name), Qt::CaseInsensitive) &&
                QFontDatabase::isSmoothlyScalable(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        return QString();
    }();
    QFont f;
    if (!family.isEmpty()) f.setFamily(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    f.setBold(weight == Weight::Bold);
    f.setItalic(slant == Slant::Italic);
    return f;
}

}  // namespace tagweiser
