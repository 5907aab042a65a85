#include "official/area_rules.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "numbers/decimal_text.h"

namespace Official {

namespace {

constexpr double kMetresPerDegree = 111195.0;  // a degree of a great circle on a sphere of the Earth's mean radius
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Eight directions around a point: north, north-east, ... [unit vectors, north and east].
constexpr double kDiagonal = std::numbers::sqrt2 / 2.0;
constexpr std::array<std::pair<double, double>, 8> kDirections = {{
    {1.0, 0.0}, {kDiagonal, kDiagonal}, {0.0, 1.0}, {-kDiagonal, kDiagonal},
    {-1.0, 0.0}, {-kDiagonal, -kDiagonal}, {0.0, -1.0}, {kDiagonal, -kDiagonal},
}};

// Whether a state of the region lies within ProbeDistance of the point.
bool RegionNearby(const StateLookup& lookup, Region region, double latitude, double longitude) {
  const double degreesNorth = ProbeDistance / kMetresPerDegree;
  const double degreesEast = degreesNorth / std::cos(latitude * kRadiansPerDegree);
  for (const auto& [north, east] : kDirections) {
    const PointState probe = lookup.FindInMap(latitude + north * degreesNorth, longitude + east * degreesEast);
    if (RegionHolds(region, probe.state)) return true;
  }
  return false;
}

}  // namespace

AreaDecision DecideArea(const StateLookup& lookup, Region region, double latitude, double longitude) {
  AreaDecision decision;
  decision.place = lookup.Find(latitude, longitude);
  decision.inside = RegionHolds(region, decision.place.state) ||
                    (decision.place.nearBorder && RegionNearby(lookup, region, latitude, longitude));
  return decision;
}

std::string OutsideRegionText(const StateLookup& lookup, Region region, const PointState& place, double latitude,
                              double longitude) {
  std::string text = "Der Punkt (Breite " + Numbers::DecimalText(latitude, 4) + "°, Länge " +
                     Numbers::DecimalText(longitude, 4) + "°) liegt nicht in " + RegionText(region);
  if (region != Region::Germany) {
    text += States::IsState(place.state) ? ", sondern in " + std::string(lookup.Map().Name(place.state))
                                         : ", sondern außerhalb Deutschlands";
  }
  return text + ": für " + RegionDatumText(region) +
         " gibt es dort keine amtliche Transformation. Eine Näherung im Meterbereich wird nicht verwendet.";
}

std::string PlaceText(const StateLookup& lookup, int state, bool nearBorder) {
  std::string text = States::IsState(state) ? std::string(lookup.Map().Name(state)) : std::string(States::OutsideGermany);
  if (nearBorder) {
    text += " (nahe einer Grenze, unter " + Numbers::DecimalText(States::SimplificationTolerance, 0) +
            " m von den vereinfachten Ländergrenzen: das Land ist dort unsicher)";
  }
  return text;
}

}  // namespace Official
