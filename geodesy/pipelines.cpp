#include "pipelines.h"

#include "fp_check.h"
#include "geocentric_core.h"
#include "projection.h"
#include "projection_core.h"
#include "strip.h"

namespace Geoid {
namespace {

// Everything that depends only on the constants, formed once.
struct Fixed {
  core::EllipsoidShape bessel = core::ShapeOf(Bessel);
  core::EllipsoidShape wgs84 = core::ShapeOf(WGS84);
  core::EllipsoidShape krassovsky = core::ShapeOf(Krassovsky);
  core::HelmertFactors krassToWgs = core::FactorsOf(ShiftKrassToWGS84);
  core::HelmertFactors wgsToBessel = core::FactorsOf(ShiftWGS84ToBessel);
  double phi0 = StartLatitudeDeg / DegPerRad;
};

const Fixed& Constants() {
  static const Fixed fixed;
  return fixed;
}

// Bessel latitude and longitude to a grid point of strip k.
void ToStrip(double phi, double lambda, std::int16_t k, double& easting, double& northing) {
  const double l = lambda - CentralMeridianDeg(k) / DegPerRad;
  double y, x;
  core::Geo2GK(BesselArc, phi, l, y, x);
  easting = (y + StripFalseEasting) + StripMillionsOf(k);
  northing = x;
}

}  // namespace

void Krass2Bessel(double Y, double X, double H, double& E, double& N, double& Hb, std::int16_t k) {
  const Fixed& c = Constants();
  SetEllipsoid(EllKrassovsky);
  ClearFpFaults();
  double lat, lon;
  core::GK2Geo(ArcCoef, Y, X, lat, lon);
  const double phi = lat / DegPerRad;
  const double lambda = lon / DegPerRad;

  double x, y, z, xw, yw, zw, xb, yb, zb;
  core::Geo2XYZ(c.krassovsky, phi, lambda, H, x, y, z);
  core::Helmert7(c.krassToWgs, x, y, z, xw, yw, zw);
  core::Helmert7(c.wgsToBessel, xw, yw, zw, xb, yb, zb);

  double phiB, lambdaB, hB;
  core::XYZ2Geo(c.bessel, xb, yb, zb, c.phi0, Krass2BesselPasses, phiB, lambdaB, hB);
  double e, n;
  ToStrip(phiB, lambdaB, k, e, n);
  CheckFpFaults({e, n, hB});
  E = e;
  N = n;
  Hb = hB;
}

void WGS2GK(double lat, double lon, double height, double& easting, double& northing,
            double& besselHeight, std::int16_t strip) {
  const Fixed& c = Constants();
  ClearFpFaults();
  double x, y, z, xb, yb, zb;
  core::Geo2XYZ(c.wgs84, lat, lon, height, x, y, z);
  core::Helmert7(c.wgsToBessel, x, y, z, xb, yb, zb);

  double phiB, lambdaB, hB;
  core::XYZ2Geo(c.bessel, xb, yb, zb, c.phi0, WGS2GKPasses, phiB, lambdaB, hB);
  double e, n;
  ToStrip(phiB, lambdaB, strip, e, n);
  CheckFpFaults({e, n, hB});
  easting = e;
  northing = n;
  besselHeight = hB;
}

PreparedShift Prepare(const ShiftParameters& params) { return {core::FactorsOf(params)}; }

void GK2WGS84(const PreparedShift& shift, double easting, double northing, double height,
              double& lat, double& lon, double& wgsHeight) {
  const Fixed& c = Constants();
  ClearFpFaults();
  double latB, lonB;
  core::GK2Geo(BesselArc, easting, northing, latB, lonB);
  const double phiB = latB / DegPerRad;
  const double lambdaB = lonB / DegPerRad;

  double x, y, z, xw, yw, zw;
  core::Geo2XYZ(c.bessel, phiB, lambdaB, height, x, y, z);
  core::Helmert7(shift.factors, x, y, z, xw, yw, zw);

  double phi, lambda, h;
  core::XYZ2Geo(c.wgs84, xw, yw, zw, phiB, GK2WGS84Passes, phi, lambda, h);
  CheckFpFaults({phi, lambda, h});
  lat = phi;
  lon = lambda;
  wgsHeight = h;
}

void GK2WGS84(const ShiftParameters& params, double easting, double northing, double height,
              double& lat, double& lon, double& wgsHeight) {
  GK2WGS84(Prepare(params), easting, northing, height, lat, lon, wgsHeight);
}

void GK2WGS84(double easting, double northing, double height, double& lat, double& lon,
              double& wgsHeight) {
  GK2WGS84(ShiftParams, easting, northing, height, lat, lon, wgsHeight);
}

}  // namespace Geoid
