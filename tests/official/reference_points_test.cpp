// The reference points that the BKG publishes for BeTA2007 (test data of the
// national NTv2 grid DHDN -> ETRS89: geographic pairs and Gauss-Krüger/UTM
// pairs, the same data PROJ's own tests carry), within 1 mm, in both
// directions; and what each conversion reports as its operation.
#include <gtest/gtest.h>

#include <string>

#include "official_test_support.h"
#include "transformer.h"

using namespace Official;
using official_test::GeographicDistance;
using official_test::GridDistance;

namespace {

constexpr double kTolerance = 0.001;  // [m], the tolerance PROJ's tests hold this data to

class BeTA2007 : public official_test::SharedTransformer {};

// DHDN latitude, longitude -> ETRS89 latitude, longitude [degrees].
struct GeographicPair {
  double dhdnLat, dhdnLon, etrsLat, etrsLon;
};
constexpr GeographicPair kGeographic[] = {
    {53.500000000000, 7.483333333333, 53.498461143331, 7.482506019176},
    {48.833333333333, 10.333333333333, 48.832327188640, 10.332117283303},
    {50.083333333333, 8.000000000000, 50.082172046476, 7.999097344043},
    {54.333333333333, 10.466666666667, 54.331696254077, 10.465373788153},
    {53.766666666667, 13.466666666667, 53.765109112396, 13.464877774631},
    {51.783333333333, 13.000000000000, 51.782006921265, 12.998336654827},
    {47.750000000000, 10.550000000000, 47.749120260296, 10.548775945187},
    {50.666666666667, 13.450000000000, 50.665476385913, 13.448283429558},
    {47.650000000000, 12.950000000000, 47.649155713893, 12.948437185277},
    {54.716666666667, 8.500000000000, 54.714992333813, 8.499027339833},
    {49.333333333333, 7.250000000000, 49.332249456364, 7.249209260581},
    {47.666666666667, 7.533333333333, 47.665765608135, 7.532530252396},
};

// DHDN Gauss-Krüger easting, northing -> ETRS89/UTM easting, northing [m].
struct GridPair {
  const char* gk;
  double gkEast, gkNorth;
  const char* utm;
  double utmEast, utmNorth;
};
constexpr GridPair kGrid[] = {
    {"gk2", 2598417.333192, 5930677.980308, "utm32", 399340.601863, 5928794.177992},
    {"gk2", 2615145.447136, 5281966.148083, "utm32", 389829.267589, 5280195.601333},
    {"gk3", 3597874.421966, 5411397.512092, "utm32", 597759.898637, 5409672.239612},
    {"gk3", 3615881.001454, 5940351.727710, "utm33", 218617.111391, 5945399.220269},
    {"gk3", 3616211.566778, 5291255.078896, "utm33", 166384.067958, 5298018.237122},
    {"gk4", 4596699.814954, 5960328.296681, "utm32", 794226.051532, 5966642.993890},
    {"gk4", 4596699.814954, 5960328.296681, "utm33", 398811.452821, 5958481.617326},
    {"gk4", 4391285.796869, 5291109.755123, "utm32", 616089.408439, 5289578.131827},
    {"gk4", 4571363.304563, 5279411.440581, "utm33", 345930.907036, 5279345.459526},
    {"gk4", 4360897.154310, 5657085.679344, "utm32", 571204.563343, 5653882.476947},
    {"gk5", 5398905.047545, 5960421.130827, "utm33", 398811.452821, 5958481.617326},
    {"gk5", 5346007.854521, 5281010.564511, "utm33", 345930.907036, 5279345.459525},
    {"gk5", 5362005.247500, 5740538.568445, "utm32", 775766.817929, 5744357.999262},
};

}  // namespace

TEST_F(BeTA2007, GeographicReferencePointsBothWays) {
  for (const auto& p : kGeographic) {
    SCOPED_TRACE(std::to_string(p.dhdnLat) + " " + std::to_string(p.dhdnLon));
    // EPSG:4314 is DHDN geographic, latitude first.
    const Result forward = Convert("EPSG:4314", "etrs89", {p.dhdnLat, p.dhdnLon, 0});
    EXPECT_LT(GeographicDistance(forward.point.first, forward.point.second, p.etrsLat, p.etrsLon), kTolerance);
    const Result back = Convert("etrs89", "EPSG:4314", {p.etrsLat, p.etrsLon, 0});
    EXPECT_LT(GeographicDistance(back.point.first, back.point.second, p.dhdnLat, p.dhdnLon), kTolerance);
  }
}

