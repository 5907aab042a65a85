// Where a Gauss-Krüger or UTM grid coordinate lies on its ellipsoid, by the
// projection alone, for drawing the points of a file on the map.  There is
// no change of datum: a DHDN or S42/83 point lands 100 to 200 m from its
// ETRS89 position, a fraction of a pixel on a map of the states (whose
// boundaries are simplified by 200 m themselves).
//
// The inverse transverse Mercator is Krüger's series in the third
// flattening n, to n^3 (Karney, Transverse Mercator with an accuracy of a
// few nanometers, J. Geodesy 85(8), 475-485, 2011, eqs. 11-15 and 21):
// better than a decimetre within the zones, and a handful of elementary
// functions per point, cheap beside the conversion of the point itself.
#pragma once

namespace Windows {

// Latitude and longitude [degrees].
struct GeoPosition {
  double latitude = 0.0;
  double longitude = 0.0;
};

// The ellipsoids of the German Gauss-Krüger grids.
enum class GridEllipsoid {
  Bessel,      // DHDN, RD/83 (EPSG:7004)
  Krassovsky,  // S42/83 (EPSG:7024)
};

// A Gauss-Krüger easting (zone in the millions, 500 km false easting) and
// northing [m] on `ellipsoid`.
GeoPosition GaussKruegerPosition(GridEllipsoid ellipsoid, double easting, double northing);

// An ETRS89/UTM easting (500 km false easting, without the zone in front)
// and northing [m] of the northern hemisphere in `zone`.
GeoPosition UtmPosition(int zone, double easting, double northing);

}  // namespace Windows
