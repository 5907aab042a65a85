// The conversions compared with PROJ's cs2cs given the same EPSG codes, by
// the official library and by gkconv transform: DHDN zones 2-5 to UTM 32/33
// and ETRS89, S42/83 and RD/83 zones to ETRS89 and UTM, the systems with the
// zone in front of the easting, and the ways back; every result within 1 mm
// of cs2cs's.
//
// The points are made as latitudes and longitudes in the source datum over a
// lattice of the zone's part of the area, projected into the source system by
// cs2cs itself (a projection only), then converted by cs2cs and by the code
// under test.  Only for tests built with CS2CS_PROGRAM (tests/CMakeLists.txt).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "cs2cs_run.h"
#include "official_test_support.h"

namespace testing_support {

inline constexpr double kCs2csTolerance = 0.001;  // [m]

// The geographic systems of the datums [EPSG].
inline constexpr int kDhdn = 4314, kPulkovo83 = 4178, kRd83 = 4745, kEtrs89 = 4258;

struct Region {
  double south, north, west, east;  // [degrees]
};

struct Cs2csCase {
  const char* from;
  const char* to;
  int fromEpsg, toEpsg;
  int geographicEpsg;  // the source datum's geographic system
  Region region;       // where the points lie
};

inline constexpr Cs2csCase kCs2csCases[] = {
    // DHDN (BeTA2007)
    {"gk2", "utm32", 31466, 25832, kDhdn, {49.2, 53.7, 5.95, 7.5}},
    {"gk2", "etrs89", 31466, 4258, kDhdn, {49.2, 53.7, 5.95, 7.5}},
    {"gk3", "utm32", 31467, 25832, kDhdn, {47.5, 54.9, 7.5, 10.5}},
    {"gk3", "utm32z", 31467, 4647, kDhdn, {47.5, 54.9, 7.5, 10.5}},
    {"gk3", "etrs89", 31467, 4258, kDhdn, {47.5, 54.9, 7.5, 10.5}},
    {"gk4", "utm32", 31468, 25832, kDhdn, {47.5, 54.6, 10.5, 13.5}},
    {"gk4", "utm33", 31468, 25833, kDhdn, {47.5, 54.6, 10.5, 13.5}},
    {"gk4", "etrs89", 31468, 4258, kDhdn, {47.5, 54.6, 10.5, 13.5}},
    {"gk5", "utm33", 31469, 25833, kDhdn, {47.7, 54.6, 13.5, 15.0}},
    {"gk5", "utm33z", 31469, 5650, kDhdn, {47.7, 54.6, 13.5, 15.0}},
    // S42/83 (EPSG:1775)
    {"s42gk3", "etrs89", 2397, 4258, kPulkovo83, {50.3, 54.6, 9.95, 11.0}},
    {"s42gk4", "utm32", 2398, 25832, kPulkovo83, {50.3, 54.6, 10.5, 13.5}},
    {"s42gk4", "utm33", 2398, 25833, kPulkovo83, {50.3, 54.6, 10.5, 13.5}},
    {"s42gk5", "utm33", 2399, 25833, kPulkovo83, {50.3, 54.6, 13.5, 15.0}},
    // RD/83 (Saxony)
    {"rd83gk4", "etrs89", 3398, 4258, kRd83, {50.25, 51.6, 11.95, 13.5}},
    {"rd83gk5", "utm33", 3399, 25833, kRd83, {50.25, 51.6, 13.5, 15.0}},
    {"rd83gk5", "etrs89", 3399, 4258, kRd83, {50.25, 51.6, 13.5, 15.0}},
    // The ways back
    {"utm32", "gk3", 25832, 31467, kEtrs89, {47.5, 54.9, 7.5, 10.5}},
    {"utm32z", "gk3", 4647, 31467, kEtrs89, {47.5, 54.9, 7.5, 10.5}},
    {"etrs89", "gk4", 4258, 31468, kEtrs89, {47.5, 54.6, 10.5, 13.5}},
    {"utm33", "s42gk4", 25833, 2398, kEtrs89, {50.3, 54.6, 12.0, 13.5}},
    {"utm33", "s42gk5", 25833, 2399, kEtrs89, {50.3, 54.6, 13.5, 15.0}},
    {"utm33z", "s42gk5", 5650, 2399, kEtrs89, {50.3, 54.6, 13.5, 15.0}},
    {"etrs89", "rd83gk5", 4258, 3399, kEtrs89, {50.25, 51.6, 13.5, 15.0}},
};

// Whether PROJ's order of the system is the reverse of ours: the
// Gauss-Krüger systems are northing, easting in the EPSG dataset.
inline bool ProjOrderReversed(std::string_view name) {
  return name.starts_with("gk") || name.starts_with("s42gk") || name.starts_with("rd83gk");
}

// A point of cs2cs (PROJ's order) in the system's own order, and back.
inline Triple SwapToOrder(std::string_view system, Triple p) {
  if (ProjOrderReversed(system)) std::swap(p[0], p[1]);
  return p;
}

// cs2cs as found when the tests were configured.
inline std::vector<Triple> Cs2cs(int from, int to, const std::vector<Triple>& points) {
  return Cs2cs(CS2CS_PROGRAM, from, to, points);
}

// The case's points in its source system (PROJ's order), `n` x `n` of them;
// none when cs2cs failed.
inline std::vector<Triple> Cs2csSourcePoints(const Cs2csCase& c, int n) {
  const Region& r = c.region;
  const std::vector<Triple> geographic = LatticePoints(r.south, r.north, r.west, r.east, n);
  return c.fromEpsg == c.geographicEpsg ? geographic : Cs2cs(c.geographicEpsg, c.fromEpsg, geographic);
}

// How far a result in the target system's own order lies from cs2cs's
// result for the same point [m].
inline double DistanceFromCs2cs(const Cs2csCase& c, double first, double second, const Triple& expected) {
  const Triple result = SwapToOrder(c.to, {first, second, 0.0});
  return c.toEpsg == kEtrs89 ? official_test::GeographicDistance(result[0], result[1], expected[0], expected[1])
                             : official_test::GridDistance(result[0], result[1], expected[0], expected[1]);
}

}  // namespace testing_support
