#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "constants.h"
#include "error.h"
#include "shift_settings.h"

#ifndef _WIN32
#include <cstdlib>
#include <functional>

#include "reliability/child_process.h"
#endif

using namespace Dialog;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

class ShiftSettings : public testing::Test {
 protected:
  void SetUp() override { SetProgramFolder(dir.Path().string()); }
  void TearDown() override {
    SetProgramFolder("");
    Geoid::ShiftParams = {};
  }
  std::string Ini() const { return dir.File("GPS.ini"); }
  TempDir dir;
};

void ExpectParams(const Geoid::ShiftParameters& p, const Geoid::ShiftParameters& q) {
  EXPECT_EQ(p.dx, q.dx);
  EXPECT_EQ(p.dy, q.dy);
  EXPECT_EQ(p.dz, q.dz);
  EXPECT_EQ(p.dm, q.dm);
  EXPECT_EQ(p.rotx, q.rotx);
  EXPECT_EQ(p.roty, q.roty);
  EXPECT_EQ(p.rotz, q.rotz);
}

}  // namespace

TEST_F(ShiftSettings, DefaultsWithoutFileAndNoFileCreated) {
  LoadShiftParams();
  EXPECT_EQ(IniPath, dir.Path().string() + "/GPS.ini");
  ExpectParams(Geoid::ShiftParams, {591.28, 81.35, 396.39, 9.822, -1.477, 0.0736, 1.458});
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

TEST_F(ShiftSettings, FileValuesKeyByKey) {
  WriteFile(Ini(), "[gps]\r\nDM=12.6\r\nrotx=\r\ndx=5 91.28\r\ndy=abc\r\ndz=1,5\r\n");
  LoadShiftParams();
  ExpectParams(Geoid::ShiftParams, {591.28, 0, 1, 12.6, 0, 0.0736, 1.458});
}

TEST_F(ShiftSettings, OverflowingValueRaisesAndKeepsEarlierFields) {
  WriteFile(Ini(), "[GPS]\r\ndx=1\r\ndz=1e999\r\n");
  try {
    LoadShiftParams();
    ADD_FAILURE() << "no error";
  } catch (const Geoid::Error& e) {
    EXPECT_EQ(e.Number(), Geoid::ErrOverflow);
  }
  EXPECT_EQ(Geoid::ShiftParams.dx, 1);
  EXPECT_EQ(Geoid::ShiftParams.dy, 81.35);
}

TEST_F(ShiftSettings, StoreWritesTheSevenKeysInOrder) {
  LoadShiftParams();
  StoreShiftParams({586, 87, 409, 9, -0.52, -0.15, 2.82});
  EXPECT_EQ(ReadFile(Ini()), "[GPS]\r\ndx=586\r\ndy=87\r\ndz=409\r\ndm=9\r\nrotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n");
  LoadShiftParams();
  ExpectParams(Geoid::ShiftParams, {586, 87, 409, 9, -0.52, -0.15, 2.82});
  ExpectParams(ReadShiftParams(Ini()), {586, 87, 409, 9, -0.52, -0.15, 2.82});
}

TEST_F(ShiftSettings, FailedStoreIsReportedNamingTheFile) {
  LoadShiftParams();
  std::filesystem::create_directory(Ini());  // a folder where the file should be
  try {
    StoreShiftParams({1, 2, 3, 4, 5, 6, 7});
    ADD_FAILURE() << "no error";
  } catch (const Geoid::Error& e) {
    EXPECT_EQ(e.Number(), Geoid::ErrFileAccess);
    EXPECT_NE(e.Description().find("GPS.ini"), std::string::npos);
  }
}

#ifndef _WIN32
// An installed program: its folder cannot be written (the test runs it as an
// unprivileged user in a child), so storing goes to the user's
// configuration folder, named by XDG_CONFIG_HOME.
class InstalledShiftSettings : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directory(program.Path() / "bin");
    fs::create_directory(config.Path() / "config");
    // The user owns their configuration folder.
    if (reliability::RunningAsRoot()) {
      ASSERT_EQ(chown(config.File("config").c_str(), reliability::UnprivilegedUid, reliability::UnprivilegedGid), 0);
    }
  }
  std::string Bin() const { return program.File("bin"); }
  std::string BesideProgram() const { return Bin() + "/GPS.ini"; }
  std::string UserFile() const { return config.File("config") + "/GK-Wandler/GPS.ini"; }

  // Runs body as the user of an installed program; the report holds what failed.
  reliability::ChildResult AsUser(const std::function<std::string()>& body) {
    namespace fs = std::filesystem;
    fs::permissions(Bin(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    return reliability::RunInChild({true, -1}, [&](const auto& say) {
      setenv("XDG_CONFIG_HOME", config.File("config").c_str(), 1);
      SetProgramFolder(Bin());
      const std::string failure = body();
      say(failure);
      return failure.empty() ? 0 : 1;
    });
  }

  TempDir program, config;
};

TEST_F(InstalledShiftSettings, StartsFromTheProgramsFileAndStoresForTheUser) {
  const std::string start = "[GPS]\r\ndx=1\r\ndy=2\r\n";
  WriteFile(BesideProgram(), start);
  const auto r = AsUser([&]() -> std::string {
    LoadShiftParams();
    if (IniPath != UserFile()) return "stores into " + IniPath;
    if (Geoid::ShiftParams.dx != 1 || Geoid::ShiftParams.dy != 2 || Geoid::ShiftParams.dz != 396.39)
      return "starting values not from the program's file";
    StoreShiftParams({586, 87, 409, 9, -0.52, -0.15, 2.82});
    LoadShiftParams();
    if (Geoid::ShiftParams.dx != 586 || Geoid::ShiftParams.rotz != 2.82) return "stored values not read back";
    return "";
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(ReadFile(UserFile()), "[GPS]\r\ndx=586\r\ndy=87\r\ndz=409\r\ndm=9\r\nrotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n");
  EXPECT_EQ(ReadFile(BesideProgram()), start);
}

TEST_F(InstalledShiftSettings, AnUnreadableStartingValueNamesTheProgramsFile) {
  WriteFile(BesideProgram(), "[GPS]\r\ndz=1e999\r\n");
  const auto r = AsUser([&]() -> std::string {
    try {
      LoadShiftParams();
      return "no error";
    } catch (const Geoid::Error& e) {
      if (e.Number() != Geoid::ErrOverflow) return "error " + std::to_string(e.Number());
    }
    return IniPath == BesideProgram() ? "" : "the error names " + IniPath;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_FALSE(std::filesystem::exists(UserFile()));
}
#endif
