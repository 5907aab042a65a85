// The distance between two points on an ellipsoid, along the geodesic.
#pragma once

namespace Official {

struct EllipsoidShape {
  double a;                  // semi-major axis [m]
  double inverseFlattening;  // 1/f
};

// The ellipsoids of ETRS89 and of DHDN as EPSG defines them (EPSG:7019, 7004).
inline constexpr EllipsoidShape Grs80{6378137.0, 298.257222101};
inline constexpr EllipsoidShape Bessel1841{6377397.155, 299.1528128};

// Length of the geodesic between two latitude/longitude pairs [degrees -> m],
// to some nanometres (Karney's algorithm, which PROJ carries as geod_inverse).
double GeodesicDistance(const EllipsoidShape& ellipsoid, double lat1, double lon1, double lat2, double lon2);

}  // namespace Official
