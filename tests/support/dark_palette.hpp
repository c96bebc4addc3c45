// SPDX-License-Identifier: GPL-3.0-or-later
// A dark palette as KDE's Breeze Dark and Adwaita dark give it.
#pragma once

#include <QPalette>

namespace tagweiser::testing {

inline QPalette darkPalette() {
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Button})
        p.setColor(role, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    for (const auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText})
        p.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return p;
}

}  // namespace tagweiser::testing
