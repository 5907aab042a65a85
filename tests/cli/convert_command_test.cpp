#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <sstream>

#include "common/command_run.h"
#include "common/default_points.h"
#include "common/temp_dir.h"
#include "files/code_page.h"
#include "geodesy/constants.h"
#include "cli/convert_command.h"
#include "geodesy/pipelines.h"
#include "numbers/whole_number.h"

using namespace Cli;
using testing_support::CommandResult;
using testing_support::DefaultShift;
using testing_support::NrwShift;
using testing_support::ParamsArg;
using testing_support::RunCommand;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// gkconv as a program in its own folder, with the profile file found there.
CommandResult Gkconv(const std::vector<std::string>& args) {
  return RunCommand([](const auto& a, auto& out, auto& err) { return RunConvertCommand(a, out, err); }, args);
}

std::vector<double> NumbersOf(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) {
    double d;
    std::from_chars(field.data(), field.data() + field.size(), d);
    v.push_back(d);
  }
  return v;
}

}  // namespace

// The windows' start values give the windows' texts, separated by TAB.
TEST(Gkconv, PointFromArgumentsInEachDirection) {
  using namespace testing_support;
  const auto args = [](std::vector<std::string> options, const Texts& point) {
    options.insert(options.end(), point.begin(), point.end());
    return options;
  };
  const auto line = [](const Texts& t) { return std::string(t[0]) + "\t" + t[1] + "\t" + t[2] + "\n"; };
  const std::string defaults = ParamsArg(DefaultShift);
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {args({"krass2bessel"}, Krass2GKInput), line(Krass2GKStrip3)},
      {args({"krass2bessel", "--own-strip"}, Krass2GKInput), line(Krass2GKOwnStrip)},
      {args({"krass2bessel", "--strip", "4"}, Krass2GKInput), line(Krass2GKOwnStrip)},
      {args({"wgs2gk"}, GPS2GKInput), line(GPS2GKResults)},
      {args({"gk2wgs84", "--params", defaults}, GK2GPSInput), line(GK2GPSResults)},
  };
  for (const Case& c : cases) {
    const CommandResult r = Gkconv(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  // Other parameters, other result.
  const CommandResult nrw = Gkconv(args({"gk2wgs84", "--params", ParamsArg(NrwShift)}, GK2GPSInput));
  EXPECT_EQ(nrw.status, 0);
  EXPECT_NE(nrw.out, line(GK2GPSResults));
}

TEST(Gkconv, FullDigitsReadBackToTheLibrarysDoubles) {
  const CommandResult r = Gkconv({"wgs2gk", "--full", "53.838273", "10.749587", "0"});
  ASSERT_EQ(r.status, 0);
  double E, N, H;
  Geodesy::WGS2GK(53.838273 / Geodesy::DegPerRad, 10.749587 / Geodesy::DegPerRad, 0, E, N, H, 4);
  EXPECT_EQ(NumbersOf(r.out), (std::vector<double>{E, N, H}));

  const CommandResult g =
      Gkconv({"gk2wgs84", "--full", "--params", "0,0,0,0,0,0,0", "4417782.688", "5968198.906", "0"});
  double lat, lon, h;
  Geodesy::GK2WGS84(Geodesy::ShiftParameters{}, 4417782.688, 5968198.906, 0, lat, lon, h);
  EXPECT_EQ(NumbersOf(g.out), (std::vector<double>{lat * Geodesy::DegPerRad, lon * Geodesy::DegPerRad, h}));
}

TEST(Gkconv, FilesInOrderWithBadLinesMarked) {
  TempDir dir;
  WriteFile(dir.File("a.txt"), "P1 4417807.78 5968789.62 0 Kirchturm\n1 2\n");
  WriteFile(dir.File("b.txt"), "# zweite Datei\n4417807,78;5968789,62;0\n");
  const CommandResult r = Gkconv({"krass2bessel", dir.File("a.txt"), dir.File("b.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "P1   3615233.243\t  5968895.872\t        1.791 Kirchturm\n"
            "# Fehler in Zeile 2: keine drei Zahlen gefunden\n"
            "# zweite Datei\n3615233,243;5968895,872;1,791\n");
  EXPECT_EQ(r.err, "gkconv: " + dir.File("a.txt") + ", Zeile 2: keine drei Zahlen gefunden\n");
}

// Each file settles its own rules: a byte-order mark is written back only at
// the start of the output, and a file that cannot be read unambiguously
// writes nothing but its message while the files behind it are converted.
TEST(Gkconv, EachFileOfSeveralOnItsOwn) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string point = "4417807.78 5968789.62 0\n";
  const std::string converted = "  3615233.243\t  5968895.872\t        1.791\n";
  const std::string ambiguous = "1001 4417807.78 5968789.62 0\n";
  const struct {
    std::vector<std::string> files;
    std::string out;
    int status;
    const char* stoppedFile;  // named in the one message, or nullptr
  } cases[] = {
      {{mark + point, mark + point}, mark + converted + converted, 0, nullptr},
      {{point, mark + point}, converted + converted, 0, nullptr},
      {{mark, mark + point}, mark + converted, 0, nullptr},  // the first wrote its mark
      {{point, ambiguous, point}, converted + converted, 2, "f1.txt"},
      {{mark + ambiguous, mark + point, ambiguous}, mark + converted, 2, "f0.txt"},
      {{ambiguous, "1 2\n" + point}, "# Fehler in Zeile 1: keine drei Zahlen gefunden\n" + converted, 2, "f0.txt"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::vector<std::string> args = {"krass2bessel"};
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const std::string name = dir.File("f" + std::to_string(i) + ".txt");
      WriteFile(name, c.files[i]);
      args.push_back(name);
    }
    const CommandResult r = Gkconv(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    if (c.stoppedFile) {
      EXPECT_EQ(r.err.rfind("gkconv: " + dir.File(c.stoppedFile) + ", Zeile 1: nicht eindeutig", 0), 0u) << r.err;
      EXPECT_NE(r.err.find("-c 2,3,4"), std::string::npos) << r.err;
    }
  }
}

TEST(Gkconv, PipelineErrorsAndMissingFiles) {
  TempDir dir;
  WriteFile(dir.File("p.txt"), "4500000 10000000 0\n4417782.688 5968198.906 0\n");
  const CommandResult r = Gkconv({"gk2wgs84", "--params", "0,0,0,0,0,0,0", dir.File("p.txt"), dir.File("fehlt.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("# Fehler in Zeile 1: ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("(Fehler 5)\n  53.8"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("fehlt.txt\" kann nicht geöffnet werden"), std::string::npos) << r.err;

  const CommandResult k = Gkconv({"krass2bessel", "--strip", "10923", "4417807.78", "5968789.62", "0"});
  EXPECT_EQ(k.status, 1);
  EXPECT_EQ(k.err, "gkconv: Überlauf (Fehler 6)\n");
  EXPECT_EQ(k.out, "");
}

TEST(Gkconv, WrongOptionsExitTwoWithUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bessel2krass"},
      {"krass2bessel", "--strip"},
      {"krass2bessel", "--strip", "drei"},
      {"krass2bessel", "--strip", "40000"},
      {"krass2bessel", "--strip", "3", "--own-strip"},
      {"wgs2gk", "--own-strip"},
      {"wgs2gk", "--params", "1,2,3,4,5,6,7"},
      {"gk2wgs84", "--params", "1,2,3"},
      {"gk2wgs84", "--params", "1,2,3,4,5,6,7,8"},
      {"gk2wgs84", "--params", "1,2,3,4,5,6,x"},
      {"gk2wgs84", "--ini", "/nonexistent/GPS.ini"},
      {"gk2wgs84", "--params", "1,2,3,4,5,6,7", "--ini", "x.ini"},
      {"gk2wgs84", "--frobnicate"},
      {"krass2bessel", "-c"},
      {"krass2bessel", "-c", "2,3"},
      {"krass2bessel", "--columns", "2,2,3"},
      {"krass2bessel", "--angles", "dm"},
      {"gk2wgs84", "--params", "1,2,3,4,5,6,7", "--angles", "grad"},
      {"gk2wgs84", "--params", "1,2,3,4,5,6,7", "--angles", "dm", "--full"},
      {"krass2bessel", "--threads", "0"},
      {"krass2bessel", "--threads", "257"},
      {"krass2bessel", "--threads", "-3"},
      {"krass2bessel", "--separator", "|"},
      {"krass2bessel", "--encoding", "latin1"},
      {"krass2bessel", "--encoding"},
  };
  for (const auto& args : cases) {
    const CommandResult r = Gkconv(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("Aufruf:"), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
  const CommandResult help = Gkconv({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("gk2wgs84"), std::string::npos);
}

// The whole numbers of --strip, --threads and -c: the whole text, within
// the range, a sign only where the range goes below zero.
TEST(Gkconv, WholeNumbersOfTheOptions) {
  const struct {
    const char* text;
    long least, most;
    std::optional<long> value;
  } cases[] = {
      {"3", -32768, 32767, 3},
      {"-32768", -32768, 32767, -32768},
      {"+32767", -32768, 32767, 32767},
      {"32768", -32768, 32767, std::nullopt},
      {"-32769", -32768, 32767, std::nullopt},
      {"99999999999999999999999", -32768, 32767, std::nullopt},
      {"+", -32768, 32767, std::nullopt},
      {"-", -32768, 32767, std::nullopt},
      {"+-3", -32768, 32767, std::nullopt},
      {"", 1, 256, std::nullopt},
      {"256", 1, 256, 256},
      {"0", 1, 256, std::nullopt},
      {"+4", 1, 256, std::nullopt},
      {"-4", 1, 256, std::nullopt},
      {"4 ", 1, 256, std::nullopt},
      {" 4", 1, 256, std::nullopt},
      {"4x", 1, 256, std::nullopt},
      {"4.0", 1, 256, std::nullopt},
      {"100000", 1, 100000, 100000},
      {"100001", 1, 100000, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Numbers::ParseWholeNumber(c.text, c.least, c.most), c.value) << "\"" << c.text << "\"";
  }
  // As the options take them.
  EXPECT_EQ(Gkconv({"krass2bessel", "--strip", "+4", "4417807.78", "5968789.62", "0"}).status, 0);
  EXPECT_EQ(Gkconv({"krass2bessel", "--threads", "2", "4417807.78", "5968789.62", "0"}).status, 0);
  const CommandResult far = Gkconv({"krass2bessel", "-c", "1,2,100001", "x"});
  EXPECT_EQ(far.status, 2);
  EXPECT_EQ(far.err.rfind("gkconv: -c braucht drei verschiedene Spalten A,B,C: Nummern ab 1 (2,3,4) oder Namen aus "
                          "der Kopfzeile (Rechtswert,Hochwert,Höhe)\n",
                          0),
            0u)
      << far.err;
}

// A German spreadsheet's CSV in Windows-1252: -c names its columns in
// UTF-8, as the command line gives them; the file comes back in
// Windows-1252 with the target's names over the converted columns.
TEST(Gkconv, SpreadsheetFileInWindows1252WithUmlautsInItsHeader) {
  TempDir dir;
  WriteFile(dir.File("punkte.csv"), Files::Utf8ToCp1252("Nr;Rechtswert;Hochwert;Höhe;Ort\r\n"
                                                        "1;4417782,688;5968198,906;0;Müllerstraße\r\n;;;;\r\n"));
  const CommandResult r = Gkconv({"gk2wgs84", "--params", ParamsArg(DefaultShift), "-c", "Rechtswert,Hochwert,Höhe",
                                  dir.File("punkte.csv")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Files::Utf8ToCp1252("Nr;Breite;Länge;Höhe;Ort\r\n"
                                       "1;53,8382989507;10,7494210502;37,652;Müllerstraße\r\n;;;;\r\n"));
  // Read as UTF-8 its lines with umlauts are bad lines that say so.
  const CommandResult utf8 = Gkconv({"gk2wgs84", "--params", ParamsArg(DefaultShift), "--encoding", "utf8", "-c",
                                     "Rechtswert,Hochwert,Höhe", dir.File("punkte.csv")});
  EXPECT_EQ(utf8.status, 1);
  EXPECT_EQ(utf8.out, "# Fehler in Zeile 1: kein gültiges UTF-8 (--encoding utf8)\r\n"
                      "# Fehler in Zeile 2: kein gültiges UTF-8 (--encoding utf8)\r\n;;;;\r\n");
}

// A result too long for the windows' places comes out whole, as a point of
// the arguments as well as in a file.
TEST(Gkconv, ResultsTooLongForTheirPlacesAreWrittenWhole) {
  const CommandResult deep = Gkconv({"gk2wgs84", "--params", ParamsArg(DefaultShift), "4417782.688", "5968198.906",
                                     "-12382.33"});
  EXPECT_EQ(deep.status, 0) << deep.err;
  EXPECT_EQ(deep.out, "  53.8382957295\t  10.7494201621\t-12344.799\n");
  const CommandResult high = Gkconv({"krass2bessel", "4417807.78", "5968789.62", "100000000000000"});
  EXPECT_EQ(high.out, "  3615356.179\t  5968782.429\t99999280007727.500\n");
}

TEST(Gkconv, VersionFromTheBuild) {
  const CommandResult r = Gkconv({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("gkconv (GK-Wandler) ") + GKW_VERSION + "\n");
}

TEST(Gkconv, AnglesAsArgumentsAndColumnsOfFiles) {
  // Latitude and longitude in the receivers' form and with signs, as
  // arguments: the same point as in decimal degrees.
  const std::string plain = Gkconv({"wgs2gk", "53.838299", "10.749421", "0"}).out;
  EXPECT_EQ(plain, "  4417778.700\t  5968200.118\t      -39.364\n");
  EXPECT_EQ(Gkconv({"wgs2gk", "N53", "50.29794", "E010", "44.96526", "0"}).out, plain);
  EXPECT_EQ(Gkconv({"wgs2gk", "53°50'17.8764\"", "10°44'57.9156\"", "0"}).out, plain);
  EXPECT_EQ(Gkconv({"gk2wgs84", "--params", ParamsArg(DefaultShift), "--angles", "dms",
                    "4417782.688", "5968198.906", "0"})
                .out,
            "N53°50'17.8762\"\tE10°44'57.9158\"\t   37.652\n");

  TempDir dir;
  WriteFile(dir.File("a.txt"), "4417807.78 5968789.62 0\n");
  WriteFile(dir.File("pnr.txt"), "1001 4417807.78 5968789.62 0\n");
  WriteFile(dir.File("c.txt"), "4417807.78 5968789.62 0\n");
  // The ambiguous file: exit 2, one message naming -c, nothing of it
  // converted; the file behind it has rules of its own and is converted.
  const CommandResult r = Gkconv({"krass2bessel", dir.File("a.txt"), dir.File("pnr.txt"), dir.File("c.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            "  3615233.243\t  5968895.872\t        1.791\n"
            "  3615233.243\t  5968895.872\t        1.791\n");
  EXPECT_NE(r.err.find("pnr.txt, Zeile 1: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("-c 2,3,4"), std::string::npos) << r.err;
  const CommandResult c = Gkconv({"krass2bessel", "-c", "2,3,4", dir.File("pnr.txt")});
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(c.out, "1001   3615233.243\t  5968895.872\t        1.791\n");
  WriteFile(dir.File("notiz.txt"), "P1 4417807.78 5968789.62 0 Notiz; 3; 4; 5\n");
  EXPECT_EQ(Gkconv({"krass2bessel", dir.File("notiz.txt")}).status, 2);
  const CommandResult s = Gkconv({"krass2bessel", "--separator", "blank", dir.File("notiz.txt")});
  EXPECT_EQ(s.status, 0) << s.err;
  EXPECT_EQ(s.out, "P1   3615233.243\t  5968895.872\t        1.791 Notiz; 3; 4; 5\n");
}

TEST(Gkconv, ParametersFromAnIniFile) {
  TempDir dir;
  WriteFile(dir.File("nrw.ini"), "[GPS]\r\ndx=586\r\ndy=87\r\ndz=409\r\ndm=9\r\nrotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n");
  WriteFile(dir.File("bad.ini"), "[GPS]\r\ndx=1e999\r\n");
  const CommandResult fromIni = Gkconv({"gk2wgs84", "--ini", dir.File("nrw.ini"), "4417782.688", "5968198.906", "0"});
  const CommandResult fromArgs =
      Gkconv({"gk2wgs84", "--params", ParamsArg(NrwShift), "4417782.688", "5968198.906", "0"});
  EXPECT_EQ(fromIni.status, 0);
  EXPECT_EQ(fromIni.out, fromArgs.out);
  const CommandResult bad = Gkconv({"gk2wgs84", "--ini", dir.File("bad.ini"), "1", "2", "3"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("gkconv: Die Datei \"" + dir.File("bad.ini") + "\" enthält Datum-Shift-Parameter"),
            std::string::npos)
      << bad.err;
  EXPECT_NE(bad.err.find("\n  dx=1e999  (Zahl zu groß)\n"), std::string::npos) << bad.err;
}

// gk2wgs84 with a hand-edited GPS.ini beside the program: a value that is
// not one number stops it with exit status 2 and the message that names
// the file, the key and the text, on standard error, before any point is
// converted; a file the program wrote (or one without some keys) converts.
TEST(Gkconv, Gk2wgs84StopsOnAValueOfGpsIniThatIsNoNumber) {
  const struct {
    const char* file;
    const char* listed;  // the line of the message, or nullptr: it converts
  } cases[] = {
      {"[GPS]\r\ndx=591,28\r\n", "  dx=591,28  (keine Zahl: Dezimaltrenner ist der Punkt \".\")\n"},
      {"[GPS]\r\ndy=abc\r\n", "  dy=abc  (keine Zahl)\n"},
      {"[GPS]\r\ndz=\r\n", "  dz=  (leer)\n"},
      {"[GPS]\r\nrotz=1e999\r\n", "  rotz=1e999  (Zahl zu groß)\n"},
      {"[GPS]\r\ndx= 591.28 \r\n", nullptr},
      {testing_support::DefaultIni, nullptr},
      {"[GPS]\r\ndm=9.822\r\n", nullptr},
  };
  const std::string defaults =
      Gkconv({"gk2wgs84", "--params", ParamsArg(DefaultShift), "4417782.688", "5968198.906", "0"}).out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    WriteFile(dir.File("GPS.ini"), c.file);
    const CommandResult r = RunCommand(
        [&dir](const auto& args, auto& out, auto& err) { return RunConvertCommand(args, out, err, dir.Path().string()); },
        {"gk2wgs84", "4417782.688", "5968198.906", "0"});
    if (!c.listed) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, defaults);
      continue;
    }
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const std::string head = "gkconv: Die Datei \"" + dir.File("GPS.ini") +
                             "\" enthält Datum-Shift-Parameter, die nicht gelesen werden können:\n";
    EXPECT_EQ(r.err.substr(0, head.size()), head) << r.err;
    EXPECT_EQ(r.err.find(c.listed), head.size()) << r.err;
    EXPECT_NE(r.err.find("gkconv rechnet damit nicht."), std::string::npos) << r.err;
  }
}

TEST(Gkconv, HelpNamesTheParameterFileInUse) {
  TempDir dir;
  // gkconv --help as a program in `dir`.
  const auto help = [&dir] {
    return RunCommand([&dir](const auto& args, auto& out, auto& err) {
      return RunConvertCommand(args, out, err, dir.Path().string());
    }, {"--help"});
  };
  const CommandResult missing = help();
  WriteFile(dir.File("GPS.ini"), "[GPS]\r\ndx=1\r\n");
  const CommandResult present = help();
  EXPECT_EQ(missing.status, 0) << missing.err;
  EXPECT_EQ(present.status, 0) << present.err;
  const std::string inUse = "Verwendete Parameterdatei: " + dir.File("GPS.ini") + "\n";
  EXPECT_NE(missing.out.find(inUse + "  (noch nicht angelegt: es gelten die eingebauten Werte)\n"), std::string::npos)
      << missing.out;
  EXPECT_EQ(present.out.substr(present.out.size() - inUse.size()), inUse) << present.out;
}

namespace {

// Standard output on a full device: writing into the buffer succeeds, the
// failure shows when the buffer is written out.
class FullDeviceBuffer : public std::streambuf {
 public:
  FullDeviceBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

 protected:
  int overflow(int) override { return traits_type::eof(); }
  int sync() override { return -1; }

 private:
  char buffer_[8192];
};

}  // namespace

TEST(Gkconv, OutputThatCannotBeWrittenIsReportedWithStatus1) {
  FullDeviceBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunConvertCommand({"krass2bessel", "4417807.78", "5968789.62", "0"}, out, err), 1);
  EXPECT_EQ(err.str(), "gkconv: Fehler beim Schreiben der Ausgabe\n");

  FullDeviceBuffer full2;
  std::ostream out2(&full2);
  std::ostringstream err2;
  TempDir dir;
  WriteFile(dir.File("p.txt"), "4417807.78 5968789.62 0\n");
  EXPECT_EQ(RunConvertCommand({"krass2bessel", dir.File("p.txt")}, out2, err2), 1);
  EXPECT_EQ(err2.str(), "gkconv: Fehler beim Schreiben der Ausgabe\n");
}
