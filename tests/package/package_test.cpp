// The Debian package that the fixture package_build made, unpacked into a
// temporary root for each test: what it installs and where, the desktop
// entry, the AppStream metadata and the manual page as the system's tools
// see them, and where the
// installed programs keep "GPS.ini" when an ordinary user runs them (when
// the tests run as root, the programs run as nobody).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "common/child_process.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Two parameter sets (North Rhine-Westphalia, Germany in three parts) and
// the built-in defaults, as gkconv --params takes them.
constexpr const char* NRW = "586,87,409,9,-0.52,-0.15,2.82";
constexpr const char* BRD3 = "566,116,390,12.6,-1.11,-0.24,3.76";
constexpr const char* Defaults = "591.28,81.35,396.39,9.822,-1.477,0.0736,1.458";
const std::string BRD3Ini = "[GPS]\r\ndx=566\r\ndy=116\r\ndz=390\r\ndm=12.6\r\nrotx=-1.11\r\nroty=-0.24\r\nrotz=3.76\r\n";
const std::string NRWIni = "[GPS]\r\ndx=586\r\ndy=87\r\ndz=409\r\ndm=9\r\nrotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n";

// A Bessel Gauss-Krüger point for gk2wgs84.
const std::vector<std::string> Point = {"4417782.688", "5968198.906", "0"};

constexpr fs::perms ReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

struct ProgramResult {
  int status = -1;
  std::string out, err;
};

// Runs a program to its end in a child process with the environment changed
// by env ("NAME=value" sets, "NAME" removes); asUser gives up root first.
ProgramResult RunWith(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}, bool asUser = false) {
  const reliability::ChildResult child = reliability::RunInChild({asUser, -1}, [&](const auto& say) {
    for (const std::string& e : env) {
      const std::size_t eq = e.find('=');
      if (eq == std::string::npos) {
        unsetenv(e.c_str());
      } else {
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
    }
    const reliability::ProgramRun r = reliability::RunProgram(argv, nullptr);
    say(std::to_string(r.status) + "\n" + std::to_string(r.out.size()) + "\n" + r.out + r.err);
    return 0;
  });
  ProgramResult r;
  std::istringstream in(child.report);
  std::size_t outSize = 0;
  if (child.status != 0 || !(in >> r.status >> outSize) || in.get() != '\n') {
    r.err = "the child did not run " + argv[0] + ": " + child.report;
    return r;
  }
  const std::string rest = child.report.substr(static_cast<std::size_t>(in.tellg()));
  r.out = rest.substr(0, outSize);
  r.err = rest.substr(outSize);
  return r;
}

// The one package in the fixture's folder.
std::string PackageFile() {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(PACKAGE_FOLDER, ec)) {
    if (e.path().extension() == ".deb") found.push_back(e.path().string());
  }
  return found.size() == 1 ? found[0] : "";
}

// A tool of the system; an empty path fails the test with what to install.
std::string Tool(const char* path, const char* debianPackage) {
  if (!*path) ADD_FAILURE() << "not installed: " << debianPackage << " (./test installs it)";
  return path;
}

// The value of key in the [Desktop Entry] group of a desktop entry.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream in(entry);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

class Package : public testing::Test {
 protected:
  void SetUp() override {
    deb = PackageFile();
    ASSERT_FALSE(deb.empty()) << "no single .deb in " << PACKAGE_FOLDER << " (the test package_build makes it)";
    fs::permissions(root.Path(), fs::perms::owner_all | ReadAndEnter);
    const ProgramResult unpack = RunWith({Tool(DPKG_DEB_PATH, "dpkg"), "-x", deb, root.File("")});
    ASSERT_EQ(unpack.status, 0) << unpack.err;
    bin = root.File("usr/bin");
    // The test's own program beside the installed ones, so that it finds
    // its folder as they do.
    fs::copy_file(STORE_PARAMS_PATH, bin + "/store_params");

    // The user's home folder, theirs alone.
    fs::permissions(home.Path(), fs::perms::owner_all | ReadAndEnter);
    fs::create_directory(home.Path() / "anna");
    Own(HomeFolder());
  }

