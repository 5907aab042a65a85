// The forms of the three conversion windows as tables: for each control its
// kind, its object name (control array and index), its text at start, its
// tooltip and its rectangle, and for each window its caption, its client
// area, its conversion and the order in which it reads its boxes.  One class,
// ConversionWindow, builds any of them.
#pragma once

#include <array>
#include <span>

#include "windows/controls.h"
#include "geodesy/conversion_kind.h"

namespace Windows {

struct ConversionForm {
  const char* objectName;
  const char* caption;
  int clientWidth, clientHeight;  // twips
  const Geodesy::ConversionKind* conversion;
  // The boxes in the order they are read.  The order is fixed: when several
  // boxes are bad, it decides which error the window reports.
  std::array<int, 3> readOrder;
  std::span<const ControlRow> controls;
  // Whether the window has a button of its own in the task bar.  A window
  // without one is a dialog window owned by the window that opens it (its
  // parent), which task bars leave out.
  bool inTaskBar;
  const char* background;  // the background picture, a resource path
};

// Indexes of the buttons of array Cmd.
inline constexpr int ParametersButton = 0;  // opens the parameter window
inline constexpr int CloseButton = 2;
inline constexpr int ConvertButton = 4;

extern const ConversionForm Krass2GKForm;  // Krassovsky GK -> Bessel GK, the start window
extern const ConversionForm GK2GPSForm;    // Bessel GK -> WGS84 with the user's parameters
extern const ConversionForm GPS2GKForm;    // WGS84 -> Bessel GK of strip 4

}  // namespace Windows
