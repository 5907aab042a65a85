// A conversion job (pointfile/job.h) and gkconv: the words of its command
// line are read back by gkconv to the same job, and gkconv run with them
// writes byte for byte what the job's own run writes, as the file window
// runs it.
#include <gtest/gtest.h>

#include "cli/convert_command.h"
#include "cli/options.h"
#include "cli/transform_command.h"
#include "common/command_run.h"
#include "common/default_points.h"
#include "common/temp_dir.h"
#include "files/code_page.h"
#include "pointfile/classic_lines.h"
#include "pointfile/input_files.h"
#include "pointfile/official_lines.h"

using namespace PointFile;
using testing_support::CommandResult;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// gkconv with the words of a command line.
CommandResult Gkconv(const std::vector<std::string>& words) {
  // When the first word is "transform", it only picks the transform command and is dropped. Any
  // other first word stays in the arguments, because the convert command reads the classic
  // command's name from them.
  std::vector<std::string> args = words;
  if (args.front() == "transform") {
    args.erase(args.begin());
    return testing_support::RunCommand(Cli::RunTransformCommand, args);
  }
  return testing_support::RunCommand([](const auto& a, auto& out, auto& err) { return Cli::RunConvertCommand(a, out, err); },
                                     args);
}

// The job as gkconv reads its words.
Job JobOfWords(const std::vector<std::string>& words) {
  // Finds the table entry whose name equals the first word; with no match, `line.command` keeps
  // its default. ParseArguments starts after the command name, and an empty return means the words
  // parsed without error.
  Cli::CommandLine line;
  for (const Cli::CommandInfo& info : Cli::CommandTable()) {
    if (info.name == words.front()) line.command = info.command;
  }
  line.name = words.front();
  EXPECT_EQ(Cli::ParseArguments(words, 1, line), "");
  return Cli::JobOf(line);
}

// The job's own run, as the file window converts its files: its output.
std::string RunOf(const Job& job) {
  std::string out, messages;
  const Sink toOut = [&out](std::string_view s) { out += s; };
  const Sink toMessages = [&messages](std::string_view s) { messages += s; };
  // Same path as the file window: stream options taken from the job, a ConverterPool over the
  // lines, and ConvertFiles over all of `job.inputs`, with messages collected apart from the
  // output.
  const StreamOptions options = StreamOptionsOf(job);
  if (job.kind == JobKind::Transform) {
    Official::Transformer transformer;
    const TransformChoice choice = TransformChoiceOf(job, transformer);
    const OfficialLines lines(choice);
    ConverterPool converters(lines);
    // The transformer is moved into the first converter handed to the pool, so it must not be used
    // after this line.
    converters.Give(lines.NewConverter(std::move(transformer)));
    ConvertFiles(converters, job.inputs, toOut, toMessages, options);
  } else {
    // The classic branch passes default-constructed ShiftParameters as the second argument. The
    // expected output is therefore the one the job itself yields.
    const Conversion c = ClassicConversion(job, Geodesy::ShiftParameters{});
    const ClassicLines lines(c);
    ConverterPool converters(lines);
    ConvertFiles(converters, job.inputs, toOut, toMessages, options);
  }
  return out;
}

}  // namespace

TEST(JobCommand, GkconvReadsTheWordsBackAndWritesTheSameBytes) {
  TempDir dir;
  // A file name with a space and parentheses. The command words must carry it through to gkconv
  // intact.
  const std::string sheet = dir.File("Punkte (alt).csv");
  // A CP1252 spreadsheet with CR LF line ends, an empty height and an all-empty row, read through
  // named columns.
  WriteFile(sheet, Files::Utf8ToCp1252("PNr;Rechtswert;Hochwert;Höhe;Ort\r\n1;4468565,275;5333880,512;520,3;Straße\r\n"
                                       "2;4596699,815;5960328,297;;\r\n;;;;\r\n"));
  const std::string block = dir.File("block.txt");
  // The second point's easting is written with dots as thousands separators, "1.000.000".
  WriteFile(block, "1001\t4417782,688\t5968198,906\t0,0\n1002\t1.000.000\t5968198,906\t0\n");
  // A file name that begins with '-'. gkconv must still read it as a file, not as an option.
  const std::string plain = dir.File("-plain.txt");
  WriteFile(plain, "P1 4417807.78 5968789.62 0 Kirche\n");
  const std::string wgs = dir.File("wgs.txt");
  WriteFile(wgs, "WP1 N53 50.29794 E010 44.96526 12.5\n");

  std::vector<Job> jobs;
  {
    Job j;
    j.kind = JobKind::GK2WGS84;
    j.params = testing_support::DefaultShift;
    j.angles = AngleOutput::Seconds;
    j.columns = *ParseColumns("2,3,4");
    j.inputs = {block};
    jobs.push_back(j);
    // The second job copies the first and changes only the angle form, `full` and the separator.
    j.angles = AngleOutput::Degrees;
    j.full = true;
    j.separator = Separator::Tab;
    jobs.push_back(j);
  }
  {
    Job j;
    j.kind = JobKind::Krass2Bessel;
    j.ownStrip = true;
    j.inputs = {plain, plain};
    jobs.push_back(j);
    // The copy moves from the job's own strip to a fixed strip 4 with another text encoding.
    j.ownStrip = false;
    j.strip = 4;
    j.encoding = TextEncoding::Other;
    jobs.push_back(j);
  }
  {
    Job j;
    j.kind = JobKind::WGS2GK;
    j.strip = 3;
    j.inputs = {wgs};
    jobs.push_back(j);
  }
  // One transform job from gk4 per target. Only etrs89 yields angles, so only it gets minutes.
  for (const char* to : {"utm", "utm32", "etrs89", "gk"}) {
    Job j;
    j.kind = JobKind::Transform;
    j.from = "gk4";
    j.to = to;
    j.columns = *ParseColumns("Rechtswert,Hochwert,Höhe", 2);
    j.inputs = {sheet};
    if (std::string(to) == "etrs89") j.angles = AngleOutput::Minutes;
    jobs.push_back(j);
  }
  for (const Job& job : jobs) {
    const std::vector<std::string> words = CommandWords(job);
    SCOPED_TRACE(CommandLineText(job));
    // The words must parse back to a job equal to the original in every field compared by `==`.
    EXPECT_TRUE(JobOfWords(words) == job);
    const CommandResult r = Gkconv(words);
    // Status 1 is allowed because a point may become an error line. The output must still be
    // non-empty and identical, byte for byte, to the job's own run.
    EXPECT_LE(r.status, 1) << r.err;
    EXPECT_FALSE(r.out.empty());
    EXPECT_TRUE(r.out == RunOf(job)) << r.out;
  }
}
