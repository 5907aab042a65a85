#include "windows/grid_position.h"

#include <cmath>
#include <numbers>

#include "geodesy/constants.h"

namespace Windows {
namespace {

constexpr double Degree = std::numbers::pi / 180.0;  // [rad]

// Gauss-Krüger: scale 1 on the central meridian 3° times the zone number.
constexpr double GaussKruegerScale = 1.0;
constexpr double GaussKruegerZoneWidth = 3.0;  // [degrees]
constexpr double ZoneMillions = 1e6;           // [m] of easting per zone number
constexpr double FalseEasting = 500000.0;      // [m], Gauss-Krüger and UTM
// UTM: scale 0.9996 on the central meridian of zone z at 6 z - 183 degrees.
constexpr double UtmScale = 0.9996;
constexpr double UtmZoneWidth = 6.0;          // [degrees]
constexpr double UtmZoneOneWest = -183.0;     // [degrees], the central meridian of zone 0

// The constants of the inverse series for one ellipsoid and scale.
struct KruegerSeries {
  double scaledRadius;  // k0 A: the rectifying radius A times the scale [m]
  double beta[3];       // from the grid to the Gauss-Schreiber coordinates
  double delta[3];      // from the conformal to the geodetic latitude
};

KruegerSeries SeriesOf(const Geodesy::Ellipsoid& ellipsoid, double scale) {
  const double f = 1.0 / ellipsoid.invF;
  const double n = f / (2.0 - f);  // the third flattening
  const double n2 = n * n, n3 = n2 * n;
  KruegerSeries s;
  s.scaledRadius = scale * ellipsoid.a / (1.0 + n) * (1.0 + n2 / 4.0 + n2 * n2 / 64.0);
  s.beta[0] = n / 2.0 - 2.0 * n2 / 3.0 + 37.0 * n3 / 96.0;
  s.beta[1] = n2 / 48.0 + n3 / 15.0;
  s.beta[2] = 17.0 * n3 / 480.0;
  s.delta[0] = 2.0 * n - 2.0 * n2 / 3.0 - 2.0 * n3;
  s.delta[1] = 7.0 * n2 / 3.0 - 8.0 * n3 / 5.0;
  s.delta[2] = 56.0 * n3 / 15.0;
  return s;
}

// sin and cos of 2x, 4x, 6x from those of 2x.
struct Multiples {
  double sin[3], cos[3];
};
Multiples CircularMultiples(double twoX) {
  Multiples m;
  m.sin[0] = std::sin(twoX);
  m.cos[0] = std::cos(twoX);
  m.sin[1] = 2.0 * m.sin[0] * m.cos[0];
  m.cos[1] = 2.0 * m.cos[0] * m.cos[0] - 1.0;
  m.sin[2] = m.sin[0] * m.cos[1] + m.cos[0] * m.sin[1];
  m.cos[2] = m.cos[0] * m.cos[1] - m.sin[0] * m.sin[1];
  return m;
}
// sinh and cosh of 2x, 4x, 6x from those of 2x.
Multiples HyperbolicMultiples(double twoX) {
  Multiples m;
  m.sin[0] = std::sinh(twoX);
  m.cos[0] = std::cosh(twoX);
  m.sin[1] = 2.0 * m.sin[0] * m.cos[0];
  m.cos[1] = 2.0 * m.cos[0] * m.cos[0] - 1.0;
  m.sin[2] = m.sin[0] * m.cos[1] + m.cos[0] * m.sin[1];
  m.cos[2] = m.cos[0] * m.cos[1] + m.sin[0] * m.sin[1];
  return m;
}

// x east of the central meridian and y north of the equator [m] to latitude
// and longitude from the central meridian [degrees].
GeoPosition Inverse(const KruegerSeries& s, double x, double y) {
  // The grid in units of the rectifying radius: xi along the meridian, eta across.
  const double xi = y / s.scaledRadius;
  const double eta = x / s.scaledRadius;
  // The Gauss-Schreiber (spherical transverse Mercator) coordinates.
  const Multiples c = CircularMultiples(2.0 * xi);
  const Multiples h = HyperbolicMultiples(2.0 * eta);
  double xiS = xi, etaS = eta;
  for (int j = 0; j < 3; ++j) {
    xiS -= s.beta[j] * c.sin[j] * h.cos[j];
    etaS -= s.beta[j] * c.cos[j] * h.sin[j];
  }
  // The conformal latitude chi and the longitude on the sphere.
  const double chi = std::asin(std::sin(xiS) / std::cosh(etaS));
  const double lambda = std::atan2(std::sinh(etaS), std::cos(xiS));
  // The geodetic latitude from the conformal one.
  const Multiples k = CircularMultiples(2.0 * chi);
  double phi = chi;
  for (int j = 0; j < 3; ++j) phi += s.delta[j] * k.sin[j];
  return {phi / Degree, lambda / Degree};
}

const KruegerSeries& GaussKruegerSeries(GridEllipsoid ellipsoid) {
  static const KruegerSeries bessel = SeriesOf(Geodesy::Bessel1841, GaussKruegerScale);
  static const KruegerSeries krassovsky = SeriesOf(Geodesy::Krassovsky, GaussKruegerScale);
  return ellipsoid == GridEllipsoid::Krassovsky ? krassovsky : bessel;
}

}  // namespace

GeoPosition GaussKruegerPosition(GridEllipsoid ellipsoid, double easting, double northing) {
  const double zone = std::floor(easting / ZoneMillions);
  GeoPosition p = Inverse(GaussKruegerSeries(ellipsoid), easting - zone * ZoneMillions - FalseEasting, northing);
  p.longitude += zone * GaussKruegerZoneWidth;
  return p;
}

GeoPosition UtmPosition(int zone, double easting, double northing) {
  static const KruegerSeries utm = SeriesOf(Geodesy::GRS80, UtmScale);
  GeoPosition p = Inverse(utm, easting - FalseEasting, northing);
  p.longitude += UtmZoneOneWest + UtmZoneWidth * zone;
  return p;
}

}  // namespace Windows