TEST_F(BeTA2007, GaussKruegerToUtmReferencePointsBothWays) {
  for (const auto& p : kGrid) {
    SCOPED_TRACE(std::string(p.gk) + " -> " + p.utm + " " + std::to_string(p.gkEast));
    const Result forward = Convert(p.gk, p.utm, {p.gkEast, p.gkNorth, 0});
    EXPECT_LT(GridDistance(forward.point.first, forward.point.second, p.utmEast, p.utmNorth), kTolerance);
    const Result back = Convert(p.utm, p.gk, {p.utmEast, p.utmNorth, 0});
    EXPECT_LT(GridDistance(back.point.first, back.point.second, p.gkEast, p.gkNorth), kTolerance);
  }
}

TEST_F(BeTA2007, EachConversionReportsItsOperation) {
  struct Case {
    const char* from;
    const char* to;
    Point p;
    const char* name;
    const char* code;
    double accuracy;
    const char* grid;  // part of the one grid file's name, nullptr: no grid
  };
  const Case cases[] = {
      {"gk4", "utm32", {4596699.815, 5960328.297, 0}, "DHDN to ETRS89 (8)", "EPSG:15948", 0.9, "BETA2007"},
      {"utm33", "gk", {398811.453, 5958481.617, 0}, "Inverse of DHDN to ETRS89 (8)", "EPSG:15948", 0.9,
       "BETA2007"},
      {"s42gk4", "etrs89", {4500000.0, 5800000.0, 0}, "Pulkovo 1942(83) to ETRS89 (2)", "EPSG:1775", 0.1,
       nullptr},
      {"utm33", "s42gk5", {400000.0, 5700000.0, 0}, "Inverse of Pulkovo 1942(83) to ETRS89 (2)", "EPSG:1775",
       0.1, nullptr},
      // Saxony's own grid (0.03 m) is not in Debian: the seven-parameter set of RD/83.
      {"rd83gk5", "utm33", {5400000.0, 5650000.0, 0}, "RD/83 to ETRS89 (1)", "EPSG:15868", 1.0, nullptr},
      {"gk4", "gk3", {4400000.0, 5600000.0, 0}, NoDatumChangeName, "", 0.0, nullptr},
      {"etrs89", "utm32z", {51.0, 9.0, 0}, NoDatumChangeName, "", 0.0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const Result r = Convert(c.from, c.to, c.p);
    ASSERT_NE(r.operation, nullptr);
    EXPECT_EQ(r.operation->name, c.name);
    EXPECT_EQ(r.operation->code, c.code);
    ASSERT_TRUE(r.operation->accuracy);
    EXPECT_DOUBLE_EQ(*r.operation->accuracy, c.accuracy);
    if (c.grid) {
      ASSERT_EQ(r.operation->grids.size(), 1u);
      EXPECT_NE(r.operation->grids[0].find(c.grid), std::string::npos) << r.operation->grids[0];
    } else {
      EXPECT_TRUE(r.operation->grids.empty());
    }
  }
  const Result beta = Convert("gk4", "utm32", {4596699.815, 5960328.297, 0});
  const std::string line = DescribeOperation(*beta.operation);
  EXPECT_NE(line.find("DHDN to ETRS89 (8), EPSG:15948, Genauigkeit 0,9 m, Gitter "), std::string::npos) << line;
  EXPECT_NE(line.find("BETA2007"), std::string::npos) << line;
}

TEST_F(BeTA2007, HeightsPassThroughUnchanged) {
  for (const char* to : {"utm32", "etrs89", "gk3"}) {
    for (double h : {-12.5, 0.0, 1234.567}) {
      EXPECT_EQ(Convert("gk3", to, {3500000.0, 5600000.0, h}).point.height, h) << to;
    }
  }
  // Through a seven-parameter set as well, where PROJ sees the height.
  EXPECT_EQ(Convert("s42gk4", "utm33", {4500000.0, 5800000.0, 2500.0}).point.height, 2500.0);
}
