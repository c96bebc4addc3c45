// The window's classic fonts: those of the layout, or the closest the system has.
#pragma once

#include <QFont>

namespace tagweiser {

// "MS Sans Serif" at a pixel height, or the closest family the system has.
QFont classicFont(int pixelHeight, bool bold, bool italic = false);

}  // namespace tagweiser
