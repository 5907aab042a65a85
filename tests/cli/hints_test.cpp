// The plausibility hints of gkconv: behind the error line of a point that
// gkconv transform cannot convert, and on standard error for a point of a
// classic conversion (or a transform without a datum change) outside
// Germany, whose output stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "cli/transform_command.h"
#include "common/command_run.h"
#include "common/default_points.h"
#include "common/temp_dir.h"
#include "pointfile/classic_lines.h"
#include "pointfile/point_hints.h"
#include "states/error.h"

using testing_support::CommandResult;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// The command with its file "punkte.txt" holding `input`, named last.
CommandResult RunWithFile(const testing_support::Command& command, std::vector<std::string> args,
                          const std::string& input, const TempDir& dir) {
  // The file is written before the run and its path is appended after every option, so the command
  // sees it as its only input. `args` is taken by value, so the caller's vector is left unchanged.
  // `dir` belongs to the caller, which lets the caller build the expected messages from
  // `dir.File("punkte.txt")` after the run.
  WriteFile(dir.File("punkte.txt"), input);
  args.push_back(dir.File("punkte.txt"));
  return testing_support::RunCommand(command, args);
}

// Runs the convert command on arguments only, with no file, for a point given as words. The
// generic lambda passes the arguments and both streams straight through to RunConvertCommand.
CommandResult Classic(std::vector<std::string> args) {
  return testing_support::RunCommand(
      [](const auto& a, auto& out, auto& err) { return Cli::RunConvertCommand(a, out, err); }, args);
}

// The output of a classic conversion without any hints, as before them.
std::string WithoutHints(const PointFile::Conversion& c, const std::string& input) {
  // Builds the reference output by calling ConvertStream directly with ClassicLines built without
  // a hints object, so no hint can appear. Messages are collected and thrown away; only the
  // converted text is returned.
  std::string out, messages;
  std::size_t at = 0;
  // Hands out `input` in pieces of at most `size` bytes, starting at `at`. Once `at` reaches the
  // end it returns 0, which ends the stream. Example: an 18-byte input and a 4096-byte buffer give
  // 18 on the first call and 0 on the second.
  const PointFile::Source source = [&](char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, input.size() - at);
    input.copy(buffer, n, at);
    at += n;
    return n;
  };
  PointFile::ConvertStream(PointFile::ClassicLines(c), source, [&](std::string_view s) { out += s; },
                           [&](std::string_view s) { messages += s; }, PointFile::StreamOptions());
  return out;
}

// One case per classic command. Only the middle line of `input` is expected to draw a hint, so
// standard error must hold exactly one line, for Zeile 2.
struct ClassicCase {
  const char* command;
  PointFile::Conversion conversion;
  std::string input;  // plausible, implausible, plausible
  const char* hint;   // of line 2
};

// The conversion keeps the address of `kind`, so `kind` must outlive it. The Geodesy kinds passed
// here are named objects, not temporaries. Every conversion built here uses DefaultShift as its
// parameters.
PointFile::Conversion ConversionOf(const Geodesy::ConversionKind& kind) {
  PointFile::Conversion c;
  c.kind = &kind;
  c.strip = kind.defaultStrip;
  c.params = testing_support::DefaultShift;
  return c;
}