  void TearDown() override {
    std::error_code ec;  // so that the temporary root can be removed
    if (!bin.empty()) fs::permissions(bin, fs::perms::owner_all, fs::perm_options::add, ec);
  }

  // Gives a folder to the user who runs the programs.
  static void Own(const std::string& folder) {
    if (reliability::RunningAsRoot()) {
      ASSERT_EQ(chown(folder.c_str(), reliability::UnprivilegedUid, reliability::UnprivilegedGid), 0) << folder;
    }
  }

  std::string HomeFolder() const { return home.File("anna"); }

  // An installed program's folder: the user cannot write into it.
  void ProgramFolderReadOnly() const { fs::permissions(bin, ReadAndEnter); }

  // Runs an unpacked program as the user, with their home folder and,
  // when configHome is not empty, XDG_CONFIG_HOME.
  ProgramResult AsUser(const std::vector<std::string>& argv, const std::string& configHome = "") const {
    std::vector<std::string> env = {"HOME=" + HomeFolder(), "LC_ALL=C.UTF-8"};
    env.push_back(configHome.empty() ? "XDG_CONFIG_HOME" : "XDG_CONFIG_HOME=" + configHome);
    std::vector<std::string> command = argv;
    command[0] = bin + "/" + argv[0];
    return RunWith(command, env, true);
  }

  // gkconv gk2wgs84 of the point, with its own parameter file or --params.
  ProgramResult Gk2Wgs84(const std::string& configHome = "", const char* params = nullptr) const {
    std::vector<std::string> args = {"gkconv", "gk2wgs84"};
    if (params) args.insert(args.end(), {"--params", params});
    args.insert(args.end(), Point.begin(), Point.end());
    return AsUser(args, configHome);
  }

  TempDir root, home;
  std::string deb, bin;
};

}  // namespace

TEST_F(Package, HoldsWorkingProgramsAndTheirFilesBelowUsr) {
  const ProgramResult listing = RunWith({Tool(DPKG_DEB_PATH, "dpkg"), "--contents", deb});
  ASSERT_EQ(listing.status, 0) << listing.err;
  std::istringstream lines(listing.out);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string path = line.substr(line.rfind(' ') + 1);
    EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << line;
  }

  for (const char* program : {"usr/bin/gkwandler", "usr/bin/gkconv"}) {
    const fs::perms p = fs::status(root.File(program)).permissions();
    EXPECT_NE(p & fs::perms::others_exec, fs::perms::none) << program;
  }
  EXPECT_TRUE(fs::is_regular_file(root.File("usr/share/applications/gkwandler.desktop")));
  EXPECT_TRUE(fs::is_regular_file(root.File("usr/share/man/man1/gkconv.1.gz")));
  EXPECT_NE(ReadFile(root.File("usr/share/icons/hicolor/scalable/apps/gkwandler.svg")).find("<svg"),
            std::string::npos);
  // The licence and the credits travel with the package.
  EXPECT_NE(ReadFile(root.File("usr/share/doc/gk-wandler/copyright")).find("License: Expat"), std::string::npos);
  EXPECT_NE(ReadFile(root.File("usr/share/doc/gk-wandler/NOTICE")).find("MIT"), std::string::npos);
  // The German guide, where the window Anleitung of the installed program
  // finds it (bin/../share/doc/gk-wandler).
  EXPECT_NE(ReadFile(root.File("usr/share/doc/gk-wandler/anleitung.md")).find("# GK-Wandler – Anleitung\n"),
            std::string::npos);

  // The dependencies are those dpkg-shlibdeps found in the programs.
  const ProgramResult fields = RunWith({Tool(DPKG_DEB_PATH, "dpkg"), "--field", deb, "Package", "Depends"});
  EXPECT_NE(fields.out.find("Package: gk-wandler\n"), std::string::npos) << fields.out;
  for (const char* library : {"libc6 (", "libstdc++6 (", "libqt6widgets6 (", "libqt6svg6 ("}) {
    EXPECT_NE(fields.out.find(library), std::string::npos) << library << " missing in " << fields.out;
  }

  const ProgramResult converted = AsUser({"gkconv", "krass2bessel", "4417807.78", "5968789.62", "0"});
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out, "  3615233.243\t  5968895.872\t        1.791\n");
}

