// Texts no one should type, in the boxes of every window: 10,000
// characters, NUL characters, "1e400", "nan", "inf", and points far beyond
// any grid.  Each ends in the four-line report of its error and leaves every
// result label as it was; no label ever shows an infinity or NaN.
#include <array>
#include <cmath>

#include "feinstell.h"
#include "gk2gps.h"
#include "gps2gk.h"
#include "krass2gk.h"
#include "window_test.h"

namespace {

const std::initializer_list<const char*> Results = {"Lb_0", "Lb_1", "Lb_2"};

// A hostile box text and the error it gives.
struct Hostile {
  const char* name;
  QString text;
  int number;
  const char* description;
};

std::vector<Hostile> HostileTexts() {
  return {
      {"TenThousandDigits", QString(10000, QLatin1Char('7')), 6, "Überlauf"},
      {"TenThousandLetters", QString(10000, QLatin1Char('a')), 13, "Typen unverträglich"},
      {"TenThousandBlanks", QString(10000, QLatin1Char(' ')), 13, "Typen unverträglich"},
      {"Nul", QString(QChar(0)), 13, "Typen unverträglich"},
      {"NumberWithNul", QStringLiteral("12") + QChar(0) + QStringLiteral("5"), 13, "Typen unverträglich"},
      {"Overflow", QStringLiteral("1e400"), 6, "Überlauf"},
      {"NegativeOverflow", QStringLiteral("-1e400"), 6, "Überlauf"},
      {"Nan", QStringLiteral("nan"), 13, "Typen unverträglich"},
      {"Inf", QStringLiteral("inf"), 13, "Typen unverträglich"},
      {"MinusInfinity", QStringLiteral("-Infinity"), 13, "Typen unverträglich"},
  };
}

// Puts a text into a box as the program sees it (setText: typing 10,000
// characters key by key would only make the test slow).
void Put(const QWidget& window, const char* box, const QString& text) {
  auto* edit = WindowTest::Find<QLineEdit>(window, box);
  ASSERT_NE(edit, nullptr);
  edit->setText(text);
}

bool FiniteText(const QString& label) {
  const QString t = label.toLower();
  return !t.contains(QStringLiteral("inf")) && !t.contains(QStringLiteral("nan"));
}

template <class Window>
class HostileBox : public WindowTest, public testing::WithParamInterface<std::tuple<const char*, std::size_t>> {
 protected:
  void Check() {
    const auto [box, index] = GetParam();
    const Hostile h = HostileTexts()[index];
    Window window;
    window.show();
    Click(window, "Cmd_4");  // results of the start values
    const QStringList before = Texts(window, Results);
    ASSERT_FALSE(before[0].isEmpty());
    ASSERT_TRUE(messages.isEmpty());

    Put(window, box, h.text);
    Click(window, "Cmd_4");
    ASSERT_EQ(messages.size(), 1) << h.name;
    EXPECT_EQ(messages[0], Report(QString::fromUtf8(h.description), h.number, QStringLiteral("QZV"))) << h.name;
    EXPECT_EQ(messages[0].split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_EQ(Texts(window, Results), before) << h.name;
    EXPECT_TRUE(window.isVisible());
  }
};

std::string HostileName(const testing::TestParamInfo<std::tuple<const char*, std::size_t>>& info) {
  std::string box = std::get<0>(info.param);
  for (char& c : box)
    if (c == '_') c = 'x';
  return box + "_" + HostileTexts()[std::get<1>(info.param)].name;
}

const auto HostileCases = testing::Combine(testing::Values("Text1_0", "Text1_1", "Text1_2"),
                                           testing::Range<std::size_t>(0, 10));

using Krass2GKHostile = HostileBox<Krass2GK>;
TEST_P(Krass2GKHostile, ReportsTheErrorAndKeepsTheLabels) { Check(); }
INSTANTIATE_TEST_SUITE_P(Boxes, Krass2GKHostile, HostileCases, HostileName);

using GK2GPSHostile = HostileBox<GK2GPS>;
TEST_P(GK2GPSHostile, ReportsTheErrorAndKeepsTheLabels) { Check(); }
INSTANTIATE_TEST_SUITE_P(Boxes, GK2GPSHostile, HostileCases, HostileName);

using GPS2GKHostile = HostileBox<GPS2GK>;
TEST_P(GPS2GKHostile, ReportsTheErrorAndKeepsTheLabels) { Check(); }
INSTANTIATE_TEST_SUITE_P(Boxes, GPS2GKHostile, HostileCases, HostileName);

// Numbers that every box accepts but that lie far beyond any grid: each
// click ends in results or in a report, and no label shows inf or nan.
template <class Window>
void FarPoints(WindowTest& test, const std::vector<std::array<const char*, 3>>& points) {
  Window window;
  window.show();
  for (const auto& p : points) {
    const QStringList before = WindowTest::Texts(window, Results);
    const int reportsBefore = static_cast<int>(test.messages.size());
    for (int i = 0; i < 3; ++i) {
      Put(window, i == 0 ? "Text1_0" : i == 1 ? "Text1_1" : "Text1_2", QString::fromLatin1(p[i]));
    }
    WindowTest::Click(window, "Cmd_4");
    const QStringList after = WindowTest::Texts(window, Results);
    for (const QString& label : after) EXPECT_TRUE(FiniteText(label)) << label.toStdString();
    if (test.messages.size() > reportsBefore) {
      EXPECT_EQ(after, before) << p[0] << " " << p[1] << " " << p[2];
      EXPECT_EQ(test.messages.back().split(QStringLiteral("\r\n")).size(), 4);
    }
    EXPECT_TRUE(window.isVisible());
  }
}

const std::vector<std::array<const char*, 3>> GridExtremes = {
    {"4417807.78", "1e7", "0"},         {"4417807.78", "-1e7", "0"},       {"-60000000", "5968789.62", "0"},
    {"60999999", "5968789.62", "0"},    {"4417807.78", "5968789.62", "1e7"}, {"4417807.78", "5968789.62", "-1e7"},
    {"1e300", "1e300", "1e300"},        {"-1e300", "0", "0"},              {"3.3e10", "5e6", "0"},
    {"1.7976931348623157e308", "0", "0"}, {"4500000", "0", "0"},           {"0", "0", "0"}};

TEST_F(WindowTest, Krass2GKFarPointsGiveResultsOrAReport) { FarPoints<Krass2GK>(*this, GridExtremes); }
TEST_F(WindowTest, GK2GPSFarPointsGiveResultsOrAReport) { FarPoints<GK2GPS>(*this, GridExtremes); }
TEST_F(WindowTest, GPS2GKFarPointsGiveResultsOrAReport) {
  FarPoints<GPS2GK>(*this, {{"90", "0", "0"},      {"-90", "180", "0"},  {"1000", "-1000", "1e7"},
                            {"52.5", "13.4", "-1e7"}, {"1e300", "0", "0"}, {"0", "0", "1.7976931348623157e308"},
                            {"89.9999999", "45", "0"}, {"0", "-180", "0"}});
}

// The parameter window reads its boxes as parameter texts: a number of
// 10,000 digits overflows, "nan", "inf" and NUL read as 0.
TEST_F(WindowTest, ParameterWindowTakesHostileTextsCalmly) {
  {
    FEinstell window(nullptr);
    window.show();
    Put(window, "Text1_0", QString(10000, QLatin1Char('7')));
    Click(window, "cmd_0");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Report(QStringLiteral("Überlauf"), 6, QStringLiteral("ini")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(QFile::exists(IniFile()));
  }
  {
    FEinstell window(nullptr);
    window.show();
    Put(window, "Text1_0", QStringLiteral("nan"));
    Put(window, "Text1_1", QStringLiteral("inf"));
    Put(window, "Text1_2", QString(QChar(0)) + QStringLiteral("5"));
    Put(window, "Text1_3", QString(10000, QLatin1Char('x')));
    Click(window, "cmd_0");
    EXPECT_EQ(messages.size(), 1);  // only the one above
    EXPECT_EQ(Geoid::ShiftParams.dx, 0);
    EXPECT_EQ(Geoid::ShiftParams.dy, 0);
    EXPECT_EQ(Geoid::ShiftParams.dm, 0);
    EXPECT_TRUE(ReadIni().contains("dx=0\r\n"));
  }
}

}  // namespace