TEST(GkconvHints, ClassicConversionsNameThePointAbroadAndConvertItAsBefore) {
  // In each case the first and third points are plausible. The second is swapped or written in
  // another system, and reading it that way puts it in the federal state named by the hint.
  const ClassicCase cases[] = {
      {"gk2wgs84", ConversionOf(Geodesy::GK2WGS84Kind), "3477000 5552000 0\n5552000 3477000 0\n4597000 5820000 0\n",
       "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen."},
      {"gk2wgs84", ConversionOf(Geodesy::GK2WGS84Kind), "3477000 5552000 0\n477000 5552000 0\n4597000 5820000 0\n",
       "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone 32 (utm32). Dann läge der Punkt in Hessen."},
      {"wgs2gk", ConversionOf(Geodesy::WGS2GKKind), "50.11 8.68 0\n8.68 50.11 0\n52.52 13.40 0\n",
       "Breite und Länge vertauscht? Dann läge der Punkt in Hessen."},
      {"krass2bessel", ConversionOf(Geodesy::Krass2BesselKind),
       "4597000 5820000 0\n5820000 4597000 0\n4597000 5820000 0\n",
       "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Berlin."},
  };
  for (const ClassicCase& c : cases) {
    TempDir dir;
    std::vector<std::string> args = {c.command};
    // Only gk2wgs84 gets `--params`, carrying the same DefaultShift that ConversionOf puts into
    // the reference conversion. That way the command and WithoutHints use the same shift.
    if (std::string(c.command) == "gk2wgs84") {
      args.insert(args.end(), {"--params", testing_support::ParamsArg(testing_support::DefaultShift)});
    }
    const CommandResult r = RunWithFile(
        [](const auto& a, auto& out, auto& err) { return Cli::RunConvertCommand(a, out, err); }, args, c.input, dir);
    // A hint never changes the exit status or the output: status 0 and the same bytes as the
    // conversion without hints. The hint goes to standard error, prefixed with the file and its
    // line.
    EXPECT_EQ(r.status, 0) << c.command;
    EXPECT_EQ(r.out, WithoutHints(c.conversion, c.input)) << c.command;
    EXPECT_EQ(r.err, "gkconv: " + dir.File("punkte.txt") + ", Zeile 2: Hinweis: " + c.hint + "\n") << c.command;

    // The same point as arguments.
    std::vector<std::string> point = args;
    // Cuts out the second line: it starts one past the first '\n' and runs up to the second '\n'.
    // Example: in "3477000 5552000 0\n5552000 3477000 0\n…" the newlines sit at 17 and 35, so
    // substr(18, 17) gives "5552000 3477000 0".
    const std::string second = c.input.substr(c.input.find('\n') + 1, c.input.find('\n', c.input.find('\n') + 1) -
                                                                         c.input.find('\n') - 1);
    // Splits on single spaces. When no space is left, `to` is clamped to the string's size, so the
    // last word is still taken and `from` then passes the end. Example: "5552000 3477000 0" gives
    // three words.
    for (std::size_t from = 0, to; from < second.size(); from = to + 1) {
      to = std::min(second.find(' ', from), second.size());
      point.push_back(second.substr(from, to - from));
    }
    // Given as arguments, the same point draws the same hint, but the message has no file name and
    // no Zeile.
    const CommandResult single = Classic(point);
    EXPECT_EQ(single.status, 0) << c.command;
    EXPECT_EQ(single.out, WithoutHints(c.conversion, second + "\n")) << c.command;
    EXPECT_EQ(single.err, std::string("gkconv: Hinweis: ") + c.hint + "\n") << c.command;
  }
}

TEST(GkconvHints, TransformErrorLinesCarryTheHint) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string line;  // the error line of line 1 up to the hint
    std::string hint;
  };
  // `line` is only the start of the expected error line. The test then requires the line to end
  // with " – " followed by the hint.
  const Case cases[] = {
      {{"--from", "gk", "--to", "etrs89"}, "5552000 3477000\n", "# Fehler in Zeile 1: Der Punkt (Breite 31,4170°",
       "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen."},
      {{"--from", "gk3", "--to", "utm32"}, "5552000 3477000\n",
       // the hint in place of the zone error's own advice ("bitte gk5 …")
       "# Fehler in Zeile 1: Der Rechtswert 5552000,000 gehört zu Zone 5, nicht zu gk3 – Rechts",
       "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen."},
      {{"--from", "utm32", "--to", "gk3"}, "3477000 5552000\n", "# Fehler in Zeile 1: Der Ostwert 3477000,000",
       "Der Ostwert sieht aus wie ein Gauß-Krüger-Rechtswert der Zone 3 (gk3). Dann läge der Punkt in Hessen."},
      {{"--from", "utm32", "--to", "gk3"}, "5552000 477000\n", "# Fehler in Zeile 1: ",
       "Ost- und Nordwert vertauscht? Dann läge der Punkt in Hessen."},
      {{"--from", "utm32", "--to", "etrs89"}, "32477000 5552000\n", "# Fehler in Zeile 1: ",
       "Der Ostwert trägt vorn die Zonennummer 32 (utm32z). Dann läge der Punkt in Hessen."},
      {{"--from", "gk", "--to", "utm32"}, "477000 5552000\n", "# Fehler in Zeile 1: ",
       "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone 32 (utm32). Dann läge der Punkt in Hessen."},
      {{"--from", "etrs89", "--to", "gk3"}, "8.68 50.11\n", "# Fehler in Zeile 1: Der Punkt",
       "Breite und Länge vertauscht? Dann läge der Punkt in Hessen."},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const CommandResult r = RunWithFile(Cli::RunTransformCommand, c.args, c.input, dir);
    // Status 1 means a line could not be converted. The hint must end its error line in the output
    // and must also appear on standard error.
    EXPECT_EQ(r.status, 1) << c.input;
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind(c.line, 0), 0u) << r.out;
    const std::string ending = " – " + c.hint + "\n";
    // Stops the case before `substr` is given a start past the end when the output is shorter than
    // the expected ending.
    ASSERT_GE(r.out.size(), ending.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - ending.size()), ending) << r.out;
    EXPECT_TRUE(testing_support::Contains(r.err, ending)) << r.err;
  }
  // A plausible point and a point abroad without another reading keep their lines.
  TempDir dir;
  // 48.8566 2.3522 lies outside Germany in both readings, so the line is still an error line with
  // status 1, but there is no other reading to offer.
  const CommandResult r = RunWithFile(Cli::RunTransformCommand, {"--from", "etrs89", "--to", "gk3"},
                                      "48.8566 2.3522\n", dir);
  EXPECT_EQ(r.status, 1);
  // Without the " – " separator, no hint has been attached to the error line.
  EXPECT_FALSE(testing_support::Contains(r.out, " – ")) << r.out;
}

