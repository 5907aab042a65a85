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

// The same inverse on the ellipsoid with table index idx: a record of its
// projection constants is filled by SetEllipsoid and used for this call.
void GK2GeoEll(std::int16_t idx, double Y, double X, double& lat, double& lon);

// Fills ArcCoef with the projection constants of ellipsoid index idx:
//   1 Bessel, 2 International (Hayford 1924), 3 Krassovsky, 4 Krassovsky
//   (the same entry again), 5 WGS84, 6 an artificial ellipsoid with a = 1
//   and b^2 = 0.993.
// Any other index leaves the record unchanged.
void SetEllipsoid(std::int16_t idx, ArcCoefficients& ArcCoef);

// The bound on the passes of the inverse iteration.  Points of the German
// grids need 4 to 10 passes, points up to 9000 km northing and 500 km from
// the central meridian up to about 80; reaching the bound is an error.
inline constexpr int MaxInversePasses = 2000;

}  // namespace Geoid
