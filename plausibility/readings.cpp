#include "plausibility/readings.h"

#include <cmath>
#include <numbers>

#include <GeographicLib/TransverseMercator.hpp>

namespace Plausibility {

namespace {

// The ellipsoids of the readings: semi-major axis [m] and flattening.
constexpr double kBesselA = 6377397.155, kBesselF = 1.0 / 299.1528128;
constexpr double kKrassowskiA = 6378245.0, kKrassowskiF = 1.0 / 298.3;
constexpr double kGrs80A = 6378137.0, kGrs80F = 1.0 / 298.257222101;
// Scale on the central meridian: Gauss-Krüger 1, UTM 0.9996.
constexpr double kGaussKruegerScale = 1.0;
constexpr double kUtmScale = 0.9996;

constexpr double kMaxNorthing = 10000000.0;  // [m], about the pole
constexpr double kZoneCount = 100.0;         // zone numbers 0 … 99 in front of an easting
constexpr double kUtmEastingSpan = 1000000.0;
constexpr double kMaxLatitude = 90.0, kMaxLongitude = 180.0;
// UTM zone 1 begins at 180° W: zone z has its central meridian at z x 6° - 183°.
constexpr double kUtmMeridianOrigin = -183.0;

const GeographicLib::TransverseMercator& Bessel() {
  static const GeographicLib::TransverseMercator tm(kBesselA, kBesselF, kGaussKruegerScale);
  return tm;
}

const GeographicLib::TransverseMercator& Krassowski() {
  static const GeographicLib::TransverseMercator tm(kKrassowskiA, kKrassowskiF, kGaussKruegerScale);
  return tm;
}

// The inverse projection of an offset from a central meridian, as a position
// with the longitude brought into ±180°.
std::optional<Position> Reverse(const GeographicLib::TransverseMercator& tm, double meridian, double x, double y) {
  double latitude = 0.0, longitude = 0.0;
  tm.Reverse(meridian, x, y, latitude, longitude);
  if (!std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
  return Position{latitude, std::remainder(longitude, 2 * kMaxLongitude)};
}

// The inverse transverse Mercator to first order in x / N: the footpoint
// latitude from the first terms of the rectifying-latitude series in the
// third flattening n, then the latitude lowered by t d^2 / 2 and the
// longitude d / cos phi (1 - d^2 (1 + 2 t^2) / 6) with d = x / (k0 N).
Position RoughReverse(double a, double f, double k0, double meridian, double x, double y) {
  const double n = f / (2.0 - f);
  const double e2 = f * (2.0 - f);
  // Meridian arc per radian of rectifying latitude.
  const double rectifying = a / (1.0 + n) * (1.0 + n * n / 4.0);
  const double mu = y / (k0 * rectifying);
  const double s2 = std::sin(2.0 * mu), c2 = std::cos(2.0 * mu);
  const double phi = mu + (1.5 * n) * s2 + (21.0 / 16.0 * n * n) * (2.0 * s2 * c2);
  const double s = std::sin(phi), c = std::cos(phi), t = s / c;
  const double N = a / std::sqrt(1.0 - e2 * s * s);
  const double d = x / (k0 * N);
  const double latitude = phi - t * d * d / 2.0;
  const double longitude = d / c * (1.0 - d * d * (1.0 + 2.0 * t * t) / 6.0);
  constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
  // Left beyond ±180° where it falls there: no such reading comes near Germany.
  return {latitude * kDegreesPerRadian, meridian + longitude * kDegreesPerRadian};
}

bool NorthingOnGlobe(double northing) { return northing >= 0.0 && northing <= kMaxNorthing; }

}  // namespace

int ZoneDigits(double easting) {
  if (!(easting >= 0.0) || easting >= kZoneCount * ZoneDigitWeight) return -1;
  return static_cast<int>(std::floor(easting / ZoneDigitWeight));
}

double GaussKruegerMeridian(int zone) { return zone * GaussKruegerZoneWidth; }

std::optional<Position> GaussKruegerReading(bool krassowski, int zone, double easting, double northing,
                                            Accuracy accuracy) {
  if (ZoneDigits(easting) != zone || !NorthingOnGlobe(northing)) return std::nullopt;
  // Offset from the central meridian: the zone's millions and the false easting taken off.
  const double x = easting - zone * ZoneDigitWeight - FalseEasting;
  if (accuracy == Accuracy::Rough) {
    return RoughReverse(krassowski ? kKrassowskiA : kBesselA, krassowski ? kKrassowskiF : kBesselF,
                        kGaussKruegerScale, GaussKruegerMeridian(zone), x, northing);
  }
  return Reverse(krassowski ? Krassowski() : Bessel(), GaussKruegerMeridian(zone), x, northing);
}

std::optional<Position> UtmReading(int zone, double easting, double northing, Accuracy accuracy) {
  if (zone < FirstUtmZone || zone > LastUtmZone || !(easting >= 0.0 && easting < kUtmEastingSpan) ||
      !NorthingOnGlobe(northing)) {
    return std::nullopt;
  }
  const double meridian = zone * UtmZoneWidth + kUtmMeridianOrigin;
  if (accuracy == Accuracy::Rough) {
    return RoughReverse(kGrs80A, kGrs80F, kUtmScale, meridian, easting - FalseEasting, northing);
  }
  // GeographicLib's UTM projection is on WGS84, which is GRS80 (ETRS89) to 0.1 mm.
  return Reverse(GeographicLib::TransverseMercator::UTM(), meridian, easting - FalseEasting, northing);
}

std::optional<Position> GeographicReading(double latitude, double longitude) {
  if (!(std::abs(latitude) <= kMaxLatitude && std::abs(longitude) <= kMaxLongitude)) return std::nullopt;
  return Position{latitude, longitude};
}

}  // namespace Plausibility
