// "GPS.ini" and the route files when writing fails: a read-only folder, a
// write that fails part-way (a file size limit), and a writer killed at
// varying moments.  Each ends in a clear message, and the earlier file is
// whole afterwards: either the old or the new content, never cut.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/child_process.h"
#include "common/default_points.h"
#include "common/temp_dir.h"
#include "geodesy/error.h"
#include "numbers/number_text.h"
#include "settings/profile_file.h"
#include "route_export/route_export.h"
#include "settings/shift_settings.h"

using reliability::ChildOptions;
using reliability::RunInChild;
using testing_support::Brd3Shift;
using testing_support::NrwShift;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

const std::string OldIni = std::string("; Parameter\r\n") + testing_support::DefaultIni;

// A folder that the writer cannot change: permissions 0555, and the writer
// runs as an unprivileged user when the tests run as root.  Empty when the
// folder can still be written that way (then the test is skipped).
std::string MakeReadOnly(const fs::path& folder) {
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto probe = RunInChild({true, -1}, [&](const auto& say) {
    const std::string p = (folder / "probe").string();
    if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
      std::fclose(f);
      std::remove(p.c_str());
      say("writable");
    }
    return 0;
  });
  if (probe.status != 0) return "the unprivileged child could not start: " + probe.report;
  if (probe.report == "writable") return "the folder stays writable for this user (capabilities?)";
  return "";
}

// A route text file with n waypoints.
std::string RouteText(const std::string& name, int n) {
  std::string t = "Name=" + name + "\r\nKopf 2\r\nKopf 3\r\nKopf 4\r\nKopf 5\r\n";
  for (int i = 0; i < n; ++i) {
    t += "1\t2\tWegpunkt " + std::to_string(i) + "\t4\t5\t6\t7\tX012345Y678901\t9\r\n";
  }
  return t;
}

RouteExport::ExportHooks Hooks(std::vector<std::string> files, std::vector<std::string>* messages) {
  auto next = std::make_shared<std::size_t>(0);
  RouteExport::ExportHooks h;
  h.ChooseFile = [files, next]() { return *next < files.size() ? files[(*next)++] : std::string(); };
  h.Random = RouteExport::IdentReplay({"ABC", "DEF", "GHI"});
  h.Message = [messages](const std::string& m) {
    if (messages) messages->push_back(m);
  };
  return h;
}

}  // namespace

// --- Read-only folder -----------------------------------------------------

// The program's folder is read-only, and so is the folder that would hold the
// user's configuration folder: storing goes to the user's GPS.ini and fails.
TEST(ReadOnlyFolder, GpsIniIsNotChangedAndTheFailureNamesTheFile) {
  TempDir dir;
  const std::string ini = dir.File("GPS.ini");
  const std::string userIni = dir.File("config") + "/GK-Wandler/GPS.ini";
  WriteFile(ini, OldIni);
  if (const std::string why = MakeReadOnly(dir.Path()); !why.empty()) GTEST_SKIP() << why;

  const auto r = RunInChild({true, -1}, [&](const auto& say) {
    setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    Settings::ShiftSettings settings{dir.Path().string()};
    Settings::LoadShiftParams(settings);
    try {
      Settings::StoreShiftParams(settings, NrwShift);
      say("stored");
      return 1;
    } catch (const Geodesy::Error& e) {
      say(std::to_string(e.Number()) + " " + e.Description());
    }
    // Nothing was taken over, and what the program reads next is still the
    // old file.
    if (settings.ShiftParams.dx != 591.28) return 3;
    Settings::LoadShiftParams(settings);
    return settings.ShiftParams.dx == 591.28 && settings.ShiftParams.rotz == 1.458 ? 0 : 2;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report, "75 Die Datei \"" + userIni + "\" konnte nicht geschrieben werden (keine Berechtigung).");
  EXPECT_EQ(ReadFile(ini), OldIni);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"GPS.ini"});
}

