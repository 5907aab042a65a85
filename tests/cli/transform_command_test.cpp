// gkconv transform end to end: point files in every dialect, the operation
// on standard error, points outside every official operation, the options.
//
// The points: DHDN gk4 4468565.275 5333880.512 is ETRS89/UTM 32
// 691634.629 5335312.702 and ETRS89 48.142178060 11.576163962; ETRS89
// 53.838299 10.749421 is gk4 4417778.360 5968201.569 (cs2cs EPSG:31468,
// EPSG:25832, EPSG:4258).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "common/command_run.h"
#include "common/temp_dir.h"
#include "official/system_names.h"
#include "cli/transform_command.h"
#include "official/transformer.h"

using namespace Cli;
using testing_support::CommandResult;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// Runs the transform command on arguments only, with no file.
CommandResult Transform(const std::vector<std::string>& args) {
  return testing_support::RunCommand(RunTransformCommand, args);
}

// gkconv transform --from FROM --to TO [extra...] FILE, with `input` as the file.
CommandResult TransformFile(const char* from, const char* to, const std::string& input,
                     std::vector<std::string> extra = {}) {
  // `dir` lives only for this call; only the result leaves it. Options go between the systems and
  // the file, so the file stays the last argument.
  TempDir dir;
  WriteFile(dir.File("punkte.txt"), input);
  std::vector<std::string> args = {"--from", from, "--to", to};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(dir.File("punkte.txt"));
  CommandResult r = Transform(args);
  // The file's name in the messages, without the temporary folder.
  for (std::size_t at; (at = r.err.find(dir.File("punkte.txt"))) != std::string::npos;) {
    r.err.replace(at, dir.File("punkte.txt").size(), "punkte.txt");
  }
  return r;
}

// Counts matches that may overlap, since each search resumes one past the last hit. Example: "aaa"
// contains "aa" twice.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The start of the operation line for gk4 to utm32. It stops at "Gitter " so the tests compare up
// to the grid's name.
constexpr const char* kBeta2007Note =
    "gk4 → utm32: BeTA2007 – DHDN to ETRS89 (8), EPSG:15948, Genauigkeit 0,9 m, Gitter ";

}  // namespace

