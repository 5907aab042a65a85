// The program's data files (the state boundaries, GCG2016, HeTA2010,
// SeTa2016) missing, empty, shortened or garbage, each in a folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "common/command_run.h"
#include "common/official_test_support.h"
#include "common/temp_dir.h"
#include "official/state_source.h"
#include "official/transformer.h"

using namespace Official;
using testing_support::Contains;
using testing_support::TempDir;

namespace {

// A folder holding the program's data files, one of them missing, empty,
// shortened or of the right size but garbage.
enum class Damage { Missing, Empty, Shortened, Garbage };

void CopyDataWith(const TempDir& folder, const std::string& damaged, Damage damage) {
  for (const char* name : {"de_bkg_gcg2016.tif", "de_hvbg_hessen_HeTA2010.tif", "de_lgvl_saarland_SeTa2016.tif",
                           "germany_states_simplify200.geojson"}) {
    const std::filesystem::path source = std::filesystem::path(GKW_TEST_DATA_DIR) / name;
    const std::string target = folder.File(name);
    if (name != damaged) {
      std::filesystem::copy_file(source, target);
      continue;
    }
    const std::string content = testing_support::ReadFile(source.string());
    std::string garbage(content.size(), '\0');
    std::mt19937 random(7);
    for (char& c : garbage) c = static_cast<char>(random());
    switch (damage) {
      case Damage::Missing: break;
      case Damage::Empty: testing_support::WriteFile(target, ""); break;
      case Damage::Shortened: testing_support::WriteFile(target, content.substr(0, content.size() / 2)); break;
      case Damage::Garbage: testing_support::WriteFile(target, garbage); break;
    }
  }
}

}  // namespace

// Each data file of the program missing, empty, shortened or garbage: an
// error that names the file and the package to install again, for a
// conversion that needs all four (DHDN with NHN heights to UTM), never a
// conversion with another grid or without the height.
TEST(DataFiles, DamagedOrMissingNameTheFileAndThePackage) {
  for (const char* file : {"de_bkg_gcg2016.tif", "de_hvbg_hessen_HeTA2010.tif", "de_lgvl_saarland_SeTa2016.tif",
                           "germany_states_simplify200.geojson"}) {
    for (Damage damage : {Damage::Missing, Damage::Empty, Damage::Shortened, Damage::Garbage}) {
      SCOPED_TRACE(std::string(file) + " " + std::to_string(static_cast<int>(damage)));
      TempDir folder;
      CopyDataWith(folder, file, damage);
      TransformerSetup setup;
      setup.dataFolders = {folder.Path().string()};
      setup.projDataDirectory = official_test::ProjDataDir();
      setup.states = std::make_shared<StateSource>(setup.dataFolders);
      Transformer transformer(setup);
      const std::optional<Error> error = official_test::ErrorOf([&] {
        transformer.Transform(ParseSystem("gk3+nhn"), ParseSystem("utm32"), {3445679.255, 5549804.388, 115.2});
      });
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Kind(), ErrorKind::MissingData) << error->what();
      EXPECT_TRUE(Contains(error->what(), file)) << error->what();
      EXPECT_TRUE(Contains(error->what(), "Paket gk-wandler neu installieren")) << error->what();
    }
  }
  // All four in place: the same conversion runs.
  TempDir folder;
  CopyDataWith(folder, "", Damage::Missing);
  TransformerSetup setup;
  setup.dataFolders = {folder.Path().string()};
  setup.projDataDirectory = official_test::ProjDataDir();
  setup.states = std::make_shared<StateSource>(setup.dataFolders);
  Transformer transformer(setup);
  const Result r =
      transformer.Transform(ParseSystem("gk3+nhn"), ParseSystem("utm32"), {3445679.255, 5549804.388, 115.2});
  EXPECT_EQ(r.operation->code, "EPSG:9940");
}
