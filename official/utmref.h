// UTMREF (MGRS), the grid reference of the UTM zones that fire brigades,
// relief services and the military use: the zone and latitude band ("32U"),
// the 100-km square ("NV") and the easting and northing within it, as many
// digits each as the precision asks ("12345 67890": 1 m).  On ETRS89, as
// the German services use it; through GeographicLib's MGRS class, in the
// zone of the point's longitude (UTM's exceptions around Norway included).
//
//   UtmrefText(50.1109, 8.6821) == "32U MA 77269 51009"
//   ReadUtmref("32UMA7726951009") -> the centre of that 1-m square
#pragma once

#include <string>
#include <string_view>

namespace Official {

// Digits of each of easting and northing written: 1 m.
inline constexpr int UtmrefDigits = 5;

// The UTMREF of an ETRS89 position [degrees], 1 m, in its usual spaced form
// "32U NV 12345 67890" (south of 80° S and north of 84° N: UPS, "Z AH 12345
// 67890").  Throws Error(InvalidPoint) for a position that is none.
std::string UtmrefText(double latitude, double longitude);

struct UtmrefPosition {
  double latitude = 0.0;   // ETRS89 [degrees]
  double longitude = 0.0;
};

// Reads a UTMREF, with blanks between its parts or without
// ("32U NV 12345 67890", "32UNV1234567890"), letters in either case, any
// even number of digits (none: the 100-km square): the centre of the square
// its digits name, as GeoConvert reads it.  Throws Error(InvalidPoint) with
// a German message naming the text.
UtmrefPosition ReadUtmref(std::string_view text);

}  // namespace Official
