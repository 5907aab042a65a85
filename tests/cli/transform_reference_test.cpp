// The published BeTA2007 reference points (common/beta2007_points.h) through
// gkconv transform --grid beta2007, as arguments and as a file, both ways,
// within 1 mm.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "common/beta2007_points.h"
#include "common/temp_dir.h"
#include "common/official_test_support.h"
#include "cli/transform_command.h"

using namespace Cli;
using beta2007::kTolerance;
using official_test::GeographicDistance;
using official_test::GridDistance;

namespace {

// The two coordinates of each line of gkconv transform --full.
std::vector<std::pair<double, double>> Transformed(const std::vector<std::string>& args) {
  // Each line is split at its first tab: the text before it is the first coordinate, and the text
  // after it is the second. from_chars stops at the first character that is not part of a number,
  // so a third column after the second value is ignored. A field that does not parse stays 0, and
  // that point then fails the distance check.
  std::ostringstream out, err;
  // A non-zero status fails the test with the command's error text, but whatever was written is
  // still parsed and returned.
  EXPECT_EQ(RunTransformCommand(args, out, err), 0) << err.str();
  std::vector<std::pair<double, double>> points;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    double a = 0, b = 0;
    std::from_chars(line.data(), line.data() + tab, a);
    std::from_chars(line.data() + tab + 1, line.data() + line.size(), b);
    points.emplace_back(a, b);
  }
  return points;
}

std::string Text(double v) {
  std::ostringstream s;
  // 15 significant digits write the reference values as their tables have them, for example
  // 5333880.512 with all its decimals. A fixed 3 or 9 decimals could add rounding of their own on
  // top of the 1 mm tolerance.
  s.precision(15);
  s << v;
  return s.str();
}

}  // namespace

TEST(TransformReferencePoints, GaussKruegerAndUtmAsArguments) {
  for (const auto& p : beta2007::kGrid) {
    SCOPED_TRACE(std::string(p.gk) + " -> " + p.utm + " " + Text(p.gkEast));
    // Each direction is one run with the point as arguments, so exactly one output line is
    // expected.
    const auto forward =
        Transformed({"--from", p.gk, "--to", p.utm, "--grid", "beta2007", "--full", Text(p.gkEast), Text(p.gkNorth)});
    ASSERT_EQ(forward.size(), 1u);
    EXPECT_LT(GridDistance(forward[0].first, forward[0].second, p.utmEast, p.utmNorth), kTolerance);
    // The way back starts from the published UTM value, not from the forward result, so an error
    // one way cannot offset one the other way.
    const auto back = Transformed({"--from", p.utm, "--to", p.gk, "--grid", "beta2007", "--full", Text(p.utmEast),
                                 Text(p.utmNorth)});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_LT(GridDistance(back[0].first, back[0].second, p.gkEast, p.gkNorth), kTolerance);
  }
}

TEST(TransformReferencePoints, GeographicAsAFile) {
  // DHDN geographic (EPSG:4314, latitude first) to ETRS89 and back.
  testing_support::TempDir dir;
  // Both files hold one point per line in kGeographic order, separated by a blank, with latitude
  // first.
  std::string dhdn, etrs;
  for (const auto& p : beta2007::kGeographic) {
    dhdn += Text(p.dhdnLat) + " " + Text(p.dhdnLon) + "\n";
    etrs += Text(p.etrsLat) + " " + Text(p.etrsLon) + "\n";
  }
  testing_support::WriteFile(dir.File("dhdn.txt"), dhdn);
  testing_support::WriteFile(dir.File("etrs.txt"), etrs);
  const auto forward = Transformed({"--from", "EPSG:4314", "--to", "etrs89", "--grid", "beta2007", "--full",
                                  dir.File("dhdn.txt")});
  const auto back = Transformed({"--from", "etrs89", "--to", "EPSG:4314", "--grid", "beta2007", "--full",
                               dir.File("etrs.txt")});
  const std::size_t n = std::size(beta2007::kGeographic);
  ASSERT_EQ(forward.size(), n);
  ASSERT_EQ(back.size(), n);
  // Output line i is matched with reference point i, which holds because every input line gives
  // exactly one output line; the ASSERT_EQs above check that count.
  for (std::size_t i = 0; i < n; ++i) {
    const auto& p = beta2007::kGeographic[i];
    EXPECT_LT(GeographicDistance(forward[i].first, forward[i].second, p.etrsLat, p.etrsLon), kTolerance) << i;
    EXPECT_LT(GeographicDistance(back[i].first, back[i].second, p.dhdnLat, p.dhdnLon), kTolerance) << i;
  }
}
