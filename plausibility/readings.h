// Where two numbers would place a point when read in one system: the
// projection alone, without a datum shift.
//
// Accuracy: the readings run GeographicLib's transverse Mercator on the
// system's own ellipsoid (Bessel for DHDN and RD/83, Krassowski for S42/83,
// GRS80 for ETRS89/UTM) and leave the datum aside: the DHDN and S42/83
// latitudes and longitudes depart from ETRS89 by less than 200 m in and
// around Germany.  With the state boundaries simplified by 200 m, a reading
// is placed to within ReadingTolerance.
#pragma once

#include <optional>

namespace Plausibility {

// How a reading is computed: Exact by GeographicLib's transverse Mercator
// (to a few nanometres, a microsecond or two), Rough by the first terms of
// the inverse series (within RoughError up to 500 km from the central
// meridian and 80° of latitude, a tenth of the time), to tell quickly that
// a reading lies far from Germany or well inside its box.
enum class Accuracy { Exact, Rough };
inline constexpr double RoughError = 0.05;  // [degrees]

// How far a reading may lie from the point's true place [m]: the datum
// left aside, the simplified boundaries, and room to spare.
inline constexpr double ReadingTolerance = 1000.0;

// Metres the zone number is worth in front of an easting (4500000: zone 4).
inline constexpr double ZoneDigitWeight = 1000000.0;
// False easting of the Gauss-Krüger and UTM zones [m].
inline constexpr double FalseEasting = 500000.0;
// Width of a Gauss-Krüger zone; its central meridian lies at zone x width [degrees].
inline constexpr double GaussKruegerZoneWidth = 3.0;
// Width of a UTM zone; zone z has its central meridian at z x 6 - 183 [degrees].
inline constexpr double UtmZoneWidth = 6.0;
inline constexpr int FirstUtmZone = 1;
inline constexpr int LastUtmZone = 60;

// A place on the globe [degrees].
struct Position {
  double latitude = 0.0;
  double longitude = 0.0;
};

// The number in the millions of an easting (the Gauss-Krüger zone, or the UTM
// zone in front); -1 for a negative or non-finite easting, or one beyond
// any zone (from 100,000,000 m on).
int ZoneDigits(double easting);

// Central meridian of a Gauss-Krüger zone [degrees east].
double GaussKruegerMeridian(int zone);

// Gauss-Krüger easting (with the zone's millions) and northing in `zone` on
// Bessel's or Krassowski's ellipsoid.  Nothing when the easting lies in
// another zone's millions, when the northing lies beyond the poles, or the
// result is no position.
std::optional<Position> GaussKruegerReading(bool krassowski, int zone, double easting, double northing,
                                            Accuracy accuracy = Accuracy::Exact);

// UTM easting without the zone number (false easting 500000 m) and
// northing in `zone` (1 … 60, northern hemisphere).  Nothing for an easting
// outside 0 … 1,000,000 m or a northing outside 0 … 10,000,000 m.
std::optional<Position> UtmReading(int zone, double easting, double northing, Accuracy accuracy = Accuracy::Exact);

// Latitude and longitude as given; nothing beyond ±90° or ±180°.
std::optional<Position> GeographicReading(double latitude, double longitude);

}  // namespace Plausibility
