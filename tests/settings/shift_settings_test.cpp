#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "constants.h"
#include "error.h"
#include "shift_settings.h"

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
