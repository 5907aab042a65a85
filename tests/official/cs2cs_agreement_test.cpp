// Agreement with PROJ's cs2cs (Debian's proj-bin) given the same EPSG codes:
// within 1 mm on points across each system's area, for DHDN zones 2-5 to
// UTM 32/33 and ETRS89, S42/83 and RD/83 zones to ETRS89 and UTM, the
// systems with the zone in front of the easting, and the ways back.
//
// The points are made as latitudes and longitudes in the source datum over a
// lattice of the zone's part of the area, projected into the source system by
// cs2cs itself (a projection only), then converted by cs2cs and by the
// transformer.  cs2cs reads and writes each EPSG code in PROJ's axis order:
// northing first for the Gauss-Krüger systems, latitude first for ETRS89.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cs2cs_run.h"
#include "common/official_test_support.h"
#include "transformer.h"

using namespace Official;
using official_test::GeographicDistance;
using official_test::GridDistance;

namespace {

constexpr double kTolerance = 0.001;  // [m]
constexpr int kLattice = 5;           // points per side of a case's lattice

using testing_support::Triple;

struct Region {
  double south, north, west, east;  // [degrees]
};

struct Case {
  const char* from;
  const char* to;
  int fromEpsg, toEpsg;
  int geographicEpsg;  // the source datum's geographic system
  Region region;       // where the points lie
};

constexpr int kDhdn = 4314, kPulkovo83 = 4178, kRd83 = 4745, kEtrs89 = 4258;

constexpr Case kCases[] = {
    // DHDN (BeTA2007)
    {"gk2", "utm32", 31466, 25832, kDhdn, {49.2, 53.7, 5.95, 7.5}},
    {"gk2", "etrs89", 31466, 4258, kDhdn, {49.2, 53.7, 5.95, 7.5}},
    {"gk3", "utm32", 31467, 25832, kDhdn, {47.5, 54.9, 7.5, 10.5}},
    {"gk3", "utm32z", 31467, 4647, kDhdn, {47.5, 54.9, 7.5, 10.5}},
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
    // The ways back
    {"utm32z", "gk3", 4647, 31467, kEtrs89, {47.5, 54.9, 7.5, 10.5}},
    {"etrs89", "gk4", 4258, 31468, kEtrs89, {47.5, 54.6, 10.5, 13.5}},
    {"utm33", "s42gk4", 25833, 2398, kEtrs89, {50.3, 54.6, 12.0, 13.5}},
    {"utm33z", "s42gk5", 5650, 2399, kEtrs89, {50.3, 54.6, 13.5, 15.0}},
    {"etrs89", "rd83gk5", 4258, 3399, kEtrs89, {50.25, 51.6, 13.5, 15.0}},
};

// Whether PROJ's order of the system is the reverse of ours: the
// Gauss-Krüger systems are northing, easting in the EPSG dataset.
bool ProjOrderReversed(const std::string& name) {
  return name.rfind("gk", 0) == 0 || name.rfind("s42gk", 0) == 0 || name.rfind("rd83gk", 0) == 0;
}

bool IsGeographic(int epsg) { return epsg == kEtrs89; }

std::vector<Triple> Cs2cs(int from, int to, const std::vector<Triple>& points) {
  return testing_support::Cs2cs(CS2CS_PROGRAM, from, to, points);
}

}  // namespace

TEST(Cs2csAgreement, WithinOneMillimetreAcrossGermany) {
  Transformer transformer;  // PROJ's own search paths, as cs2cs uses them
  int compared = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const Region& r = c.region;
    const std::vector<Triple> geographic = testing_support::LatticePoints(r.south, r.north, r.west, r.east, kLattice);
    const std::vector<Triple> source =
        c.fromEpsg == c.geographicEpsg ? geographic : Cs2cs(c.geographicEpsg, c.fromEpsg, geographic);
    ASSERT_EQ(source.size(), geographic.size());
    const std::vector<Triple> expected = Cs2cs(c.fromEpsg, c.toEpsg, source);
    ASSERT_EQ(expected.size(), source.size());

    const System from = ParseSystem(c.from), to = ParseSystem(c.to);
    for (std::size_t i = 0; i < source.size(); ++i) {
      Point p{source[i][0], source[i][1], source[i][2]};
      if (ProjOrderReversed(c.from)) std::swap(p.first, p.second);
      Result r = transformer.Transform(from, to, p);
      EXPECT_EQ(r.targetEpsg, c.toEpsg);
      EXPECT_EQ(r.point.height, source[i][2]);
      if (ProjOrderReversed(c.to)) std::swap(r.point.first, r.point.second);
      const Triple& e = expected[i];
      const double distance = IsGeographic(c.toEpsg)
                                  ? GeographicDistance(r.point.first, r.point.second, e[0], e[1])
                                  : GridDistance(r.point.first, r.point.second, e[0], e[1]);
      EXPECT_LT(distance, kTolerance) << "point " << i << ": " << source[i][0] << ' ' << source[i][1];
      ++compared;
    }
  }
  EXPECT_EQ(compared, static_cast<int>(std::size(kCases)) * kLattice * kLattice);
}
