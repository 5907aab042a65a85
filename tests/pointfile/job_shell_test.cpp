// A conversion job's gkconv command line: the text a POSIX shell reads back
// to the job's words (tests/cli/job_command_test.cpp: the words gkconv reads
// back to the same job, and runs to the same output).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "common/temp_dir.h"
#include "pointfile/job.h"

using namespace PointFile;

namespace {

// The words a POSIX shell makes of a command line, printed by printf of
// /bin/sh itself, each ended by a NUL byte.
std::vector<std::string> WordsOfShell(const std::string& commandLine) {
  const std::string script = "set -f; printf '%s\\0' " + commandLine.substr(commandLine.find(' ') + 1);
  testing_support::TempDir dir;
  const std::string file = dir.File("words.sh");
  testing_support::WriteFile(file, script);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("/bin/sh " + file).c_str(), "r"), pclose);
  std::vector<std::string> words;
  std::string word;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) {
    if (c == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(c);
    }
  }
  return words;
}

Job Transform(std::string from, std::string to) {
  Job job;
  job.kind = JobKind::Transform;
  job.from = std::move(from);
  job.to = std::move(to);
  return job;
}

}  // namespace

TEST(Job, CommandLineOfEachKindOfJob) {
  Job sheet;
  sheet.kind = JobKind::GK2WGS84;
  sheet.params = Geodesy::ShiftParameters{591.28, 81.35, 396.39, 9.822, -1.477, 0.0736, 1.458};
  sheet.angles = AngleOutput::Minutes;
  sheet.columns = *ParseColumns("2,3,4");
  sheet.separator = Separator::Semicolon;
  sheet.encoding = TextEncoding::Other;
  sheet.inputs = {"/home/anna/Vermessung 2016/Punkte (alt).csv"};

  Job utm = Transform("gk4", "utm");
  utm.columns = *ParseColumns("Rechtswert,Hochwert", 2);
  utm.inputs = {"it's.txt", "-", "-punkte.txt"};
  utm.full = true;

  Job strip;
  strip.strip = -3;
  strip.inputs = {"Höhen.txt"};

  Job own;
  own.ownStrip = true;

  const struct {
    Job job;
    std::string text;
  } cases[] = {
      {sheet,
       "gkconv gk2wgs84 --params 591.28,81.35,396.39,9.822,-1.477,0.0736,1.458 --angles dm -c 2,3,4 --separator "
       "semicolon --encoding cp1252 '/home/anna/Vermessung 2016/Punkte (alt).csv'"},
      {utm, "gkconv transform --from gk4 --to utm -c Rechtswert,Hochwert --full -- 'it'\\''s.txt' - -punkte.txt"},
      {strip, "gkconv krass2bessel --strip -3 Höhen.txt"},
      {own, "gkconv krass2bessel --own-strip"},
      {Transform("etrs89", "EPSG:25832"), "gkconv transform --from etrs89 --to EPSG:25832"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLineText(c.job), c.text);
    // The shell gives back the words.
    const std::vector<std::string> words = CommandWords(c.job);
    EXPECT_EQ(WordsOfShell(c.text), words) << c.text;
  }
}

TEST(Job, ShellQuotingKeepsEveryWordAsItIs) {
  for (const std::string word : {"", "a b", "$HOME", "`ls`", "a\"b", "'", "\\", "*.csv", "~/p.txt", "a;b", "a|b",
                                 "x\ty", "(1)", "#1", "a&b", "!x", "{a,b}", "[ab]", "p.txt~", "Höhe", "-c",
                                 "a\nb"}) {
    const std::string quoted = ShellQuoted(word);
    EXPECT_EQ(WordsOfShell("gkconv " + quoted + " end"), (std::vector<std::string>{word, "end"}))
        << quoted;
  }
  EXPECT_EQ(ShellQuoted("punkte.csv"), "punkte.csv");
  EXPECT_EQ(ShellQuoted("~/p.txt"), "'~/p.txt'");
}

