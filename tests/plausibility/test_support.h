// The state map and the forward projections that make inputs of known places.
#pragma once

#include <GeographicLib/TransverseMercator.hpp>

#include "plausibility/hints.h"
#include "plausibility/readings.h"
#include "states/state_map.h"

namespace plausibility_test {

inline const States::StateMap& GermanyMap() {
  static const States::StateMap map = States::LoadStateMap(GKW_STATES_FILE);
  return map;
}

inline const Plausibility::Checker& GermanyChecker() {
  static const Plausibility::Checker checker(GermanyMap());
  return checker;
}

struct Grid {
  double easting, northing;
};

// Gauss-Krüger easting (with the zone's millions) and northing of a place,
// on Bessel's or Krassowski's ellipsoid, without a datum shift.
inline Grid GaussKrueger(bool krassowski, int zone, double latitude, double longitude) {
  const GeographicLib::TransverseMercator tm =
      krassowski ? GeographicLib::TransverseMercator(6378245.0, 1 / 298.3, 1.0)
                 : GeographicLib::TransverseMercator(6377397.155, 1 / 299.1528128, 1.0);
  double x = 0.0, y = 0.0;
  tm.Forward(zone * 3.0, latitude, longitude, x, y);
  return {zone * 1e6 + 500000.0 + x, y};
}

// UTM easting (without the zone) and northing of a place in `zone`.
inline Grid Utm(int zone, double latitude, double longitude) {
  double x = 0.0, y = 0.0;
  GeographicLib::TransverseMercator::UTM().Forward(zone * 6.0 - 183.0, latitude, longitude, x, y);
  return {500000.0 + x, y};
}

}  // namespace plausibility_test
