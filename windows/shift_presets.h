// The four regional datum-shift parameter sets Bessel -> WGS84 that the
// parameter window offers, each on the button of the given index.
#pragma once

#include <array>

#include "constants.h"

namespace Ui {

struct ShiftPreset {
  int index;            // index of the button in the window's button array
  const char* caption;  // the button's caption
  Geoid::ShiftParameters values;
};

inline constexpr std::array<ShiftPreset, 4> ShiftPresets = {{
    {4, "BRD gesamt", {582, 105, 414, 8.3, -1.04, -0.35, 3.08}},
    {1, "BRD gesamt 2", {591.28, 81.35, 396.39, 9.82, -1.477, 0.0736, 1.458}},
    {2, "BRD gesamt 3", {566, 116, 390, 12.6, -1.11, -0.24, 3.76}},
    {3, "NRW", {586, 87, 409, 9, -0.52, -0.15, 2.82}},
}};

}  // namespace Ui
