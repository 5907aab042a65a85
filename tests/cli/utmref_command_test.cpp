// gkconv transform with UTMREF: as the target (one field in place of the
// two values) and as the source (the UTMREF found in a line by its parts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/transform_command.h"
#include "common/command_run.h"
#include "common/temp_dir.h"

using testing_support::CommandResult;
using testing_support::Contains;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

CommandResult Transform(const std::vector<std::string>& args) {
  return testing_support::RunCommand(Cli::RunTransformCommand, args);
}

CommandResult TransformFile(std::vector<std::string> args, const std::string& input, const TempDir& dir) {
  WriteFile(dir.File("punkte.txt"), input);
  args.push_back(dir.File("punkte.txt"));
  return Transform(args);
}

// UTM zone 32 places 32U MA 77269 51009 at the centre of its square.
constexpr const char* kUtm = "477269.500\t5551009.500";

TEST(GkconvUtmref, Listed) {
  const CommandResult r = Transform({"--list"});
  EXPECT_TRUE(Contains(r.out, "\nutmref ")) << r.out;
}

TEST(GkconvUtmref, AsTheSourceInEveryForm) {
  struct Case {
    std::vector<std::string> point;
    std::string out;
  };
  const Case cases[] = {
      {{"32U", "MA", "77269", "51009"}, std::string(kUtm) + "\n"},
      {{"32UMA7726951009"}, std::string(kUtm) + "\n"},
      {{"32umA", "7726951009", "100"}, std::string(kUtm) + "\t100\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--from", "utmref", "--to", "utm32"};
    args.insert(args.end(), c.point.begin(), c.point.end());
    const CommandResult r = Transform(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(Contains(r.err, "utmref → utm32: ohne Datumsübergang")) << r.err;
  }
  // Lines: a name in front, text behind, the height; ";" with decimal commas.
  const struct {
    std::string input, output;
  } files[] = {
      {"# Einsatzstellen\nP1 32U MA 77269 51009 100 Brandstelle\nP2 32UMA7726951009\n\nP3 32U MA 7726 5100\n"
       "P4 32U MA 7726 510\n",  // two halves of two digits (1 km), then the height
       "# Einsatzstellen\nP1 " + std::string(kUtm) + " 100 Brandstelle\nP2 " + kUtm +
           "\n\nP3 477265.000\t5551005.000\nP4 477500.000\t5526500.000 510\n"},
      {"P1;32U MA 77269 51009;12,5;Text\r\nP2;32UMA7726951009;;\r\n",
       "P1;477269,500;5551009,500;12,5;Text\r\nP2;477269,500;5551009,500;;\r\n"},
      {"P1\t32UMA7726951009\t7\n", "P1\t" + std::string(kUtm) + "\t7\n"},
  };
  for (const auto& f : files) {
    TempDir dir;
    const CommandResult r = TransformFile({"--from", "utmref", "--to", "utm32"}, f.input, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, f.output);
  }
}

TEST(GkconvUtmref, ALineWithoutUtmrefIsAnErrorLine) {
  TempDir dir;
  const CommandResult r =
      TransformFile({"--from", "utmref", "--to", "gk3"}, "P1 32U MA 77269 51009\nP2 32U MA 77269 5100\n", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.out, "\n# Fehler in Zeile 2: kein UTMREF gefunden")) << r.out;
  EXPECT_TRUE(Contains(r.err, ", Zeile 2: kein UTMREF gefunden")) << r.err;
  // the point lies in Hessen: the state's grid
  EXPECT_TRUE(Contains(r.err, "utmref → gk3: HeTA2010")) << r.err;
  EXPECT_TRUE(Contains(r.err, "Land: Hessen")) << r.err;
}

TEST(GkconvUtmref, AHeightBehindItIsNeverPassedOffAsANormalHeight) {
  TempDir dir;
  // A UTMREF's height is ellipsoidal: written on as it stands for utm32,
  // refused for a target that would need it converted.
  CommandResult r = TransformFile({"--from", "utmref", "--to", "utm32+nhn"}, "P1 32U MA 77269 51009 180.5\n", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.out, "# Fehler in Zeile 1: die Höhe hinter einem UTMREF wird nicht umgerechnet")) << r.out;
  r = TransformFile({"--from", "utmref", "--to", "utm32+nhn"}, "P1 32U MA 77269 51009\n", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  r = TransformFile({"--from", "utmref", "--to", "utm32"}, "P1 32U MA 77269 51009 180.5\n", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "180.5")) << r.out;
  // Towards UTMREF a normal height is converted to the ellipsoidal one,
  // as for etrs89 (ζ is about 48 m here).
  const std::string gk = "P1 3436000 5550000 100.000\n";
  const CommandResult etrs = TransformFile({"--from", "gk3+nhn", "--to", "etrs89"}, gk, dir);
  const CommandResult utmref = TransformFile({"--from", "gk3+nhn", "--to", "utmref"}, gk, dir);
  ASSERT_EQ(etrs.status, 0) << etrs.err;
  ASSERT_EQ(utmref.status, 0) << utmref.err;
  const std::string height = etrs.out.substr(etrs.out.rfind('\t') + 1);
  EXPECT_NE(height, "100.000\n");
  EXPECT_EQ(utmref.out.substr(utmref.out.size() - height.size()), height) << utmref.out;
}

TEST(GkconvUtmref, AsTheTargetOneFieldInPlaceOfTwo) {
  const CommandResult point = Transform({"--from", "utm32", "--to", "utmref", "477269.5", "5551009.5"});
  EXPECT_EQ(point.status, 0) << point.err;
  EXPECT_EQ(point.out, "32U MA 77269 51009\n");
  TempDir dir;
  const CommandResult r = TransformFile({"--from", "etrs89", "--to", "utmref"},
                                        "P1;50,110899;8,682099;12,5;Text\nP2;50,110899;8,682099;0\n", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "P1;32U MA 77269 51009;12,5;Text\nP2;32U MA 77269 51009;0\n");
  const CommandResult blanks =
      TransformFile({"--from", "utm32", "--to", "utmref"}, "P1 477269.5 5551009.5 100 Text\n", dir);
  EXPECT_EQ(blanks.out, "P1 32U MA 77269 51009\t100 Text\n");
  // From utmref to utmref: the same square.
  EXPECT_EQ(Transform({"--from", "utmref", "--to", "utmref", "32UMA7726951009"}).out, "32U MA 77269 51009\n");
}

}  // namespace