TEST_F(Package, DesktopEntryIsValidAndStartsTheInstalledProgramWithItsIcon) {
  const std::string file = root.File("usr/share/applications/gkwandler.desktop");
  const ProgramResult validate = RunWith({Tool(DESKTOP_FILE_VALIDATE_PATH, "desktop-file-utils"), file});
  EXPECT_EQ(validate.status, 0);
  EXPECT_EQ(validate.out + validate.err, "") << "desktop-file-validate has remarks";

  const std::string entry = ReadFile(file);
  const std::string exec = EntryValue(entry, "Exec");
  EXPECT_TRUE(fs::is_regular_file(root.File("usr/bin/" + exec.substr(0, exec.find(' '))))) << exec;
  EXPECT_TRUE(fs::is_regular_file(root.File("usr/share/icons/hicolor/scalable/apps/" + EntryValue(entry, "Icon") + ".svg")));
  // German by default, English as a translation.
  for (const char* key : {"Name", "Comment"}) {
    EXPECT_NE(EntryValue(entry, key), "") << key;
    EXPECT_NE(EntryValue(entry, key + std::string("[en]")), "") << key;
  }
  EXPECT_NE(EntryValue(entry, "Comment").find("umrechnen"), std::string::npos);
  // A file manager offers it for point files, which it opens in the file window.
  EXPECT_EQ(exec, "gkwandler %F");
  EXPECT_EQ(EntryValue(entry, "MimeType"), "text/csv;text/plain;text/tab-separated-values;");
}

TEST_F(Package, AppStreamMetadataIsValidAndLaunchesTheDesktopEntry) {
  const std::string file = root.File("usr/share/metainfo/de.gkwandler.GKWandler.metainfo.xml");
  ASSERT_TRUE(fs::is_regular_file(file));
  const ProgramResult validate =
      RunWith({Tool(APPSTREAMCLI_PATH, "appstream"), "validate", "--no-net", file}, {"LC_ALL=C.UTF-8"});
  EXPECT_EQ(validate.status, 0) << validate.out << validate.err;
  const std::string metainfo = ReadFile(file);
  EXPECT_NE(metainfo.find("<id>de.gkwandler.GKWandler</id>"), std::string::npos);
  const std::string launchable = "<launchable type=\"desktop-id\">";
  const std::size_t at = metainfo.find(launchable);
  ASSERT_NE(at, std::string::npos);
  const std::size_t idStart = at + launchable.size();
  const std::string desktopId = metainfo.substr(idStart, metainfo.find('<', idStart) - idStart);
  EXPECT_TRUE(fs::is_regular_file(root.File("usr/share/applications/" + desktopId))) << desktopId;
  // German summary, English as a translation.
  EXPECT_NE(metainfo.find("<summary>"), std::string::npos);
  EXPECT_NE(metainfo.find("<summary xml:lang=\"en\">"), std::string::npos);
}

TEST_F(Package, ManualPageRendersInGerman) {
  const ProgramResult man = RunWith({Tool(MAN_PATH, "man-db"), "--warnings", "-E", "UTF-8", "-P", "cat", "-l",
                           root.File("usr/share/man/man1/gkconv.1.gz")},
                          {"LC_ALL=C.UTF-8", "MANWIDTH=80"});
  EXPECT_EQ(man.status, 0);
  EXPECT_EQ(man.err, "") << "groff's warnings";
  for (const char* text : {"BESCHREIBUNG", "RÜCKGABEWERT", "Gauß-Krüger-Koordinaten", "gkconv gk2wgs84",
                           "~/.config/GK-Wandler/GPS.ini"}) {
    EXPECT_NE(man.out.find(text), std::string::npos) << text;
  }
}

