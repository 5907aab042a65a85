// GPS2GK: WGS84 to Bessel Gauss-Krüger, always in strip 4.
#include "gps2gk.h"
#include "window_test.h"

namespace {

const std::initializer_list<const char*> Results = {"Lb_0", "Lb_1", "Lb_2"};

using GPS2GKTest = WindowTest;

TEST_F(GPS2GKTest, DefaultPoint) {
  GPS2GK window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("GPS2GK"));
  EXPECT_EQ(Texts(window, Results), QStringList({"", "", ""}));
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results),
            QStringList({"  4417789.576", "  5968197.032", "      -39.364"}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GPS2GKTest, CentralMeridianOfStripThreeIsStillProjectedIntoStripFour) {
  double E = 0, N = 0, H = 0;
  Geoid::WGS2GK(50 / Geoid::DegPerRad, 9 / Geoid::DegPerRad, 100, E, N, H, 4);
  GPS2GK window;
  Type(window, "Text1_0", QStringLiteral("50"));
  Type(window, "Text1_1", QStringLiteral("9"));
  Type(window, "Text1_2", QStringLiteral("100"));
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), QStringList({Fixed(E, 9, 3), Fixed(N, 9, 3), Fixed(H, 9, 3)}));
  const double easting = Text(window, "Lb_0").toDouble();
  EXPECT_GT(easting, 4000000);
  EXPECT_LT(easting, 4500000);
}

TEST_F(GPS2GKTest, AcceptedParametersDoNotChangeItsResults) {
  GPS2GK window;
  Click(window, "Cmd_4");
  const QStringList before = Texts(window, Results);
  onModal = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.parentWidget(), &window);
    Click(dialog, "cmd_4");
    Click(dialog, "cmd_0");
  };
  Click(window, "Cmd_0");
  ASSERT_EQ(modalOpenings, 1);
  EXPECT_EQ(Geoid::ShiftParams.dx, 582);
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), before);
}

class GPS2GKBadInput : public WindowTest,
                       public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(GPS2GKBadInput, ReportsTypeMismatchAndKeepsTheResults) {
  const auto [box, text] = GetParam();
  GPS2GK window;
  window.show();
  Click(window, "Cmd_4");
  const QStringList results = Texts(window, Results);
  Type(window, box, QString::fromUtf8(text));
  Click(window, "Cmd_4");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], Report(QStringLiteral("Typen unverträglich"), 13, QStringLiteral("QZV")));
  EXPECT_EQ(Texts(window, Results), results);
  EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachBox, GPS2GKBadInput,
                         testing::Combine(testing::Values("Text1_0", "Text1_1", "Text1_2"),
                                          testing::Values("N53", "")),
                         BoxCaseName);

// The boxes follow the user's regional settings; the results are always
// written with ".".
TEST_F(GPS2GKTest, GermanSettingsReadTheCommaAndThePoint) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  GPS2GK window;
  Type(window, "Text1_0", QStringLiteral("53,838273"));
  Click(window, "Cmd_4");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Texts(window, Results),
            QStringList({"  4417789.576", "  5968197.032", "      -39.364"}));
}

TEST_F(GPS2GKTest, EnglishSettingsRejectTheComma) {
  GPS2GK window;
  Type(window, "Text1_1", QStringLiteral("10,749587"));
  Click(window, "Cmd_4");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], Report(QStringLiteral("Typen unverträglich"), 13, QStringLiteral("QZV")));
}

}  // namespace
