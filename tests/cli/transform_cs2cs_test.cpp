// gkconv transform against PROJ's cs2cs given the same EPSG codes, through
// the whole text path (reading the file, the default texts of 3 decimals
// for metres and 9 for degrees): within 1 mm on the points of every case of
// common/cs2cs_cases.h, some hundreds in all, with the nationwide grid
// (--grid beta2007) as cs2cs has it.  Points of the lattices outside their
// datum's region are error lines that name it.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "common/cs2cs_cases.h"
#include "cli/transform_command.h"

using namespace Cli;
using testing_support::Cs2csCase;
using testing_support::Triple;

namespace {

constexpr int kLattice = 4;  // points per side of a case's lattice

std::string Text(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

TEST(TransformCs2cs, WithinOneMillimetreThroughTheTextPath) {
  int compared = 0, refused = 0;
  for (const Cs2csCase& c : testing_support::kCs2csCases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::vector<Triple> source = testing_support::Cs2csSourcePoints(c, kLattice);
    ASSERT_EQ(source.size(), static_cast<std::size_t>(kLattice * kLattice));
    const std::vector<Triple> expected = testing_support::Cs2cs(c.fromEpsg, c.toEpsg, source);
    ASSERT_EQ(expected.size(), source.size());

    // The same points as a file in the source's own order, with heights.
    std::string input;
    for (const Triple& point : source) {
      const Triple p = testing_support::SwapToOrder(c.from, point);
      input += Text(p[0]) + " " + Text(p[1]) + " " + Text(p[2]) + "\n";
    }
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.File("in.txt"), input);
    std::ostringstream out, err;
    const int status =
        RunTransformCommand({"--from", c.from, "--to", c.to, "--grid", "beta2007", dir.File("in.txt")}, out, err);
    ASSERT_LE(status, 1) << err.str();

    std::istringstream lines(out.str());
    std::string line;
    for (std::size_t i = 0; i < source.size(); ++i) {
      ASSERT_TRUE(std::getline(lines, line));
      if (line.rfind("# Fehler in Zeile " + std::to_string(i + 1) + ": ", 0) == 0) {
        EXPECT_NE(line.find("liegt nicht in"), std::string::npos) << line;
        ++refused;
        continue;
      }
      double v[2];
      std::size_t begin = 0;
      for (double& x : v) {
        const std::size_t tab = line.find('\t', begin);
        std::from_chars(line.data() + begin, line.data() + tab, x);
        begin = tab + 1;
      }
      EXPECT_EQ(line.substr(begin), Text(source[i][2]));  // the height as written
      EXPECT_LT(testing_support::DistanceFromCs2cs(c, v[0], v[1], expected[i]), testing_support::kCs2csTolerance)
          << "line " << i + 1 << ": " << line;
      ++compared;
    }
  }
  EXPECT_EQ(compared + refused, static_cast<int>(std::size(testing_support::kCs2csCases)) * kLattice * kLattice);
  EXPECT_GT(compared, 2 * refused);  // the boxes reach over the borders, but mostly cover the region
}
