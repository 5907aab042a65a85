#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/default_points.h"
#include "common/temp_dir.h"
#include "geodesy/constants.h"
#include "geodesy/error.h"
#include "settings/file_locations.h"
#include "settings/profile_file.h"
#include "settings/shift_settings.h"

#ifndef _WIN32
#include <cstdlib>
#include <functional>

#include "common/child_process.h"
#endif

using Settings::LoadShiftParams;
using Settings::ReadShiftParams;
using Settings::ShiftValueProblem;
using Settings::StoreShiftParams;
using testing_support::DefaultShift;
using testing_support::NrwShift;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

class ShiftSettingsTest : public testing::Test {
 protected:
  std::string Ini() const { return dir.File("GPS.ini"); }
  TempDir dir;
  Settings::ShiftSettings settings{dir.Path().string()};
};

void ExpectParams(const Geodesy::ShiftParameters& p, const Geodesy::ShiftParameters& q) {
  EXPECT_EQ(p.dx, q.dx);
  EXPECT_EQ(p.dy, q.dy);
  EXPECT_EQ(p.dz, q.dz);
  EXPECT_EQ(p.dm, q.dm);
  EXPECT_EQ(p.rotx, q.rotx);
  EXPECT_EQ(p.roty, q.roty);
  EXPECT_EQ(p.rotz, q.rotz);
}

}  // namespace

TEST_F(ShiftSettingsTest, DefaultsWithoutFileAndNoFileCreated) {
  LoadShiftParams(settings);
  EXPECT_EQ(settings.IniPath, dir.Path().string() + "/GPS.ini");
  ExpectParams(settings.ShiftParams, DefaultShift);
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

namespace Settings {
// A problem as the test reports show it.
void PrintTo(const ShiftValueProblem& p, std::ostream* os) {
  *os << p.key << "=\"" << p.text << "\" fault " << static_cast<int>(p.fault);
}
}  // namespace Settings

// Hand-edited files: a value is taken when it is one number as the program
// writes it (blanks around it are not part of it); any other value keeps
// its key at the built-in value and is listed with its text and fault, in
// the order of the keys.  LoadShiftParams and ReadShiftParams read alike,
// and nothing is raised.
struct HandEditedCase {
  const char* name;
  std::string file;
  Geodesy::ShiftParameters params;
  std::vector<ShiftValueProblem> problems;
};

constexpr auto NotANumber = Settings::ShiftValueFault::NotANumber;
constexpr auto Overflow = Settings::ShiftValueFault::Overflow;

Geodesy::ShiftParameters DefaultsWith(double Geodesy::ShiftParameters::*field, double value) {
  Geodesy::ShiftParameters p = DefaultShift;
  p.*field = value;
  return p;
}

class HandEditedIni : public ShiftSettingsTest, public testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedIni, TakesWholeNumbersAndListsEveryOtherValue) {
  const HandEditedCase& c = GetParam();
  WriteFile(Ini(), c.file);
  LoadShiftParams(settings);
  EXPECT_EQ(settings.readPath, Ini());
  ExpectParams(settings.ShiftParams, c.params);
  EXPECT_EQ(settings.problems, c.problems);
  const Settings::ShiftParamsReading read = ReadShiftParams(Ini());
  ExpectParams(read.params, c.params);
  EXPECT_EQ(read.problems, c.problems);
}

const std::string TooLongValue(600, '1');

INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditedIni,
    testing::Values(
        HandEditedCase{"DecimalComma", "[GPS]\r\ndx=591,28\r\n", DefaultShift, {{"dx", "591,28", NotANumber}}},
        HandEditedCase{"Text", "[GPS]\r\ndy=abc\r\n", DefaultShift, {{"dy", "abc", NotANumber}}},
        HandEditedCase{"Empty", "[GPS]\r\ndz=\r\n", DefaultShift, {{"dz", "", NotANumber}}},
        HandEditedCase{"Overflow", "[GPS]\r\ndx=1\r\ndm=1e999\r\n", DefaultsWith(&Geodesy::ShiftParameters::dx, 1),
                       {{"dm", "1e999", Overflow}}},
        HandEditedCase{"NegativeOverflowOfTheLastKey", "[gps]\r\nROTZ=-1e999\r\n", DefaultShift,
                       {{"rotz", "-1e999", Overflow}}},
        HandEditedCase{"BlanksAround", "[GPS]\r\ndx= 591.28 \r\ndy=\t2.5\t\r\n",
                       DefaultsWith(&Geodesy::ShiftParameters::dy, 2.5), {}},
        HandEditedCase{"BlankInside", "[GPS]\r\ndx=5 91.28\r\n", DefaultShift, {{"dx", "5 91.28", NotANumber}}},
        HandEditedCase{"TextBehindTheNumber", "[GPS]\r\nroty=12.5abc\r\n", DefaultShift,
                       {{"roty", "12.5abc", NotANumber}}},
        HandEditedCase{"CommentBehindTheNumber", "[GPS]\r\nrotx=-1.5 ; alt\r\n", DefaultShift,
                       {{"rotx", "-1.5 ; alt", NotANumber}}},
        HandEditedCase{"TooLongToBeWhole", "[GPS]\r\ndx=" + TooLongValue + "\r\n", DefaultShift,
                       {{"dx", std::string(Settings::ProfileValueMax, '1'), Settings::ShiftValueFault::TooLong}}},
        HandEditedCase{"SeveralInTheOrderOfTheKeys", "[GPS]\r\nrotx=abc\r\ndy=2\r\ndx=591,28\r\n",
                       DefaultsWith(&Geodesy::ShiftParameters::dy, 2),
                       {{"dx", "591,28", NotANumber}, {"rotx", "abc", NotANumber}}},
        HandEditedCase{"WrittenByTheProgram", testing_support::NrwIni, NrwShift, {}},
        HandEditedCase{"ExponentFormsTheProgramWrites", "[GPS]\r\ndm=1E-05\r\nrotz=-2.5E-07\r\ndx=1E+15\r\n",
                       {1e15, 81.35, 396.39, 1e-5, -1.477, 0.0736, -2.5e-7}, {}},
        HandEditedCase{"MissingKeys", "[GPS]\r\ndm=12.6\r\n", DefaultsWith(&Geodesy::ShiftParameters::dm, 12.6), {}},
        HandEditedCase{"OtherSectionsAreNotRead", "[Other]\r\ndx=abc\r\n[GPS]\r\nDX=1\r\n",
                       DefaultsWith(&Geodesy::ShiftParameters::dx, 1), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShiftProblemsText, NamesTheFileAndEachKeyWithItsTextAndFault) {
  const std::vector<ShiftValueProblem> problems = {
      {"dx", "591,28", NotANumber},
      {"dy", "abc", NotANumber},
      {"dz", "", NotANumber},
      {"dm", "1e999", Overflow},
      {"rotx", std::string(45, 'x') + "ä", Settings::ShiftValueFault::TooLong},
      {"roty", std::string(39, 'a') + "äö", NotANumber},
  };
  EXPECT_EQ(Settings::ShiftProblemsText("/x/GPS.ini", problems),
            "Die Datei \"/x/GPS.ini\" enthält Datum-Shift-Parameter, die nicht gelesen werden können:\n"
            "  dx=591,28  (keine Zahl: Dezimaltrenner ist der Punkt \".\")\n"
            "  dy=abc  (keine Zahl)\n"
            "  dz=  (leer)\n"
            "  dm=1e999  (Zahl zu groß)\n"
            "  rotx=" + std::string(40, 'x') + "…  (zu lang, 511 Zeichen oder mehr)\n"
            "  roty=" + std::string(39, 'a') + "ä…  (keine Zahl)\n");
}

// Storing the set in use (the built-in values where the file had none)
// writes all seven keys: the next load finds the file whole.
TEST_F(ShiftSettingsTest, StoringRepairsTheFile) {
  WriteFile(Ini(), "; Messung 1998\r\n[GPS]\r\ndx=591,28\r\ndy=2\r\ndz=\r\n");
  LoadShiftParams(settings);
  ASSERT_EQ(settings.problems.size(), 2u);
  settings.reportedProblems = settings.problems;
  StoreShiftParams(settings, settings.ShiftParams);
  EXPECT_TRUE(settings.problems.empty());
  EXPECT_TRUE(settings.reportedProblems.empty());
  EXPECT_EQ(ReadFile(Ini()),
            "; Messung 1998\r\n[GPS]\r\ndx=591.28\r\ndy=2\r\ndz=396.39\r\ndm=9.822\r\nrotx=-1.477\r\n"
            "roty=0.0736\r\nrotz=1.458\r\n");
  Settings::ShiftSettings later{dir.Path().string()};
  LoadShiftParams(later);
  EXPECT_TRUE(later.problems.empty());
  ExpectParams(later.ShiftParams, DefaultsWith(&Geodesy::ShiftParameters::dy, 2));
}

TEST_F(ShiftSettingsTest, StoreWritesTheSevenKeysInOrderAndTakesThemOver) {
  LoadShiftParams(settings);
  StoreShiftParams(settings, NrwShift);
  ExpectParams(settings.ShiftParams, NrwShift);
  EXPECT_EQ(ReadFile(Ini()), testing_support::NrwIni);
  Settings::ShiftSettings later{dir.Path().string()};
  LoadShiftParams(later);
  ExpectParams(later.ShiftParams, NrwShift);
  ExpectParams(ReadShiftParams(Ini()).params, NrwShift);
}

TEST_F(ShiftSettingsTest, StoreKeepsEveryOtherLineOfTheFile) {
  const std::string before = "; Kommentar\r\n[Other]\r\ndx=7\r\n[GPS]\nDY=1\nfremd=x\n\n[Z]\r\n";
  WriteFile(Ini(), before);
  LoadShiftParams(settings);
  StoreShiftParams(settings, NrwShift);
  EXPECT_EQ(ReadFile(Ini()),
            "; Kommentar\r\n[Other]\r\ndx=7\r\n[GPS]\ndy=87\nfremd=x\ndx=586\r\ndz=409\r\ndm=9\r\n"
            "rotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n\n[Z]\r\n");
}

// A GPS.ini copied from Windows may have its name in another case; it is
// the profile file, read and written, and no second file is made.
TEST_F(ShiftSettingsTest, ProfileFileInAnotherCaseIsUsedAndWritten) {
  WriteFile(dir.File("gps.ini"), "[GPS]\r\ndx=1\r\n");
  LoadShiftParams(settings);
  EXPECT_EQ(settings.IniPath, dir.File("gps.ini"));
  EXPECT_EQ(settings.ShiftParams.dx, 1);
  StoreShiftParams(settings, NrwShift);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"gps.ini"});
  ExpectParams(ReadShiftParams(dir.File("gps.ini")).params, NrwShift);

  // The exact name wins, and of several others the first in order.
  WriteFile(dir.File("Gps.Ini"), "");
  EXPECT_EQ(Settings::ProfileFileIn(dir.Path().string()), dir.File("Gps.Ini"));
  WriteFile(dir.File("GPS.ini"), "");
  EXPECT_EQ(Settings::ProfileFileIn(dir.Path().string()), dir.File("GPS.ini"));
}