TEST(ReadOnlyFolder, MissingGpsIniIsNotCreatedAndTheFailureIsReported) {
  TempDir dir;
  if (const std::string why = MakeReadOnly(dir.Path()); !why.empty()) GTEST_SKIP() << why;
  const auto r = RunInChild({true, -1}, [&](const auto& say) {
    try {
      Settings::ProfileWrite(dir.File("GPS.ini"), "GPS", "dx", "586");
    } catch (const Geodesy::Error& e) {
      say(std::to_string(e.Number()));
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report, "75");
  EXPECT_TRUE(dir.Names().empty());
}

TEST(ReadOnlyFolder, RouteFilesStayAsTheyWereAndTheFailureNamesTheFile) {
  TempDir dir, input;
  const std::string rte = dir.File("routen.rte"), gpx = dir.File("routen.gpx");
  WriteFile(rte, "old route file\r\n");
  WriteFile(gpx, "old gpx file\r\n");
  const std::string route = input.File("harz.txt");
  WriteFile(route, RouteText("Harz", 3));
  fs::permissions(input.Path(), fs::perms::all);  // readable for the unprivileged child
  fs::permissions(route, fs::perms::all);
  if (const std::string why = MakeReadOnly(dir.Path()); !why.empty()) GTEST_SKIP() << why;

  const auto r = RunInChild({true, -1}, [&](const auto& say) {
    RouteExport::ExportHooks hooks = Hooks({route}, nullptr);
    int dialogs = 0;
    hooks.ChooseFile = [&dialogs, choose = hooks.ChooseFile] {
      ++dialogs;
      return choose();
    };
    try {
      RouteExport::ExportRoutes(rte, hooks);
    } catch (const Geodesy::Error& e) {
      say(std::to_string(e.Number()) + " " + e.Description());
      // reported before the user chooses anything
      return dialogs == 0 ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report.substr(0, 3), "75 ");
  EXPECT_NE(r.report.find("routen.rte"), std::string::npos) << r.report;
  EXPECT_EQ(ReadFile(rte), "old route file\r\n");
  EXPECT_EQ(ReadFile(gpx), "old gpx file\r\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"routen.gpx", "routen.rte"}));
}

TEST(ReadOnlyFile, RouteFileThatMayNotBeWrittenIsNotReplaced) {
  TempDir dir;
  const std::string rte = dir.File("routen.rte");
  WriteFile(rte, "old route file\r\n");
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(rte, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto r = RunInChild({true, -1}, [&](const auto& say) {
    try {
      RouteExport::ExportRoutes(rte, Hooks({}, nullptr));
    } catch (const Geodesy::Error& e) {
      say(std::to_string(e.Number()));
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report, "75");
  EXPECT_EQ(ReadFile(rte), "old route file\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"routen.rte"});
}

TEST(ReadOnlyFile, GpsIniThatMayNotBeWrittenIsNotReplaced) {
  // A writable folder, but "GPS.ini" itself read-only: replacing it through
  // a new file would undo its protection, so the write fails instead.
  TempDir dir;
  const std::string ini = dir.File("GPS.ini");
  WriteFile(ini, OldIni);
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto probe = RunInChild({true, -1}, [&](const auto& say) {
    if (std::FILE* f = std::fopen(ini.c_str(), "r+b")) {
      std::fclose(f);
      say("writable");
    }
    return 0;
  });
  if (probe.report == "writable") GTEST_SKIP() << "a read-only file stays writable for this user";

  const auto r = RunInChild({true, -1}, [&](const auto& say) {
    try {
      Settings::ProfileWrite(ini, "GPS", "dx", "586");
    } catch (const Geodesy::Error& e) {
      say(std::to_string(e.Number()) + " " + e.Description());
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report, "75 Die Datei \"" + ini + "\" konnte nicht geschrieben werden (keine Berechtigung).");
  EXPECT_EQ(ReadFile(ini), OldIni);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"GPS.ini"});
}

// --- A write that fails part-way -------------------------------------------

TEST(PartialWrite, GpsIniBeyondTheFileSizeLimitStaysWhole) {
  TempDir dir;
  const std::string ini = dir.File("GPS.ini");
  // A large file: comments from the user, then the section.
  std::string big;
  for (int i = 0; i < 4000; ++i) big += "; Notiz " + std::to_string(i) + " zu den Parametern der Messung\r\n";
  big += OldIni;
  WriteFile(ini, big);

  // The new content is 3 bytes shorter ("586" for "591.28"): one byte less
  // than that is still too little.
  for (const long long limit : {0LL, 4096LL, 65536LL, static_cast<long long>(big.size()) - 4}) {
    const auto r = RunInChild({false, limit}, [&](const auto& say) {
      try {
        Settings::ProfileWrite(ini, "GPS", "dx", "586");
      } catch (const Geodesy::Error& e) {
        say(std::to_string(e.Number()) + " " + e.Description());
        return 0;
      }
      return 1;
    });
    EXPECT_EQ(r.status, 0) << "limit " << limit << ": " << r.report;
    EXPECT_EQ(r.report, "75 Die Datei \"" + ini + "\" konnte nicht geschrieben werden (Schreibfehler).")
        << "limit " << limit;
    EXPECT_TRUE(ReadFile(ini) == big) << "limit " << limit;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"GPS.ini"}) << "limit " << limit;
  }
  // Without a limit the same write goes through.
  Settings::ProfileWrite(ini, "GPS", "dx", "586");
  EXPECT_EQ(Settings::ProfileRead(ini, "GPS", "dx", ""), "586");
}

TEST(PartialWrite, ExportBeyondTheFileSizeLimitKeepsTheEarlierFiles) {
  TempDir dir;
  const std::string rte = dir.File("routen.rte"), gpx = dir.File("routen.gpx");
  const std::string route = dir.File("lang.txt");
  // three routes of 999 waypoints (the most a route of the route file
  // holds): some 360 KB of route lines
  WriteFile(route, RouteText("Lang", 999));
  WriteFile(rte, "old route file\r\n");
  WriteFile(gpx, "old gpx file\r\n");
  for (const long long limit : {100LL, 65536LL, 300000LL}) {
    const auto r = RunInChild({false, limit}, [&](const auto& say) {
      try {
        RouteExport::ExportRoutes(rte, Hooks({route, route, route}, nullptr));
      } catch (const Geodesy::Error& e) {
        say(std::to_string(e.Number()) + " " + e.Description());
        return 0;
      }
      return 1;
    });
    EXPECT_EQ(r.status, 0) << "limit " << limit << ": " << r.report;
    EXPECT_EQ(r.report.substr(0, 3), "75 ") << r.report;
    EXPECT_NE(r.report.find("konnte nicht geschrieben werden"), std::string::npos) << r.report;
    EXPECT_EQ(ReadFile(rte), "old route file\r\n") << "limit " << limit;
    EXPECT_EQ(ReadFile(gpx), "old gpx file\r\n") << "limit " << limit;
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"lang.txt", "routen.gpx", "routen.rte"}));
  }
}

// --- Killed while writing ----------------------------------------------------

// The writer of "GPS.ini" runs in a child that stores two parameter sets in
// turn and is killed at varying moments.  The file must then be one of the
// contents a completed store leaves, never a cut one, and it holds the
// whole old or the whole new set of seven parameters, never a mix.
TEST(KilledWhileWriting, GpsIniIsAlwaysAWholeFile) {
  TempDir dir;
  const std::string ini = dir.File("GPS.ini");
  // A large file makes each write take a while, so that kills land inside.
  std::string start;
  for (int i = 0; i < 20000; ++i) start += "; Notiz " + std::to_string(i) + " zu den Parametern der Messung\r\n";
  start += OldIni;

  // Every content a completed write can leave: simulated in another folder.
  std::set<std::string> whole = {start};
  {
    TempDir sim;
    WriteFile(sim.File("GPS.ini"), start);
    Settings::ShiftSettings settings{sim.Path().string()};
    Settings::LoadShiftParams(settings);
    for (int round = 0; round < 2; ++round) {
      for (const auto* p : {&NrwShift, &Brd3Shift}) {
        Settings::StoreShiftParams(settings, *p);
        whole.insert(ReadFile(sim.File("GPS.ini")));
      }
    }
  }
  // The start and the start with each set in place of the old one.
  ASSERT_EQ(whole.size(), 3u);
  const auto sameSet = [](const Geodesy::ShiftParameters& a, const Geodesy::ShiftParameters& b) {
    return a.dx == b.dx && a.dy == b.dy && a.dz == b.dz && a.dm == b.dm && a.rotx == b.rotx &&
           a.roty == b.roty && a.rotz == b.rotz;
  };
  const Geodesy::ShiftParameters old = testing_support::DefaultShift;

  WriteFile(ini, start);
  int changed = 0;
  // Kills from half a millisecond to some 60 ms after the start; on a slow
  // device the delays then grow until at least one write got through.
  long delay = 500;  // microseconds
  for (int round = 0; round < 24 || (changed == 0 && delay < 8000000); ++round) {
    delay = round < 24 ? 500 + 2700 * round : delay * 2;
    {
      reliability::Killable writer([&] {
        Settings::ShiftSettings settings{dir.Path().string()};
        Settings::LoadShiftParams(settings);
        for (;;) {
          Settings::StoreShiftParams(settings, NrwShift);
          Settings::StoreShiftParams(settings, Brd3Shift);
        }
      });
      ASSERT_TRUE(writer.Started());
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
      EXPECT_TRUE(writer.Kill());
    }
    const std::string now = ReadFile(ini);
    ASSERT_TRUE(whole.count(now)) << "round " << round << ": GPS.ini of " << now.size() << " bytes is not whole";
    const Geodesy::ShiftParameters read = Settings::ReadShiftParams(ini).params;
    EXPECT_TRUE(sameSet(read, old) || sameSet(read, NrwShift) || sameSet(read, Brd3Shift)) << "round " << round;
    changed += now != start;
  }
  // Temporary files of killed writers may stay behind, but nothing else.
  for (const std::string& name : dir.Names()) {
    EXPECT_TRUE(name == "GPS.ini" || name.rfind("GPS.ini.tmp", 0) == 0) << name;
  }
  EXPECT_GT(changed, 0) << "the writer never got a write done";
}

// gkconv route killed at varying moments of an export: "routen.rte" and
// "routen.gpx" each hold the earlier content or the complete new one.
TEST(KilledWhileWriting, ExportLeavesTheEarlierOrTheWholeNewFiles) {
  TempDir dir;
  const std::string rte = dir.File("routen.rte"), gpx = dir.File("routen.gpx");
  // 80 routes of 999 waypoints, the most a route of the route file holds
  std::vector<std::string> routes;
  std::string idents;
  for (int i = 0; i < 80; ++i) {
    routes.push_back(dir.File("route" + std::to_string(i) + ".txt"));
    WriteFile(routes.back(), RouteText("Route " + std::to_string(i), 999));
    idents += std::string(i == 0 ? "" : ",") + 'Q' + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
  }
  std::vector<std::string> argv = {GKCONV_PATH, "route", "--ident", idents, "-o", rte};
  argv.insert(argv.end(), routes.begin(), routes.end());

  // The complete new files, from a run to the end.
  {
    const auto r = reliability::RunProgram(argv, nullptr);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  const std::string newRte = ReadFile(rte), newGpx = ReadFile(gpx);
  ASSERT_GT(newRte.size(), 1000000u);

  int finished = 0, untouched = 0;
  for (int round = 0; round < 20; ++round) {
    WriteFile(rte, "old route file\r\n");
    WriteFile(gpx, "old gpx file\r\n");
    {
      reliability::Killable export_(argv);
      ASSERT_TRUE(export_.Started());
      std::this_thread::sleep_for(std::chrono::milliseconds(5 + 15 * round));
      export_.Kill();
    }
    const std::string r = ReadFile(rte), g = ReadFile(gpx);
    ASSERT_TRUE(r == "old route file\r\n" || r == newRte) << "round " << round << ": routen.rte of " << r.size()
                                                           << " bytes is cut";
    ASSERT_TRUE(g == "old gpx file\r\n" || g == newGpx) << "round " << round << ": routen.gpx of " << g.size()
                                                         << " bytes is cut";
    finished += r == newRte;
    untouched += r == "old route file\r\n";
  }
  RecordProperty("finished", finished);
  RecordProperty("untouched", untouched);
  EXPECT_GT(untouched, 0) << "no kill landed before the end of the export";
}
