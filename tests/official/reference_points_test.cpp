// The reference points that the BKG publishes for BeTA2007
// (common/beta2007_points.h), within 1 mm, in both directions, with the
// nationwide grid asked for (GridChoice::Beta2007); by default those in
// Hessen and the Saarland get their state's grid instead.  And what each
// conversion reports as its operation.
#include <gtest/gtest.h>

#include <string>

#include "common/beta2007_points.h"
#include "common/official_test_support.h"
#include "official/transformer.h"

using namespace Official;
using official_test::GeographicDistance;
using official_test::GridDistance;

namespace {

using beta2007::kGeographic;
using beta2007::kGrid;
using beta2007::kTolerance;

class BeTA2007 : public official_test::SharedTransformer {
 protected:
  static Result Nationwide(const char* from, const char* to, Point p) {
    return transformer_->Transform(ParseSystem(from), ParseSystem(to), p, GridChoice::Beta2007);
  }
};

// The state grid that the default takes for a point, nullptr for BeTA2007.
const char* StateGridTaken(const Result& r) {
  return r.operation->code == "EPSG:9940" ? "HeTA2010" : r.operation->code == "EPSG:9310" ? "SeTa2016" : nullptr;
}

}  // namespace

TEST_F(BeTA2007, GeographicReferencePointsBothWays) {
  int stateGrids = 0;
  for (const auto& p : kGeographic) {
    SCOPED_TRACE(std::to_string(p.dhdnLat) + " " + std::to_string(p.dhdnLon));
    // EPSG:4314 is DHDN geographic, latitude first.
    const Result forward = Nationwide("EPSG:4314", "etrs89", {p.dhdnLat, p.dhdnLon, 0});
    EXPECT_EQ(forward.operation->code, "EPSG:15948");
    EXPECT_LT(GeographicDistance(forward.point.first, forward.point.second, p.etrsLat, p.etrsLon), kTolerance);
    const Result back = Nationwide("etrs89", "EPSG:4314", {p.etrsLat, p.etrsLon, 0});
    EXPECT_LT(GeographicDistance(back.point.first, back.point.second, p.dhdnLat, p.dhdnLon), kTolerance);
    // By default the same, unless the point lies in a state with its own
    // grid: then that grid's result, centimetres away (state_grids_test
    // holds it against cct).
    const Result own = Convert("EPSG:4314", "etrs89", {p.dhdnLat, p.dhdnLon, 0});
    if (StateGridTaken(own)) {
      ++stateGrids;
      EXPECT_EQ(own.fallback, GridFallback::None);
      EXPECT_GT(GeographicDistance(own.point.first, own.point.second, p.etrsLat, p.etrsLon), 0.005);
    } else {
      EXPECT_EQ(own.point.first, forward.point.first);
      EXPECT_EQ(own.point.second, forward.point.second);
    }
  }
  EXPECT_EQ(stateGrids, 2);  // 50°05' N 8° E in Hessen, 49°20' N 7°15' E in the Saarland
}

TEST_F(BeTA2007, GaussKruegerToUtmReferencePointsBothWays) {
  int stateGrids = 0;
  for (const auto& p : kGrid) {
    SCOPED_TRACE(std::string(p.gk) + " -> " + p.utm + " " + std::to_string(p.gkEast));
    const Result forward = Nationwide(p.gk, p.utm, {p.gkEast, p.gkNorth, 0});
    EXPECT_LT(GridDistance(forward.point.first, forward.point.second, p.utmEast, p.utmNorth), kTolerance);
    const Result back = Nationwide(p.utm, p.gk, {p.utmEast, p.utmNorth, 0});
    EXPECT_LT(GridDistance(back.point.first, back.point.second, p.gkEast, p.gkNorth), kTolerance);
    const Result own = Convert(p.gk, p.utm, {p.gkEast, p.gkNorth, 0});
    if (StateGridTaken(own)) {
      ++stateGrids;
      EXPECT_GT(GridDistance(own.point.first, own.point.second, p.utmEast, p.utmNorth), 0.005);
    } else {
      EXPECT_EQ(own.point.first, forward.point.first);
      EXPECT_EQ(own.point.second, forward.point.second);
    }
  }
  EXPECT_EQ(stateGrids, 1);  // gk4 4360897 5657085 lies in Hessen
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
    EXPECT_EQ(r.operation->projectionOnly, c.code[0] == '\0');  // no datum operation, no code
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

// Without a kind of height on one side (Gauss-Krüger without +nhn) the
// height passes through as given.
TEST_F(BeTA2007, HeightsPassThroughUnchanged) {
  for (const char* to : {"utm32", "etrs89", "gk3"}) {
    for (double h : {-12.5, 0.0, 1234.567}) {
      EXPECT_EQ(Convert("gk3", to, {3500000.0, 5600000.0, h}).point.height, h) << to;
    }
  }
  // Through a seven-parameter set as well, where PROJ sees the height.
  EXPECT_EQ(Convert("s42gk4", "utm33", {4500000.0, 5800000.0, 2500.0}).point.height, 2500.0);
}
