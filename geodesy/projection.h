// Gauss-Krüger projection on the Bessel ellipsoid (forward) and on any
// ellipsoid of the table of SetEllipsoid (inverse).
#pragma once

#include <cstdint>

#include "constants.h"

namespace Geoid {

// Forward projection with the Bessel literals: latitude phi and longitude
// difference l to the central meridian (radians) to y (east of the central
// meridian, without false easting) and x (northing), metres.
void Geo2GK(double phi, double l, double& y, double& x);

// Inverse projection with the Bessel literals: grid easting Y (with strip
// millions and false easting) and northing X to latitude and longitude in
// degrees.
void GK2Geo(double Y, double X, double& lat, double& lon);

// The same inverse on the ellipsoid with table index idx; sets ArcCoef first.
void GK2GeoEll(std::int16_t idx, double Y, double X, double& lat, double& lon);

// Fills the module's ArcCoef for ellipsoid index idx (1 to 6); any other
// index leaves it unchanged.
void SetEllipsoid(std::int16_t idx);

// The bound on the passes of the inverse iteration.  Points of the German
// grids need 4 to 10 passes, points up to 9000 km northing and 500 km from
// the central meridian up to about 80; reaching the bound is an error.
inline constexpr int MaxInversePasses = 2000;

}  // namespace Geoid
