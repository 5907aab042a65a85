#include "official/quick_comparison.h"

#include <array>
#include <cstdint>

#include "geodesy/conversion_kind.h"
#include "geodesy/converter.h"
#include "geodesy/error.h"
#include "official/geodesic_distance.h"
#include "numbers/decimal_text.h"

namespace Official {

namespace {

constexpr System kEtrs89{Family::Etrs89Geographic, 0, 0};
constexpr System kDhdnGeographic{Family::Epsg, 0, 4314};  // latitude, longitude on Bessel
constexpr int kDistanceDecimals = 2;                      // centimetres

struct LatLon {
  double latitude, longitude;
};

LatLon LatLonOf(const Result& r) { return {r.point.first, r.point.second}; }

// A Bessel Gauss-Krüger point of the quick way in latitude and longitude:
// the projection alone, no datum change.
LatLon DhdnLatLon(Transformer& transformer, std::int16_t strip, double easting, double northing) {
  const System zone{Family::DhdnGaussKrueger, strip, 0};
  return LatLonOf(transformer.Transform(zone, kDhdnGeographic, {easting, northing, 0.0}));
}

// The classic conversion of one point, its height left at zero.
std::array<double, 3> Classic(const Geodesy::Converter& converter, double first, double second) {
  std::array<double, 3> out{};
  converter.Convert({first, second, 0.0}, out);
  return out;
}

double Distance(const Geodesy::Ellipsoid& ellipsoid, const LatLon& a, const LatLon& b) {
  return GeodesicDistance(ellipsoid, a.latitude, a.longitude, b.latitude, b.longitude);
}

// Each quick way: the quick result and the official one in the same frame.
double UserParametersDistance(Transformer& t, const System& source, const Point& p,
                              const Geodesy::ShiftParameters& userSet) {
  const LatLon official = LatLonOf(t.Transform(source, kEtrs89, p));
  const Geodesy::Converter gk2wgs84(Geodesy::GK2WGS84Kind, userSet);
  const auto wgs84 = Classic(gk2wgs84, p.first, p.second);
  return Distance(Geodesy::GRS80, official, {wgs84[0], wgs84[1]});
}

// The start window keeps the point in its own strip (its check box unticked).
double KrassovskyDistance(Transformer& t, const System& source, const Point& p) {
  const LatLon official = LatLonOf(t.Transform(source, kDhdnGeographic, p));
  const Geodesy::Converter krass2bessel(Geodesy::Krass2BesselKind, Geodesy::OwnStrip);
  const std::int16_t strip = krass2bessel.TargetStrip(p.first);
  const auto bessel = Classic(krass2bessel, p.first, p.second);
  return Distance(Geodesy::Bessel1841, official, DhdnLatLon(t, strip, bessel[0], bessel[1]));
}

double FixedSetDistance(Transformer& t, const System& source, const Point& p) {
  const LatLon official = LatLonOf(t.Transform(source, kDhdnGeographic, p));
  const LatLon etrs89 = LatLonOf(t.Transform(source, kEtrs89, p));
  const Geodesy::Converter wgs2gk(Geodesy::WGS2GKKind, Geodesy::FixedStrip(Geodesy::WGS2GKKind.defaultStrip));
  const std::int16_t strip = wgs2gk.TargetStrip(etrs89.latitude);
  const auto bessel = Classic(wgs2gk, etrs89.latitude, etrs89.longitude);
  return Distance(Geodesy::Bessel1841, official, DhdnLatLon(t, strip, bessel[0], bessel[1]));
}

// How the sentence names each quick way.
const char* WayText(QuickWay way) {
  switch (way) {
    case QuickWay::UserParameters: return "Mit den Parametern aus GPS.ini (GK2GPS)";
    case QuickWay::KrassovskyStart: return "Mit der Umrechnung Krassovsky->Bessel des Startfensters";
    case QuickWay::FixedSetStrip4: return "Mit dem festen Parametersatz von GPS2GK (Streifen 4)";
    case QuickWay::None: break;
  }
  return "";
}

}  // namespace

QuickWay QuickWayFor(Family source) {
  switch (source) {
    case Family::DhdnGaussKrueger:
    case Family::Rd83GaussKrueger: return QuickWay::UserParameters;
    case Family::Pulkovo83GaussKrueger: return QuickWay::KrassovskyStart;
    case Family::Etrs89Geographic:
    case Family::Etrs89Utm:
    case Family::Etrs89UtmZonePrefix: return QuickWay::FixedSetStrip4;
    case Family::Utmref:  // read into etrs89 before
    case Family::Epsg: break;
  }
  return QuickWay::None;
}

QuickComparison CompareWithQuickWay(Transformer& transformer, const System& source, const Point& point,
                                    const Geodesy::ShiftParameters& userSet) {
  QuickComparison comparison;
  comparison.way = QuickWayFor(source.family);
  try {
    switch (comparison.way) {
      case QuickWay::UserParameters:
        comparison.metres = UserParametersDistance(transformer, source, point, userSet);
        break;
      case QuickWay::KrassovskyStart: comparison.metres = KrassovskyDistance(transformer, source, point); break;
      case QuickWay::FixedSetStrip4: comparison.metres = FixedSetDistance(transformer, source, point); break;
      case QuickWay::None: break;
    }
  } catch (const Geodesy::Error& e) {
    comparison.failure = e.Description();
  }
  return comparison;
}

std::string QuickSentence(const QuickComparison& comparison) {
  if (comparison.way == QuickWay::None) return {};
  const std::string way = WayText(comparison.way);
  if (!comparison.metres) {
    return way + " ließe sich dieser Punkt nicht umrechnen: " + comparison.failure + ".";
  }
  return way + " läge der Punkt " + Numbers::DecimalText(*comparison.metres, kDistanceDecimals) + " m daneben.";
}

}  // namespace Official