TEST_F(ShiftSettingsTest, FailedStoreIsReportedNamingTheFileAndChangesNothing) {
  LoadShiftParams(settings);
  std::filesystem::create_directory(Ini());  // a folder where the file should be
  try {
    StoreShiftParams(settings, {1, 2, 3, 4, 5, 6, 7});
    ADD_FAILURE() << "no error";
  } catch (const Geodesy::Error& e) {
    EXPECT_EQ(e.Number(), Geodesy::ErrFileAccess);
    EXPECT_NE(e.Description().find("GPS.ini"), std::string::npos);
  }
  ExpectParams(settings.ShiftParams, DefaultShift);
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
  reliability::ChildResult AsUser(const std::function<std::string(Settings::ShiftSettings&)>& body) {
    namespace fs = std::filesystem;
    fs::permissions(Bin(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    return reliability::RunInChild({true, -1}, [&](const auto& say) {
      setenv("XDG_CONFIG_HOME", config.File("config").c_str(), 1);
      Settings::ShiftSettings settings{Bin()};
      const std::string failure = body(settings);
      say(failure);
      return failure.empty() ? 0 : 1;
    });
  }

  TempDir program, config;
};

TEST_F(InstalledShiftSettings, StartsFromTheProgramsFileAndStoresForTheUser) {
  const std::string start = "[GPS]\r\ndx=1\r\ndy=2\r\n";
  WriteFile(BesideProgram(), start);
  const auto r = AsUser([&](Settings::ShiftSettings& settings) -> std::string {
    LoadShiftParams(settings);
    if (settings.IniPath != UserFile()) return "stores into " + settings.IniPath;
    const Geodesy::ShiftParameters& p = settings.ShiftParams;
    if (p.dx != 1 || p.dy != 2 || p.dz != 396.39) return "starting values not from the program's file";
    StoreShiftParams(settings, NrwShift);
    Settings::ShiftSettings later{Bin()};
    LoadShiftParams(later);
    if (later.ShiftParams.dx != 586 || later.ShiftParams.rotz != 2.82) return "stored values not read back";
    return "";
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(ReadFile(UserFile()), testing_support::NrwIni);
  EXPECT_EQ(ReadFile(BesideProgram()), start);
}

TEST_F(InstalledShiftSettings, AnUnreadableStartingValueNamesTheProgramsFile) {
  WriteFile(BesideProgram(), "[GPS]\r\ndx=1\r\ndz=1e999\r\n");
  const auto r = AsUser([&](Settings::ShiftSettings& settings) -> std::string {
    LoadShiftParams(settings);
    const std::vector<ShiftValueProblem> expected = {{"dz", "1e999", Overflow}};
    if (settings.problems != expected) return "the problems are not the overflow of dz";
    if (settings.ShiftParams.dx != 1 || settings.ShiftParams.dz != 396.39) return "not dx of the file and dz built in";
    // The two files stay apart: read beside the program, stored for the user.
    if (settings.readPath != BesideProgram()) return "read from " + settings.readPath;
    return settings.IniPath == UserFile() ? "" : "stores into " + settings.IniPath;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_FALSE(std::filesystem::exists(UserFile()));
}
#endif
