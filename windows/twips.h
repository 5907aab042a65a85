// Positions and sizes of the windows' controls are laid out in twips
// (1/1440 inch) and converted to pixels at the screen's logical resolution.
#pragma once

#include <QRect>
#include <QSize>

namespace Windows {

// Pixels of a length in twips: twips * logical dpi / 1440, rounded.
int TwipsToPixels(int twips);

// A rectangle given as left, top, width, height in twips.
QRect TwipsRect(int left, int top, int width, int height);

// A size given as width, height in twips.
QSize TwipsSize(int width, int height);

}  // namespace Windows
