// gkconv transform without PROJ's database or without the BeTA2007 grid: a
// message that names the Debian package, exit status 2, not a line written,
// never a metre-level fallback.  Each run is a child process with PROJ_DATA
// set, since PROJ keeps the folders it searched for the life of a process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/child_process.h"
#include "common/temp_dir.h"
#include "common/official_test_support.h"
#include "cli/transform_command.h"

using testing_support::TempDir;

namespace {

// gkconv transform in a child with PROJ_DATA=folder: its status, then
// standard output and standard error in the report, after "out:" and "err:".
reliability::ChildResult TransformWithProjData(const std::string& folder, const std::vector<std::string>& args) {
  return reliability::RunInChild({}, [&](const std::function<void(const std::string&)>& say) {
    setenv("PROJ_DATA", folder.c_str(), 1);
    std::ostringstream out, err;
    const int status = Cli::RunTransformCommand(args, out, err);
    say("out:" + out.str() + "err:" + err.str());
    return status;
  });
}

}  // namespace

TEST(TransformMissingData, NamesThePackageAndConvertsNothing) {
  const std::string database = official_test::ProjDataDir();
  ASSERT_FALSE(database.empty());
  TempDir empty, withoutGrids;
  std::filesystem::copy_file(std::filesystem::path(database) / "proj.db", withoutGrids.Path() / "proj.db");
  testing_support::WriteFile(empty.File("punkte.txt"), "4468565.275 5333880.512\n");
  struct Case {
    const TempDir& folder;
    std::vector<std::string> parts;
  } cases[] = {
      {empty, {"proj.db", "libproj25", "proj-data"}},
      {withoutGrids, {"BETA2007.gsb", "proj-data", "Näherung im Meterbereich", "nicht verwendet"}},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--from", "gk4", "--to", "utm32", empty.File("punkte.txt")},
          std::vector<std::string>{"--from", "etrs89", "--to", "gk", "52", "10"},
          // In Hessen the state grid serves in place of BeTA2007, unless the nationwide grid is asked for.
          std::vector<std::string>{"--from", "etrs89", "--to", "gk", "--grid", "beta2007", "51", "10"}}) {
      const reliability::ChildResult r = TransformWithProjData(c.folder.Path().string(), args);
      EXPECT_EQ(r.status, 2) << r.report;
      EXPECT_EQ(r.report.rfind("out:err:gkconv: ", 0), 0u) << r.report;  // nothing on standard output
      for (const std::string& part : c.parts) EXPECT_NE(r.report.find(part), std::string::npos) << r.report;
    }
  }
  // S42/83 needs no grid: without BeTA2007 it converts all the same.
  const reliability::ChildResult s42 =
      TransformWithProjData(withoutGrids.Path().string(), {"--from", "s42gk4", "--to", "utm33", "4500000", "5800000"});
  EXPECT_EQ(s42.status, 0) << s42.report;
  EXPECT_NE(s42.report.find("EPSG:1775"), std::string::npos) << s42.report;
}

// A damaged data file of the program in the folder GKW_DATA_DIR names, which
// is searched first: exit status 2, the file and the package named, not a line
// written, never the next folder's file or another grid.
TEST(TransformMissingData, DamagedProgramDataInGkwDataDir) {
  TempDir data;
  for (const char* file : {"de_hvbg_hessen_HeTA2010.tif", "de_bkg_gcg2016.tif", "germany_states_simplify200.geojson"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directories(data.Path());
    testing_support::WriteFile(data.File(file), "II*\0 not a grid");
    const reliability::ChildResult r = reliability::RunInChild({}, [&](const std::function<void(const std::string&)>& say) {
      setenv("GKW_DATA_DIR", data.Path().c_str(), 1);
      std::ostringstream out, err;
      const int status =
          Cli::RunTransformCommand({"--from", "gk3+nhn", "--to", "utm32", "3445679.255", "5549804.388", "115.2"}, out, err);
      say("out:" + out.str() + "err:" + err.str());
      return status;
    });
    EXPECT_EQ(r.status, 2) << r.report;
    EXPECT_EQ(r.report.rfind("out:err:gkconv: ", 0), 0u) << r.report;
    EXPECT_NE(r.report.find(data.File(file)), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("gk-wandler neu installieren"), std::string::npos) << r.report;
  }
}
