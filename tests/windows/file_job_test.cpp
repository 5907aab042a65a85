// The file window's job without Qt: the gkconv command it shows (the shell
// reads each word back as it was meant), the default names of converted
// files, and the jobs that cannot run.
#include "windows/file_job.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

using Windows::FileConversion;
using Windows::FileJob;
using Windows::InputChoice;

// A job as the window's panel starts it.
FileJob Job(FileConversion c) {
  FileJob job;
  job.kind = c;
  if (c == FileConversion::Transform) {
    job.from = "gk4";
    job.to = "utm32";
  }
  return job;
}

// What the shell passes to a program for a command line's words behind "gkconv".
QStringList ShellWords(const std::string& commandLine) {
  QProcess sh;
  const std::string printed = "printf '%s\\n' " + commandLine.substr(std::string("gkconv ").size());
  sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromStdString(printed)});
  sh.waitForFinished(10000);
  return QString::fromUtf8(sh.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(FileJob, CommandLineNamesEveryChoiceAndTheShellReadsItsWordsBack) {
  InputChoice columns;
  columns.columns = *PointFile::ParseColumns("2,3,4");
  InputChoice tab;
  tab.separator = PointFile::Separator::Tab;
  FileJob own = Job(FileConversion::Krass2Bessel);
  own.ownStrip = true;
  FileJob strip4 = Job(FileConversion::Krass2Bessel);
  strip4.strip = 4;
  FileJob wgs = Job(FileConversion::WGS2GK);
  wgs.strip = 4;  // its default: not named
  FileJob ini = Job(FileConversion::GK2WGS84);
  ini.ini = "/home/anna/.config/GK-Wandler/GPS.ini";
  FileJob builtIn = Job(FileConversion::GK2WGS84);
  builtIn.params = Windows::BuiltInParams();
  ini.angles = PointFile::AngleOutput::Minutes;
  FileJob transform = Job(FileConversion::Transform);
  transform.from = "EPSG:31468";
  transform.to = "etrs89";
  transform.full = true;
  const struct Case {
    FileJob job;
    InputChoice choice;
    std::string input, output;
    QStringList words;  // behind "gkconv"
  } cases[] = {
      {Job(FileConversion::Krass2Bessel),
       {},
       "/tmp/Punkte alt.csv",
       "/tmp/Punkte alt_gk3.csv",
       {"krass2bessel", "/tmp/Punkte alt.csv", ">", "/tmp/Punkte alt_gk3.csv"}},
      {own,
       columns,
       "/d/it's.csv",
       "/d/o.csv",
       {"krass2bessel", "--own-strip", "-c", "2,3,4", "/d/it's.csv", ">", "/d/o.csv"}},
      {strip4, tab, "", "", {"krass2bessel", "--strip", "4", "--separator", "tab"}},
      {wgs, {}, "/d/Höhen.txt", "", {"wgs2gk", "/d/Höhen.txt"}},
      {builtIn,
       {},
       "/d/a.csv",
       "/d/b.csv",
       {"gk2wgs84", "--params", "591.28,81.35,396.39,9.822,-1.477,0.0736,1.458", "/d/a.csv", ">", "/d/b.csv"}},
      {ini,
       {},
       "/d/a.csv",
       "",
       {"gk2wgs84", "--ini", "/home/anna/.config/GK-Wandler/GPS.ini", "--angles", "dm", "/d/a.csv"}},
      {transform,
       columns,
       "/d/$x`y`.csv",
       "",
       {"transform", "--from", "EPSG:31468", "--to", "etrs89", "-c", "2,3,4", "--full", "/d/$x`y`.csv"}},
  };
  for (const Case& c : cases) {
    const std::string line = Windows::CommandLine(c.job, c.choice, c.input, c.output);
    SCOPED_TRACE(line);
    ASSERT_TRUE(line.starts_with("gkconv "));
    // ">" is the shell's redirection: printf shows it as a word of its own
    // only when it stands quoted; here it is a plain word, so compare the parts.
    const std::size_t redirect = line.find(" > ");
    QStringList words = ShellWords(line.substr(0, redirect));
    if (redirect != std::string::npos) words << ">" << ShellWords("gkconv " + line.substr(redirect + 3));
    EXPECT_EQ(words, c.words);
  }
}

TEST(FileJob, TargetNamesAddTheTargetSystem) {
  FileJob own = Job(FileConversion::Krass2Bessel);
  own.ownStrip = true;
  FileJob wgs5 = Job(FileConversion::WGS2GK);
  wgs5.strip = 5;
  FileJob utm = Job(FileConversion::Transform);
  FileJob epsg = Job(FileConversion::Transform);
  epsg.to = "EPSG:4326";
  const struct Case {
    FileJob job;
    std::string input, target;
  } cases[] = {
      {Job(FileConversion::Krass2Bessel), "/d/punkte.csv", "/d/punkte_gk3.csv"},
      {own, "/d/punkte.csv", "/d/punkte_gk.csv"},
      {Job(FileConversion::WGS2GK), "/d/wegpunkte.txt", "/d/wegpunkte_gk4.txt"},
      {wgs5, "/d/wegpunkte.txt", "/d/wegpunkte_gk5.txt"},
      {Job(FileConversion::GK2WGS84), "/d/a.b.csv", "/d/a.b_wgs84.csv"},
      {utm, "/d/ohne_endung", "/d/ohne_endung_utm32"},
      {epsg, "/d/p.csv", "/d/p_epsg4326.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows::DefaultTargetPath(c.input, c.job), c.target) << c.input;
}

TEST(FileJob, JobsThatCannotRunSayWhyInGerman) {
  FileJob unknown = Job(FileConversion::Transform);
  unknown.to = "utm99";
  FileJob minutesToUtm = Job(FileConversion::Transform);
  minutesToUtm.angles = PointFile::AngleOutput::Minutes;
  FileJob missingIni = Job(FileConversion::GK2WGS84);
  missingIni.ini = "/nicht/da/GPS.ini";
  FileJob fullMinutes = Job(FileConversion::GK2WGS84);
  fullMinutes.full = true;
  fullMinutes.angles = PointFile::AngleOutput::Seconds;
  const struct Case {
    FileJob job;
    const char* says;
  } cases[] = {
      {unknown, "utm99"},
      {minutesToUtm, "nur für ein Ziel in Breite und Länge"},
      {missingIni, "Parameterdatei \"/nicht/da/GPS.ini\" kann nicht gelesen werden"},
      {fullMinutes, "schließen einander aus"},
  };
  for (const Case& c : cases) {
    try {
      std::atomic<std::uint64_t> points{0};
      Windows::PreparedJob prepared(c.job, points);
      ADD_FAILURE() << "prepared: " << c.says;
    } catch (const Windows::JobError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