// Without a datum change nothing limits the area: a point abroad is
// converted, its hint on standard error.
TEST(GkconvHints, TransformWithoutDatumChangeHintsBesideTheOutput) {
  TempDir dir;
  // etrs89 to utm32 has no datum change, so both points are converted and the status stays 0. The
  // swapped second point simply gives a large easting (5446635.062).
  const CommandResult r =
      RunWithFile(Cli::RunTransformCommand, {"--from", "etrs89", "--to", "utm32"}, "50.11 8.68\n8.68 50.11\n", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "477118.926\t5550910.148\n5446635.062\t1269260.257\n");
  // Contains rather than equality, because standard error also carries the operation line of the
  // input besides the hint.
  EXPECT_TRUE(testing_support::Contains(
      r.err, "gkconv: " + dir.File("punkte.txt") +
                 ", Zeile 2: Hinweis: Breite und Länge vertauscht? Dann läge der Punkt in Hessen.\n"))
      << r.err;
}

// Without the state boundaries the conversion goes on, one note for the run.
TEST(GkconvHints, MissingStatesFileLeavesTheHintsOutWithOneNote) {
  // `loads` counts calls to the loader, and every call throws a Missing error. The test checks
  // that the failure is neither retried nor reported per point.
  int loads = 0;
  PointFile::PointHints hints([&loads]() -> States::StateMap {
    ++loads;
    throw States::Error(States::ErrorKind::Missing, "Die Ländergrenzen (x.geojson) fehlen.");
  });
  const PointFile::Conversion c = ConversionOf(Geodesy::GK2WGS84Kind);
  // `lines` keeps a pointer to `hints`, so `hints` must outlive it.
  const PointFile::ClassicLines lines(c, &hints);
  std::string input;
  // 2000 lines, every second one swapped, so a hint would be due a thousand times. The two threads
  // set below share the lines, and the loader must still run only once.
  for (int i = 0; i < 1000; ++i) input += "5552000 3477000 0\n3477000 5552000 0\n";
  std::string out, messages;
  std::size_t at = 0;
  const PointFile::Source source = [&](char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, input.size() - at);
    input.copy(buffer, n, at);
    at += n;
    return n;
  };
  PointFile::StreamOptions options;
  options.threads = 2;
  const PointFile::StreamResult r = PointFile::ConvertStream(
      lines, source, [&](std::string_view s) { out += s; }, [&](std::string_view s) { messages += s; }, options);
  // Without boundaries, no line fails and the output equals the conversion without hints. A single
  // note for the whole run explains why the hints are absent.
  EXPECT_EQ(r.bad, 0u);
  EXPECT_EQ(out, WithoutHints(c, input));
  EXPECT_EQ(messages, "gkconv: Hinweise zu unplausiblen Punkten entfallen: Die Ländergrenzen (x.geojson) fehlen.\n");
  EXPECT_EQ(loads, 1);
}

}  // namespace
