// One run of the file window without Qt: what it counts and lists, and
// what it leaves on disk when the input or the target fails - a clear
// German message, no file and no temporary file behind, an earlier target
// and the input untouched.  Permission tests run as an ordinary user.
#include "windows/file_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/child_process.h"
#include "common/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
using Windows::RunReport;

// A German spreadsheet's file: header, comment, blank line, three points
// (the point numbers in front named by -c 2,3,4), one line without a point.
const std::string GermanCsv =
    "Punkt;Rechtswert;Hochwert;Höhe\r\n"
    "# aufgenommen 1985\r\n"
    "1001;4417807,78;5968789,62;0,0\r\n"
    "\r\n"
    "1002;4417900,12;5968800,50;12,5\r\n"
    "1003;abc;5968800,50;12,5\r\n"
    "1004;4418000;5969000;3\r\n";

// Many plain point lines.
std::string ManyPoints(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "4417807.78 " + std::to_string(5968789 + i % 1000) + ".62 0\n";
  return text;
}

Windows::InputChoice Columns234() {
  Windows::InputChoice choice;
  choice.columns = *PointFile::ParseColumns("2,3,4");
  return choice;
}

class FileRun : public testing::Test {
 protected:
  RunReport Run(const std::string& input, const std::string& target, const Windows::InputChoice& choice = {}) {
    Windows::PreparedJob job(Windows::FileJob{}, progress.pointsConverted);
    return Windows::RunConversion(job, choice, {input, nullptr}, {target, nullptr}, progress, 2);
  }

  TempDir dir;
  Windows::RunProgress progress;
};

TEST_F(FileRun, CountsPointsPassedThroughAndBadLinesAndListsEachBadLine) {
  WriteFile(dir.File("p.csv"), GermanCsv);
  const RunReport r = Run(dir.File("p.csv"), dir.File("p_gk3.csv"), Columns234());
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  EXPECT_EQ(r.lines, 7u);
  EXPECT_EQ(r.points, 3u);
  EXPECT_EQ(r.passedThrough, 3u);  // header, comment, blank line
  EXPECT_EQ(r.bad, 1u);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].line, 6u);
  EXPECT_EQ(r.errors[0].reason, "Spalte 2 ist keine Zahl");
  const std::string out = ReadFile(dir.File("p_gk3.csv"));
  EXPECT_NE(out.find("# Fehler in Zeile 6: Spalte 2 ist keine Zahl\r\n"), std::string::npos) << out;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"p.csv", "p_gk3.csv"}));
  EXPECT_EQ(ReadFile(dir.File("p.csv")), GermanCsv);
  EXPECT_EQ(progress.linesTotal, 7u);
  EXPECT_EQ(progress.linesDone, 7u);
}

TEST_F(FileRun, PastedTextOfSeveralMegabytesGoesIntoText) {
  // A spreadsheet's block: TAB-separated, decimal commas.
  std::string pasted;
  for (int i = 0; i < 150000; ++i)
    pasted += "P" + std::to_string(i) + "\t4417807,78\t5968789,62\t" + std::to_string(i % 90) + "\n";
  ASSERT_GT(pasted.size(), 4u << 20);
  std::string converted = "left from before";
  Windows::PreparedJob job(Windows::FileJob{}, progress.pointsConverted);
  const RunReport r = Windows::RunConversion(job, {}, {"", &pasted}, {"", &converted}, progress, 2);
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  EXPECT_EQ(r.points, 150000u);
  EXPECT_EQ(PointFile::CountLines(converted), 150000u);
  EXPECT_TRUE(converted.starts_with("P0\t")) << converted.substr(0, 80);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

TEST_F(FileRun, ACancelledRunLeavesNoFileAndAnEarlierTargetAsItWas) {
  WriteFile(dir.File("big.txt"), ManyPoints(600000));
  WriteFile(dir.File("big_gk3.txt"), "earlier\n");
  std::atomic<bool> finished{false};
  RunReport r;
  std::thread run([&] {
    r = Run(dir.File("big.txt"), dir.File("big_gk3.txt"));
    finished = true;
  });
  // Cancelled as soon as the first lines are written.
  while (!finished && progress.linesDone == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  progress.stop = true;
  run.join();
  EXPECT_EQ(r.outcome, RunReport::Outcome::Cancelled);
  EXPECT_GT(progress.linesDone, 0u);
  EXPECT_LT(progress.linesDone, 600000u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"big.txt", "big_gk3.txt"}));
  EXPECT_EQ(ReadFile(dir.File("big_gk3.txt")), "earlier\n");
}

