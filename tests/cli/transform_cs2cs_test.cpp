// gkconv transform against PROJ's cs2cs given the same EPSG codes, through
// the whole text path (reading the file, the default texts of 3 decimals
// for metres and 9 for degrees): within 1 mm on points across each
// system's area, some hundred in all.  The points are made as latitudes and
// longitudes over a lattice, projected into the source system by cs2cs
// itself (a projection only), then converted by cs2cs and by gkconv.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "common/cs2cs_run.h"
#include "common/official_test_support.h"
#include "transform_command.h"

using namespace gkconv;
using official_test::GeographicDistance;
using official_test::GridDistance;
using testing_support::Triple;

namespace {

constexpr double kTolerance = 0.001;  // [m]
constexpr int kLattice = 4;           // points per side of a case's lattice

struct Case {
  const char* from;
  const char* to;
  int fromEpsg, toEpsg;
  int geographicEpsg;  // the source datum's geographic system
  bool fromGaussKrueger, toGaussKrueger;  // northing first in PROJ's order
  double south, north, west, east;  // where the points lie [degrees]
};

constexpr int kDhdn = 4314, kPulkovo83 = 4178, kRd83 = 4745, kEtrs89 = 4258;

constexpr Case kCases[] = {
    {"gk2", "utm32", 31466, 25832, kDhdn, true, false, 49.2, 53.7, 5.95, 7.5},
    {"gk3", "etrs89", 31467, 4258, kDhdn, true, false, 47.5, 54.9, 7.5, 10.5},
    {"gk4", "utm32", 31468, 25832, kDhdn, true, false, 47.5, 54.6, 10.5, 13.5},
    {"gk4", "utm33", 31468, 25833, kDhdn, true, false, 47.5, 54.6, 10.5, 13.5},
    {"gk5", "utm33z", 31469, 5650, kDhdn, true, false, 47.7, 54.6, 13.5, 15.0},
    {"s42gk4", "utm33", 2398, 25833, kPulkovo83, true, false, 50.3, 54.6, 10.5, 13.5},
    {"rd83gk5", "etrs89", 3399, 4258, kRd83, true, false, 50.25, 51.6, 13.5, 15.0},
    {"utm32", "gk3", 25832, 31467, kEtrs89, false, true, 47.5, 54.9, 7.5, 10.5},
    {"etrs89", "gk4", 4258, 31468, kEtrs89, false, true, 47.5, 54.6, 10.5, 13.5},
    {"utm33", "s42gk5", 25833, 2399, kEtrs89, false, true, 50.3, 54.6, 13.5, 15.0},
};

std::vector<Triple> Cs2cs(int from, int to, const std::vector<Triple>& points) {
  return testing_support::Cs2cs(CS2CS_PROGRAM, from, to, points);
}

std::string Text(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

TEST(TransformCs2cs, WithinOneMillimetreThroughTheTextPath) {
  int compared = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::vector<Triple> geographic = testing_support::LatticePoints(c.south, c.north, c.west, c.east, kLattice);
    const std::vector<Triple> source =
        c.fromEpsg == c.geographicEpsg ? geographic : Cs2cs(c.geographicEpsg, c.fromEpsg, geographic);
    ASSERT_EQ(source.size(), geographic.size());
    const std::vector<Triple> expected = Cs2cs(c.fromEpsg, c.toEpsg, source);
    ASSERT_EQ(expected.size(), source.size());

    // The same points as a file in the source's own order, with heights.
    std::string input;
    for (const Triple& p : source) {
      const double first = c.fromGaussKrueger ? p[1] : p[0], second = c.fromGaussKrueger ? p[0] : p[1];
      input += Text(first) + " " + Text(second) + " " + Text(p[2]) + "\n";
    }
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.File("in.txt"), input);
    std::ostringstream out, err;
    ASSERT_EQ(RunTransformCommand({"--from", c.from, "--to", c.to, dir.File("in.txt")}, out, err), 0) << err.str();

    std::istringstream lines(out.str());
    std::string line;
    for (std::size_t i = 0; i < source.size(); ++i) {
      ASSERT_TRUE(std::getline(lines, line));
      double v[2];
      std::size_t begin = 0;
      for (double& x : v) {
        const std::size_t tab = line.find('\t', begin);
        std::from_chars(line.data() + begin, line.data() + tab, x);
        begin = tab + 1;
      }
      EXPECT_EQ(line.substr(begin), Text(source[i][2]));  // the height as written
      if (c.toGaussKrueger) std::swap(v[0], v[1]);
      const Triple& e = expected[i];
      const double distance = c.toEpsg == kEtrs89 ? GeographicDistance(v[0], v[1], e[0], e[1])
                                                  : GridDistance(v[0], v[1], e[0], e[1]);
      EXPECT_LT(distance, kTolerance) << "line " << i + 1 << ": " << line;
      ++compared;
    }
  }
  EXPECT_EQ(compared, static_cast<int>(std::size(kCases)) * kLattice * kLattice);
}
