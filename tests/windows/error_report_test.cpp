// The error report of the click handlers and the message that a load gives
// for values of GPS.ini that are not one number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <stdexcept>

#include "geodesy/error.h"
#include "windows/load_error.h"
#include "windows/show_err.h"
#include "window_test.h"

namespace {

struct ReportCase {
  const char* description;
  int number;
  const char* location;
  const char* expected;
};

class ErrorReportText : public testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportText, FourLinesJoinedByCrLf) {
  const ReportCase& c = GetParam();
  EXPECT_EQ(Windows::ErrorReportText(QString::fromUtf8(c.description), c.number,
                                QString::fromUtf8(c.location)),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportText,
    testing::Values(
        ReportCase{"Typen unverträglich", 13, "QZV",
                   "Folgender Fehler erfolgte:\r\nTypen unverträglich\r\n Errornummer:13\r\nin: QZV"},
        ReportCase{"", 6, "ini", "Folgender Fehler erfolgte:\r\n\r\n Errornummer:6\r\nin: ini"},
        ReportCase{"Überlauf", -2147483647 - 1, "QZV",
                   "Folgender Fehler erfolgte:\r\nÜberlauf\r\n Errornummer:-2147483648\r\nin: QZV"}));

using ShowErrTest = WindowTest;

TEST_F(ShowErrTest, ReportsTheErrorBeingHandledAndRestoresThePointer) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    Geodesy::Raise(Geodesy::ErrDivisionByZero);
  } catch (...) {
    Windows::ShowErr(ui, QStringLiteral("QZV"));
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(ui.messages[0], Report(QStringLiteral("Division durch Null"), 11, QStringLiteral("QZV")));
}

TEST_F(ShowErrTest, ReportsAnyOtherExceptionWithFourLines) {
  try {
    throw std::logic_error("unexpected");
  } catch (...) {
    Windows::ShowErr(ui, QStringLiteral("ini"));
  }
  ASSERT_EQ(ui.messages.size(), 1);
  const QStringList lines = ui.messages[0].split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("Folgender Fehler erfolgte:"));
  EXPECT_FALSE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" Errornummer:")));
  EXPECT_EQ(lines[3], QStringLiteral("in: ini"));
}

TEST(ShiftProblemsMessage, NamesFileKeysTextsAndTheBuiltInValuesAndHowToRepair) {
  const std::vector<Settings::ShiftValueProblem> problems = {
      {"dx", "591,28", Settings::ShiftValueFault::NotANumber},
      {"dm", "1e999", Settings::ShiftValueFault::Overflow},
  };
  EXPECT_EQ(Windows::ShiftProblemsMessage("/home/anna/GPS.ini", problems),
            QStringLiteral("Die Datei \"/home/anna/GPS.ini\" enthält Datum-Shift-Parameter, die nicht gelesen "
                           "werden können:\n"
                           "  dx=591,28  (keine Zahl: Dezimaltrenner ist der Punkt \".\")\n"
                           "  dm=1e999  (Zahl zu groß)\n"
                           "\n"
                           "Für diese Parameter gilt der eingebaute Wert: dx=591.28, dm=9.822.\n"
                           "Speichern Sie die Parameter im Parameterfenster (in GK2GPS oder GPS2GK) mit "
                           "„neue Werte übernehmen“; das berichtigt die Datei."));
  const QString one = Windows::ShiftProblemsMessage("/x/GPS.ini", {problems[1]});
  EXPECT_TRUE(one.contains(QStringLiteral("Für diesen Parameter gilt der eingebaute Wert: dm=9.822.\n")))
      << one.toStdString();
}

// The report of a load: once for the same problems, again for new ones or
// after the file was whole in between.
TEST_F(ShowErrTest, ShiftProblemsAreToldOnce) {
  WriteIni("[GPS]\r\ndx=1\r\ndm=1e999\r\n");
  Settings::LoadShiftParams(settings);
  Windows::ReportShiftProblems(ui, settings);
  Settings::LoadShiftParams(settings);
  Windows::ReportShiftProblems(ui, settings);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("\"") + IniFile() + QStringLiteral("\"")))
      << ui.messages[0].toStdString();
  EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("dm=1e999  (Zahl zu groß)"))) << ui.messages[0].toStdString();
  EXPECT_FALSE(ui.messages[0].contains(QStringLiteral("dx="))) << ui.messages[0].toStdString();

  WriteIni("[GPS]\r\ndx=1\r\n");
  Settings::LoadShiftParams(settings);
  Windows::ReportShiftProblems(ui, settings);
  EXPECT_EQ(ui.messages.size(), 1);
  WriteIni("[GPS]\r\ndx=1\r\ndm=1e999\r\n");
  Settings::LoadShiftParams(settings);
  Windows::ReportShiftProblems(ui, settings);
  EXPECT_EQ(ui.messages.size(), 2);
}

}  // namespace
