// The window's classic look: the fonts of the layout and its black text.
#pragma once

#include <QFont>

class QWidget;

namespace tagweiser {

// "MS Sans Serif" at a pixel height, or the closest family the system has.
QFont classicFont(int pixelHeight, bool bold, bool italic = false);

// Black window text on a widget (and its children that inherit the palette).
void useBlackText(QWidget* widget);

}  // namespace tagweiser
