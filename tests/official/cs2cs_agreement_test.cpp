// Agreement of the official transformations with PROJ's cs2cs given the
// same EPSG codes: within 1 mm on the points of every case of
// common/cs2cs_cases.h, the transformer called directly with the nationwide
// grid, as cs2cs has it from Debian's proj-data.  The lattices are boxes:
// their points outside the datum's region (abroad, S42/83 in the west) are
// refused by the state they lie in, where cs2cs goes by the bounding box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/command_run.h"
#include "common/cs2cs_cases.h"
#include "official/transformer.h"

using namespace Official;
using testing_support::Cs2csCase;
using testing_support::Triple;

namespace {

constexpr int kLattice = 5;  // points per side of a case's lattice

}  // namespace

TEST(Cs2csAgreement, WithinOneMillimetreAcrossGermany) {
  TransformerSetup setup = ProgramSetup();  // PROJ's own search paths, as cs2cs uses them
  setup.grids = GridChoice::Beta2007;
  Transformer transformer(setup);
  int compared = 0, refused = 0;
  for (const Cs2csCase& c : testing_support::kCs2csCases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::vector<Triple> source = testing_support::Cs2csSourcePoints(c, kLattice);
    ASSERT_EQ(source.size(), static_cast<std::size_t>(kLattice * kLattice));
    const std::vector<Triple> expected = testing_support::Cs2cs(c.fromEpsg, c.toEpsg, source);
    ASSERT_EQ(expected.size(), source.size());

    const System from = ParseSystem(c.from), to = ParseSystem(c.to);
    for (std::size_t i = 0; i < source.size(); ++i) {
      const Triple ours = testing_support::SwapToOrder(c.from, source[i]);
      Result r;
      try {
        r = transformer.Transform(from, to, Point{ours[0], ours[1], ours[2]});
      } catch (const Error& e) {
        EXPECT_TRUE(testing_support::Contains(e.what(), "liegt nicht in")) << e.what();
        ++refused;
        continue;
      }
      EXPECT_EQ(r.targetEpsg, c.toEpsg);
      EXPECT_EQ(r.point.height, source[i][2]);
      EXPECT_LT(testing_support::DistanceFromCs2cs(c, r.point.first, r.point.second, expected[i]),
                testing_support::kCs2csTolerance)
          << "point " << i << ": " << source[i][0] << ' ' << source[i][1];
      ++compared;
    }
  }
  EXPECT_EQ(compared + refused, static_cast<int>(std::size(testing_support::kCs2csCases)) * kLattice * kLattice);
  EXPECT_GT(compared, 2 * refused);  // the boxes reach over the borders, but mostly cover the region
}
