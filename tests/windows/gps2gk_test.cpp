// GPS2GK: WGS84 to Bessel Gauss-Krüger, always in strip 4.
#include "window_test.h"

namespace {

using namespace testing_support;
using Windows::ConversionWindow;
using Windows::GPS2GKForm;

const std::initializer_list<const char*> Results = {"Lb_0", "Lb_1", "Lb_2"};

using GPS2GKTest = WindowTest;

TEST_F(GPS2GKTest, DefaultPoint) {
  ConversionWindow window(GPS2GKForm, settings);
  EXPECT_EQ(Texts(window, Results), QStringList({"", "", ""}));
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), List(GPS2GKResults));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GPS2GKTest, CentralMeridianOfStripThreeIsStillProjectedIntoStripFour) {
  double E = 0, N = 0, H = 0;
  Geoid::WGS2GK(50 / Geoid::DegPerRad, 9 / Geoid::DegPerRad, 100, E, N, H, 4);
  ConversionWindow window(GPS2GKForm, settings);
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
  ConversionWindow window(GPS2GKForm, settings);
  Click(window, "Cmd_4");
  const QStringList before = Texts(window, Results);
  onModal = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.parentWidget(), &window);
    Click(dialog, "cmd_4");
    Click(dialog, "cmd_0");
  };
  Click(window, "Cmd_0");
  ASSERT_EQ(modalOpenings, 1);
  EXPECT_EQ(settings.ShiftParams.dx, 582);
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), before);
}

// The boxes follow the user's regional settings; the results are always
// written with ".".
TEST_F(GPS2GKTest, GermanSettingsReadTheCommaAndThePoint) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ConversionWindow window(GPS2GKForm, settings);
  Type(window, "Text1_0", QStringLiteral("53,838273"));
  Click(window, "Cmd_4");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Texts(window, Results), List(GPS2GKResults));
}

TEST_F(GPS2GKTest, EnglishSettingsRejectTheComma) {
  ConversionWindow window(GPS2GKForm, settings);
  Type(window, "Text1_1", QStringLiteral("10,749587"));
  Click(window, "Cmd_4");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], Report(QStringLiteral("Typen unverträglich"), 13, QStringLiteral("QZV")));
}

}  // namespace