// A read-only program folder: the parameters go into the user's
// configuration folder, named by XDG_CONFIG_HOME or ~/.config, and the
// installed gkconv reads them back.
TEST_F(Package, InstalledProgramStoresForTheUserAndGkconvReadsItBack) {
  ProgramFolderReadOnly();
  struct Case {
    std::string configHome;  // XDG_CONFIG_HOME, empty: not set
    std::string userIni;
  } cases[] = {
      {"", HomeFolder() + "/.config/GK-Wandler/GPS.ini"},
      {HomeFolder() + "/xdg", HomeFolder() + "/xdg/GK-Wandler/GPS.ini"},
  };
  const ProgramResult defaults = Gk2Wgs84("", Defaults);
  const ProgramResult nrw = Gk2Wgs84("", NRW);
  ASSERT_EQ(defaults.status, 0) << defaults.err;
  ASSERT_NE(defaults.out, nrw.out);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.userIni);
    const std::string inUse = "Verwendete Parameterdatei: " + c.userIni + "\n";
    EXPECT_NE(AsUser({"gkconv", "--help"}, c.configHome).out.find(inUse + "  (noch nicht angelegt"), std::string::npos);
    EXPECT_EQ(Gk2Wgs84(c.configHome).out, defaults.out);

    const ProgramResult store = AsUser({"store_params", NRW}, c.configHome);
    EXPECT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(store.out, c.userIni + "\n");
    EXPECT_EQ(ReadFile(c.userIni), NRWIni);
    EXPECT_EQ(fs::status(fs::path(c.userIni).parent_path()).permissions(), fs::perms::owner_all);

    EXPECT_EQ(Gk2Wgs84(c.configHome).out, nrw.out);
    const std::string help = AsUser({"gkconv", "--help"}, c.configHome).out;
    EXPECT_EQ(help.substr(help.size() - std::min(help.size(), inUse.size())), inUse);
  }
  EXPECT_FALSE(fs::exists(bin + "/GPS.ini"));
}

// The GPS.ini beside an installed program gives the starting values until
// the user has stored parameters of their own; it is never changed.
TEST_F(Package, GpsIniBesideTheInstalledProgramGivesTheStartingValues) {
  WriteFile(bin + "/GPS.ini", BRD3Ini);
  ProgramFolderReadOnly();
  const std::string userIni = HomeFolder() + "/.config/GK-Wandler/GPS.ini";

  EXPECT_EQ(Gk2Wgs84().out, Gk2Wgs84("", BRD3).out);
  EXPECT_NE(AsUser({"gkconv", "--help"}).out.find("Verwendete Parameterdatei: " + userIni +
                                                  "\n  (bis zum ersten Speichern gelten die Werte aus " + bin +
                                                  "/GPS.ini)\n"),
            std::string::npos);

  const ProgramResult store = AsUser({"store_params", NRW});
  EXPECT_EQ(store.status, 0) << store.err;
  EXPECT_EQ(store.out, userIni + "\n");
  EXPECT_EQ(Gk2Wgs84().out, Gk2Wgs84("", NRW).out);
  EXPECT_EQ(ReadFile(bin + "/GPS.ini"), BRD3Ini);
}

// A copied program in a folder its user may write keeps GPS.ini beside
// itself, as it always did.
TEST_F(Package, WritableProgramFolderKeepsGpsIniBesideTheProgram) {
  Own(bin);
  const ProgramResult store = AsUser({"store_params", BRD3});
  EXPECT_EQ(store.status, 0) << store.err;
  EXPECT_EQ(store.out, bin + "/GPS.ini\n");
  EXPECT_EQ(ReadFile(bin + "/GPS.ini"), BRD3Ini);
  EXPECT_EQ(Gk2Wgs84().out, Gk2Wgs84("", BRD3).out);
  EXPECT_FALSE(fs::exists(HomeFolder() + "/.config"));
}
