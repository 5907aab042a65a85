#include "windows/map_style.h"

#include <array>

#include "states/state_numbers.h"

namespace Windows::MapStyle {
namespace {

QFont SizedFont(int pixels, QFont::Weight weight) {
  QFont font;
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

}  // namespace

QColor StateColour(int state) {
  // By state number; neighbours differ in hue.
  static const std::array<QColor, States::StateCount> colours{
      QColor(0xcf, 0xe5, 0xc8),  //  1 Schleswig-Holstein: pale green
      QColor(0xf0, 0xb9, 0xc0),  //  2 Hamburg: rose
      QColor(0xef, 0xe0, 0xb0),  //  3 Niedersachsen: sand
      QColor(0xf5, 0xc6, 0xa0),  //  4 Bremen: light orange
      QColor(0xdc, 0xc8, 0xe6),  //  5 Nordrhein-Westfalen: lilac
      QColor(0xc9, 0xdf, 0xb4),  //  6 Hessen: sage
      QColor(0xf5, 0xcf, 0xae),  //  7 Rheinland-Pfalz: peach
      QColor(0xcd, 0xd3, 0xee),  //  8 Baden-Württemberg: powder violet
      QColor(0xf2, 0xd3, 0xd3),  //  9 Bayern: pale rose
      QColor(0xd8, 0xe3, 0xa8),  // 10 Saarland: khaki
      QColor(0xf4, 0xc3, 0xb5),  // 11 Berlin: coral
      QColor(0xd5, 0xe6, 0xb4),  // 12 Brandenburg: light green
      QColor(0xe6, 0xcf, 0xe0),  // 13 Mecklenburg-Vorpommern: mauve
      QColor(0xf6, 0xdc, 0xb2),  // 14 Sachsen: apricot
      QColor(0xd7, 0xcd, 0xea),  // 15 Sachsen-Anhalt: lavender
      QColor(0xbf, 0xe3, 0xdc),  // 16 Thüringen: aqua
  };
  return States::IsState(state) ? colours[state - 1] : QColor();
}

QFont NameFont() { return SizedFont(12, QFont::DemiBold); }
QFont GuideFont() { return SizedFont(11, QFont::Normal); }
QFont ScaleFont() { return SizedFont(11, QFont::Normal); }
QFont CreditFont() { return SizedFont(10, QFont::Normal); }

}  // namespace Windows::MapStyle