TEST_F(FileRun, InputsThatCannotBeConvertedAreRefusedWithoutWritingAnything) {
  fs::create_directory(dir.File("ordner"));
  WriteFile(dir.File("leer.csv"), "");
  WriteFile(dir.File("bild.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "4417807.78 5968789.62 0\n");
  WriteFile(dir.File("unicode.txt"), std::string("\xFF\xFE"
                                                 "4\0"
                                                 "4\0",
                                                 6));
  WriteFile(dir.File("mehrdeutig.txt"), "1001 4417807.78 5968789.62 0\n");
  WriteFile(dir.File("keine_punkte.txt"), "Rechtswert Hochwert\n# nichts\n");
  WriteFile(dir.File("nur_fehler.txt"), "Rechtswert Hochwert Höhe\nx y z\n");
  const struct Case {
    const char* input;
    RunReport::Outcome outcome;
    const char* says;
  } cases[] = {
      {"fehlt.csv", RunReport::Outcome::Failed, "kann nicht geöffnet werden (die Datei gibt es nicht (mehr))"},
      {"ordner", RunReport::Outcome::Failed, "ist ein Ordner"},
      {"leer.csv", RunReport::Outcome::Failed, "ist leer"},
      {"bild.png", RunReport::Outcome::Failed, "keine Textdatei (sie enthält Binärdaten)"},
      {"unicode.txt", RunReport::Outcome::Failed, "UTF-16"},
      {"mehrdeutig.txt", RunReport::Outcome::Stopped, ", Zeile 1: nicht eindeutig, welche Zahlen der Punkt sind"},
      {"keine_punkte.txt", RunReport::Outcome::Failed, "enthält keinen Punkt"},
      {"nur_fehler.txt", RunReport::Outcome::Failed,
       "Keine Zeile ergab einen umgerechneten Punkt (1 Fehlerzeile, siehe Liste)"},
  };
  const std::vector<std::string> before = dir.Names();
  for (const Case& c : cases) {
    const RunReport r = Run(dir.File(c.input), dir.File("ziel.txt"));
    EXPECT_EQ(r.outcome, c.outcome) << c.input;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << c.input << ": " << r.message;
    EXPECT_EQ(dir.Names(), before) << c.input;
  }
}

TEST_F(FileRun, TheInputIsNeverTheTarget) {
  WriteFile(dir.File("p.txt"), "4417807.78 5968789.62 0\n");
  fs::create_symlink(dir.File("p.txt"), dir.File("link.txt"));
  fs::create_hard_link(dir.File("p.txt"), dir.File("hard.txt"));
  for (const char* target : {"p.txt", "link.txt", "hard.txt"}) {
    const RunReport r = Run(dir.File("p.txt"), dir.File(target));
    EXPECT_EQ(r.outcome, RunReport::Outcome::Failed) << target;
    EXPECT_NE(r.message.find("ist die Eingabedatei selbst"), std::string::npos) << r.message;
  }
  EXPECT_EQ(ReadFile(dir.File("p.txt")), "4417807.78 5968789.62 0\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"hard.txt", "link.txt", "p.txt"}));
}

TEST_F(FileRun, AHundredMegabyteLineIsOneBadLine) {
  {
    std::ofstream out(dir.File("lang.txt"), std::ios::binary);
    out << "4417807.78 5968789.62 0\n";
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) out << block;
    out << "\n4417807.78 5968790.62 0\n";
  }
  const RunReport r = Run(dir.File("lang.txt"), dir.File("lang_gk3.txt"));
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  EXPECT_EQ(r.points, 2u);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].line, 2u);
  EXPECT_EQ(r.errors[0].reason, "Zeile länger als 1048576 Zeichen");
  EXPECT_LT(fs::file_size(dir.File("lang_gk3.txt")), 1000u);
}

// A full disk, simulated by a limit on the size of written files: the run
// fails with the reason, and neither the target nor a temporary file stays.
TEST_F(FileRun, AFullDiskLeavesNothingBehind) {
  WriteFile(dir.File("p.txt"), ManyPoints(100000));
  WriteFile(dir.File("p_gk3.txt"), "earlier\n");
  const reliability::ChildResult child = reliability::RunInChild({false, 256 << 10}, [&](const auto& say) {
    const RunReport r = Run(dir.File("p.txt"), dir.File("p_gk3.txt"));
    say(r.message);
    return r.outcome == RunReport::Outcome::Failed ? 0 : 1;
  });
  EXPECT_EQ(child.status, 0) << child.report;
  EXPECT_NE(child.report.find("konnte nicht geschrieben werden"), std::string::npos) << child.report;
  EXPECT_NE(child.report.find("Es wurde nichts gespeichert."), std::string::npos) << child.report;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"p.txt", "p_gk3.txt"}));
  EXPECT_EQ(ReadFile(dir.File("p_gk3.txt")), "earlier\n");
}

// As an ordinary user: a folder that takes no files, a file that may not be read.
TEST_F(FileRun, PermissionsRefuseWithTheReasonAsAnOrdinaryUser) {
  fs::create_directory(dir.File("nur_lesen"));
  WriteFile(dir.File("p.txt"), "4417807.78 5968789.62 0\n");
  WriteFile(dir.File("geheim.txt"), "4417807.78 5968789.62 0\n");
  chmod(dir.File("nur_lesen").c_str(), 0555);
  chmod(dir.File("geheim.txt").c_str(), 0000);
  const reliability::ChildResult child = reliability::RunInChild({true, -1}, [&](const auto& say) {
    const RunReport readOnly = Run(dir.File("p.txt"), dir.File("nur_lesen/p_gk3.txt"));
    const RunReport secret = Run(dir.File("geheim.txt"), dir.File("geheim_gk3.txt"));
    say(readOnly.message + "\n" + secret.message);
    return readOnly.outcome == RunReport::Outcome::Failed && secret.outcome == RunReport::Outcome::Failed ? 0 : 1;
  });
  chmod(dir.File("geheim.txt").c_str(), 0600);
  EXPECT_EQ(child.status, 0) << child.report;
  EXPECT_NE(child.report.find("nur_lesen/p_gk3.txt\" konnte nicht geschrieben werden (keine Berechtigung)"),
            std::string::npos)
      << child.report;
  EXPECT_NE(child.report.find("geheim.txt“ kann nicht geöffnet werden (keine Leseberechtigung)"), std::string::npos)
      << child.report;
  EXPECT_TRUE(fs::is_empty(dir.File("nur_lesen")));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"geheim.txt", "nur_lesen", "p.txt"}));
}

}  // namespace