TEST(Transform, PointFilesInEveryDialect) {
  struct Row {
    std::vector<std::string> options;
    std::string in, out;
  };
  // Every output keeps the separator, decimal sign and quotes of its input. With spaces, the two
  // coordinates are joined by a tab but the text around them stays as it was, e.g. "P17
  // 691634.629\t5335312.702 Kirche am See". `-c` names the columns, by number or by header name in
  // any letter case. The header's coordinate names are replaced with the target's. With -c 3,2 the
  // values stay in their own columns, and a height outside the named columns passes through as
  // text.
  const Row rows[] = {
      {{}, "4468565.275 5333880.512 520.3\n", "691634.629\t5335312.702\t520.3\n"},
      {{}, "4468565.275 5333880.512\n", "691634.629\t5335312.702\n"},
      {{}, "P17 4468565.275 5333880.512 Kirche am See\n", "P17 691634.629\t5335312.702 Kirche am See\n"},
      {{}, "P17\t4468565,275\t5333880,512\t520,3\n", "P17\t691634,629\t5335312,702\t520,3\n"},
      {{}, "P17\t4468565.275\t5333880.512\t520.3\n", "P17\t691634.629\t5335312.702\t520.3\n"},
      {{}, "4468565.275;5333880.512;520.3\n", "691634.629;5335312.702;520.3\n"},
      {{}, "\"P17\",\"4468565.275\",\"5333880.512\",\"520.3\"\n", "\"P17\",\"691634.629\",\"5335312.702\",\"520.3\"\n"},
      // A German spreadsheet: byte-order mark, header, point number in
      // front, decimal commas, quotes, CR LF, an empty height.
      {{"-c", "2,3,4"},
       "\xEF\xBB\xBFPNr;Rechtswert;Hochwert;Höhe;Bemerkung\r\n1001;4468565,275;5333880,512;520,3;Kirche\r\n"
       "1002;\"4468565,275\";5333880,512;;\"Stein; alt\"\r\n",
       "\xEF\xBB\xBFPNr;Ostwert UTM32;Nordwert UTM32;Höhe;Bemerkung\r\n1001;691634,629;5335312,702;520,3;Kirche\r\n"
       "1002;\"691634,629\";5335312,702;;\"Stein; alt\"\r\n"},
      {{"-c", "rechtswert,HOCHWERT,Höhe"},
       "PNr;Rechtswert;Hochwert;Höhe\n1001;4468565,275;5333880,512;520,3\n",
       "PNr;Ostwert UTM32;Nordwert UTM32;Höhe\n1001;691634,629;5335312,702;520,3\n"},
      {{"-c", "2,3"}, "1001 4468565.275 5333880.512 520.3 x\n", "1001 691634.629\t5335312.702 520.3 x\n"},
      {{"-c", "3,2"}, "1001;5333880,512;4468565,275\n", "1001;5335312,702;691634,629\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    const CommandResult r = TransformFile("gk4", "utm32", row.in, row.options);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, row.out);
  }
}

// --to utm picks the zone by each point's longitude: the easting carries
// it in front, exactly as utm32z and utm33z write it, so that points on
// both sides of 12° E stay apart in the file.
TEST(Transform, UtmWritesEachPointsZoneInFrontOfItsEasting) {
  const std::string west = "4468565.275 5333880.512 520.3";  // Munich, 11.58° E: zone 32
  const std::string east = "4596699.815 5960328.297 0.5";    // 12.4° E: zone 33
  const std::string bothSides = "P1 " + west + "\nP2 " + east + "\n";
  // The reference for each point is its own run with utm32z or utm33z, and the combined output
  // must be exactly their concatenation.
  const CommandResult utm = TransformFile("gk4", "utm", bothSides);
  ASSERT_EQ(utm.status, 0) << utm.err;
  const std::string zone32 = TransformFile("gk4", "utm32z", "P1 " + west + "\n").out;
  const std::string zone33 = TransformFile("gk4", "utm33z", "P2 " + east + "\n").out;
  EXPECT_EQ(utm.out, zone32 + zone33);
  // Zone 32 is written in front of the easting, which otherwise equals the plain utm32 value.
  EXPECT_EQ(zone32, "P1 32691634.629\t5335312.702\t520.3\n");
  EXPECT_EQ(zone33.rfind("P2 33", 0), 0u) << zone33;
  // To the last digit, and in a spreadsheet's dialect as well.
  for (const std::vector<std::string>& extra : {std::vector<std::string>{"--full"}, std::vector<std::string>{}}) {
    const std::string sheet = "Nr;Rechtswert;Hochwert\n1;4468565,275;5333880,512\n2;4596699,815;5960328,297\n";
    std::vector<std::string> options = extra;
    options.insert(options.end(), {"-c", "2,3"});
    const std::string both = TransformFile("gk4", "utm", sheet, options).out;
    const std::string z32 = TransformFile("gk4", "utm32z", sheet, options).out;
    const std::string z33 = TransformFile("gk4", "utm33z", sheet, options).out;
    // The three outputs are read in step. The headers of `b` and `c` are skipped, point 1 from `a`
    // is compared with `b`, and `c` is read twice so its point 2 line is compared with `a`.
    std::istringstream a(both), b(z32), c(z33);
    std::string la, lb, lc;
    std::getline(a, la);
    EXPECT_EQ(la, "Nr;Ostwert UTM (mit Zone);Nordwert UTM");
    std::getline(b, lb);
    std::getline(c, lc);
    std::getline(a, la);
    std::getline(b, lb);
    EXPECT_EQ(la, lb);  // point 1 as utm32z writes it
    std::getline(a, la);
    std::getline(c, lc);
    std::getline(c, lc);
    EXPECT_EQ(la, lc);  // point 2 as utm33z writes it
  }
  // The operations still name the zone as the user named the target.
  EXPECT_NE(utm.err.find("gk4 → utm32: "), std::string::npos) << utm.err;
  EXPECT_NE(utm.err.find("gk4 → utm33: "), std::string::npos) << utm.err;
  // utm32 writes the plain easting as before.
  EXPECT_EQ(TransformFile("gk4", "utm32", west + "\n").out, "691634.629\t5335312.702\t520.3\n");
}

// The header's names over the two coordinates are the target's; the height
// passes through with its name.
TEST(Transform, HeaderNamesOfEachTarget) {
  const std::string sheet = "PNr;Rechtswert;Hochwert;Höhe\n1;4468565,275;5333880,512;520,3\n";
  const struct {
    const char* to;
    const char* header;
  } cases[] = {
      {"utm32", "PNr;Ostwert UTM32;Nordwert UTM32;Höhe"},
      {"utm33", "PNr;Ostwert UTM33;Nordwert UTM33;Höhe"},
      {"utm", "PNr;Ostwert UTM (mit Zone);Nordwert UTM;Höhe"},
      {"utm33z", "PNr;Ostwert UTM33 (mit Zone);Nordwert UTM33;Höhe"},
      {"etrs89", "PNr;Breite;Länge;Höhe"},
      {"gk3", "PNr;Rechtswert;Hochwert;Höhe"},
      {"EPSG:4326", "PNr;Breite;Länge;Höhe"},
      {"EPSG:25832", "PNr;EPSG:25832 Achse 1;EPSG:25832 Achse 2;Höhe"},
  };
  // Only the first line is compared. Known targets get their own axis names, an EPSG code without
  // them gets "Achse 1" and "Achse 2", and the height keeps its column name.
  for (const auto& c : cases) {
    const CommandResult r = TransformFile("gk4", c.to, sheet, {"-c", "2,3,4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.header);
  }
}

TEST(Transform, LatitudeAndLongitudeInEveryAngleForm) {
  const std::string expected = "4417778.360\t5968201.569\t12.5\n";
  // Every form is the same position. For example, 50.29794' is 50.29794 / 60 = 0.838299°, and
  // 50'17.8764" is 50/60 + 17.8764/3600 = 0.8382990°. "O" is accepted as a longitude letter beside
  // "E".
  for (const std::string line :
       {"53.838299 10.749421 12.5", "N53.838299 E10.749421 12.5", "53.838299N 10.749421E 12.5",
        "N53°50.29794' E10°44.96526' 12.5", "N53 50.29794 E010 44.96526 12.5",
        "53°50'17.8764\" 10°44'57.9156\" 12.5", "53:50:17.8764 10:44:57.9156 12.5", "53.838299 N 10.749421 O 12.5"}) {
    const CommandResult r = TransformFile("etrs89", "gk4", line + "\n");
    EXPECT_EQ(r.status, 0) << line << ": " << r.err;
    EXPECT_EQ(r.out, expected) << line;
  }
  // The name in front and the word behind the numbers are kept around the converted coordinates.
  EXPECT_EQ(TransformFile("etrs89", "gk4", "WP1 N53 50.29794 E010 44.96526 12.5 Brücke\n").out,
            "WP1 4417778.360\t5968201.569\t12.5 Brücke\n");
  // Minutes with a decimal comma in named columns. The output keeps the semicolons and the decimal
  // comma.
  EXPECT_EQ(TransformFile("etrs89", "gk4", "WP1;N53°50,29794';E10°44,96526';12,5\n", {"-c", "2,3,4"}).out,
            "WP1;4417778,360;5968201,569;12,5\n");
  // The receivers' form as arguments.
  const CommandResult args =
      Transform({"--from", "etrs89", "--to", "gk4", "N53", "50.29794", "E010", "44.96526", "12.5"});
  EXPECT_EQ(args.status, 0) << args.err;
  EXPECT_EQ(args.out, expected);
  // A hemisphere letter on the wrong axis: a bad line.
  const CommandResult wrong = TransformFile("etrs89", "gk4", "E53.838299 N10.749421\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "# Fehler in Zeile 1: Himmelsrichtung vertauscht: N oder S gehört zur Breite, E, O oder W "
                       "zur Länge\n");
}

TEST(Transform, DegreesWithNineDecimalsOrInMinutesAndFullDigits) {
  // Degrees are written with nine decimals by default. `dm` gives minutes with six decimals, and
  // `dms` gives seconds with four; the height 7 passes through unchanged.
  EXPECT_EQ(Transform({"--from", "gk4", "--to", "etrs89", "4468565.275", "5333880.512"}).out,
            "48.142178060\t11.576163962\n");
  EXPECT_EQ(Transform({"--from", "gk4", "--to", "etrs89", "--angles", "dm", "4468565.275", "5333880.512"}).out,
            "N48°08.530684'\tE11°34.569838'\n");
  EXPECT_EQ(Transform({"--from", "gk4", "--to", "etrs89", "--angles", "dms", "4468565.275", "5333880.512", "7"}).out,
            "N48°08'31.8410\"\tE11°34'34.1903\"\t7\n");
  // In a German CSV the seconds' sign is quoted as a CSV writer quotes it.
  EXPECT_EQ(TransformFile("gk4", "etrs89", "P1;4468565,275;5333880,512\n", {"--angles", "dms"}).out,
            "P1;\"N48°08'31,8410\"\"\";\"E11°34'34,1903\"\"\"\n");

  // --full: the transformer's doubles, read back exactly.
  const CommandResult full =
      Transform({"--from", "gk4", "--to", "utm32", "--full", "4468565.275", "5333880.512", "520.3"});
  ASSERT_EQ(full.status, 0) << full.err;
  Official::Transformer transformer;
  const Official::Result expected =
      transformer.Transform(Official::ParseSystem("gk4"), Official::ParseSystem("utm32"), {4468565.275, 5333880.512, 520.3});
  // The two numbers are parsed up to the first and second tab. Exact equality with Transform's
  // doubles shows that `--full` writes enough digits to read the same double back.
  double first = 0, second = 0;
  const std::size_t tab = full.out.find('\t');
  const std::size_t tab2 = full.out.find('\t', tab + 1);
  std::from_chars(full.out.data(), full.out.data() + tab, first);
  std::from_chars(full.out.data() + tab + 1, full.out.data() + tab2, second);
  EXPECT_EQ(first, expected.point.first) << full.out;
  EXPECT_EQ(second, expected.point.second) << full.out;
  EXPECT_EQ(full.out.substr(tab2), "\t520.3\n");
}

TEST(Transform, EachOperationNamedOncePerInputWithItsAccuracy) {
  // More than a chunk of lines on two threads: one line all the same.
  std::string many;
  // 40000 lines, easting varying with i % 1000 and northing rising with i. With two threads,
  // standard error must still hold a single note line.
  for (int i = 0; i < 40000; ++i) many += std::to_string(4468000 + i % 1000) + ".5 " + std::to_string(5333000 + i) + ".25\n";
  const CommandResult r = TransformFile("gk4", "utm32", many, {"--threads", "2"});
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 500);
  EXPECT_EQ(Count(r.err, "\n"), 1u) << r.err;
  EXPECT_EQ(r.err.rfind(std::string("gkconv: punkte.txt: ") + kBeta2007Note, 0), 0u) << r.err;
  // The note also names the grid, BETA2007.gsb.
  EXPECT_NE(r.err.find("BETA2007.gsb (Angabe der EPSG"), std::string::npos) << r.err;

  struct Case {
    const char* from;
    const char* to;
    const char* input;
    std::vector<std::string> notes;  // in the order of first use
  };
  // Notes appear in the order in which each operation is first used. In the first case, the third
  // point is back in zone 32 and adds no third line. gk4 to gk3 has no datum change, so its
  // accuracy is 0 m.
  const Case cases[] = {
      {"gk4", "utm", "4468565.275 5333880.512\n4596699.815 5960328.297\n4468565.275 5333880.512\n",
       {"gk4 → utm32: BeTA2007 – DHDN to ETRS89 (8)", "gk4 → utm33: BeTA2007 – DHDN to ETRS89 (8)"}},
      {"s42gk4", "utm33", "4500000 5800000\n", {"s42gk4 → utm33: Pulkovo 1942(83) to ETRS89 (2), EPSG:1775, Genauigkeit 0,1 m"}},
      {"gk4", "gk3", "4468565.275 5333880.512\n", {"gk4 → gk3: ohne Datumsübergang (nur Abbildung), Genauigkeit 0 m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const CommandResult one = TransformFile(c.from, c.to, c.input);
    EXPECT_EQ(one.status, 0) << one.err;
    std::istringstream lines(one.err);
    std::string line;
    for (const std::string& note : c.notes) {
      ASSERT_TRUE(std::getline(lines, line)) << one.err;
      EXPECT_EQ(line.rfind("gkconv: punkte.txt: " + note, 0), 0u) << line;
    }
    // No lines beyond the expected notes.
    EXPECT_FALSE(std::getline(lines, line)) << one.err;
  }

  // Each input its own line; a point given as arguments without a name.
  TempDir dir;
  WriteFile(dir.File("a.txt"), "4468565.275 5333880.512\n");
  WriteFile(dir.File("b.txt"), "4468565.275 5333880.512\n");
  // Two files get two notes, each prefixed with its own path.
  const CommandResult two = Transform({"--from", "gk4", "--to", "utm32", dir.File("a.txt"), dir.File("b.txt")});
  EXPECT_EQ(Count(two.err, kBeta2007Note), 2u) << two.err;
  EXPECT_NE(two.err.find(dir.File("b.txt") + ": gk4 → utm32"), std::string::npos) << two.err;
  const CommandResult point = Transform({"--from", "gk4", "--to", "utm32", "4468565.275", "5333880.512"});
  // For a point given as arguments, the note follows "gkconv: " directly, with no input name.
  EXPECT_EQ(point.err.rfind(std::string("gkconv: ") + kBeta2007Note, 0), 0u) << point.err;
}

TEST(Transform, PointsOutsideEveryOperationAreErrorLinesNeverApproximations) {
  const CommandResult r = TransformFile("etrs89", "gk",
                                 "53.838299 10.749421\n48.8566 2.3522 Paris\n55.5 5.0 Nordsee\n53.838299 10.749421\n");
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::string line[4];
  for (auto& l : line) std::getline(lines, l);
  EXPECT_EQ(line[0], "4417778.360\t5968201.569");
  EXPECT_EQ(line[3], line[0]);
  for (int i : {1, 2}) {
    EXPECT_EQ(line[i].rfind("# Fehler in Zeile " + std::to_string(i + 1) + ": Der Punkt (Breite ", 0), 0u) << line[i];
    EXPECT_NE(line[i].find("liegt nicht in Deutschland: für DHDN gibt es dort keine amtliche Transformation"),
              std::string::npos)
        << line[i];
    EXPECT_NE(line[i].find("Eine Näherung im Meterbereich wird nicht verwendet."), std::string::npos);
    // Each refused point is also reported on standard error with the file and its line.
    EXPECT_NE(r.err.find("gkconv: punkte.txt, Zeile " + std::to_string(i + 1) + ": Der Punkt"), std::string::npos)
        << r.err;
  }
  // Paris in DHDN zone 2, given as arguments: a message and no line.
  const CommandResult paris = Transform({"--from", "gk2", "--to", "utm32", "2232000", "5414000"});
  EXPECT_EQ(paris.status, 1);
  EXPECT_EQ(paris.out, "");
  EXPECT_NE(paris.err.find("liegt nicht in Deutschland"), std::string::npos) << paris.err;
  // S42/83 covers only the east: Munich is outside.
  const CommandResult munich = Transform({"--from", "utm32", "--to", "s42gk4", "691000", "5335000"});
  EXPECT_EQ(munich.status, 1);
  EXPECT_NE(munich.err.find("liegt nicht in den östlichen Bundesländern"), std::string::npos) << munich.err;
}

TEST(Transform, PointCountsAreSettledByTheFirstPointLine) {
  // A point number in front: nothing converted, the message names -c.
  const CommandResult first = TransformFile("gk4", "utm32", "1001 4468565.275 5333880.512 520.3\n");
  // Four numbers with a point number in front are ambiguous. Nothing is converted, the status is
  // 2, and the message suggests -c 2,3,4 and, without a height, -c 2,3.
  EXPECT_EQ(first.status, 2);
  EXPECT_EQ(first.out, "");
  EXPECT_NE(first.err.find("-c 2,3,4"), std::string::npos) << first.err;
  EXPECT_NE(first.err.find("ohne Höhe: -c 2,3"), std::string::npos) << first.err;
  // Later lines keep the count of the first.
  EXPECT_EQ(TransformFile("gk4", "utm32", "4468565.275 5333880.512 1\n4468565.275 5333880.512\n").out,
            "691634.629\t5335312.702\t1\n# Fehler in Zeile 2: keine drei Zahlen gefunden\n");
  EXPECT_EQ(TransformFile("gk4", "utm32", "4468565.275 5333880.512\n4468565.275 5333880.512 1\n").out,
            "691634.629\t5335312.702\n# Fehler in Zeile 2: mehr als zwei Zahlen hintereinander oder Winkel in "
            "gemischter Form: welche der Punkt sind, ist nicht eindeutig (Spalten mit -c angeben)\n");
}

TEST(Transform, ListNamesEverySystemWithItsDescription) {
  const CommandResult r = Transform({"--list"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  // The systems come in SystemList's order: each line starts with the name and two spaces and ends
  // with the description. No lines follow.
  for (const auto& entry : Official::SystemList()) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind(entry.name + "  ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - entry.description.size()), entry.description);
  }
  EXPECT_FALSE(std::getline(lines, line));
}

TEST(Transform, WrongOptionsAndSystemsExitTwoBeforeAnyPoint) {
  // Missing or repeated systems, one column or four, an unknown angle form, dm together with
  // --full, and --strip are all rejected with exit 2. Each gets the usage text and writes no
  // output.
  const std::vector<std::vector<std::string>> usage = {
      {},
      {"--from", "gk4"},
      {"--from", "gk4", "--to"},
      {"--from", "gk4", "--from", "gk3", "--to", "utm32"},
      {"--from", "gk4", "--to", "utm32", "-c", "2"},
      {"--from", "gk4", "--to", "utm32", "-c", "2,3,4,5"},
      {"--from", "gk4", "--to", "etrs89", "--angles", "grad"},
      {"--from", "gk4", "--to", "etrs89", "--angles", "dm", "--full"},
      {"--from", "gk4", "--to", "utm32", "--strip", "3"},
  };
  for (const auto& args : usage) {
    const CommandResult r = Transform(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("Aufruf:"), std::string::npos) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
  }
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Unknown or unusable systems and `--angles` on a grid target also end with status 2. Each
  // message contains the text given in its case.
  const Case cases[] = {
      {{"--from", "gk9", "--to", "utm32", "1", "2"}, "Unbekanntes Koordinatensystem „gk9“. Gültige Namen: gk2,"},
      {{"--from", "utm", "--to", "gk", "500000", "5500000"}, "utm"},
      {{"--from", "EPSG:999999", "--to", "utm32", "1", "2"}, "EPSG:999999"},
      {{"--from", "gk4", "--to", "utm32", "--angles", "dm", "1", "2"}, "--angles dm/dms nur für ein Ziel in Breite"},
  };
  for (const Case& c : cases) {
    const CommandResult r = Transform(c.args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // --help is no error: status 0, with the usage on standard output.
  const CommandResult help = Transform({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--from"), std::string::npos);
}
