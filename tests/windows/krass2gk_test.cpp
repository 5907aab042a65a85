// The start window: Krassovsky to Bessel, results and differences.
#include <QCheckBox>

#include "krass2gk.h"
#include "window_test.h"

namespace {

const std::initializer_list<const char*> Results = {"Lb_0", "Lb_1", "Lb_2"};
const std::initializer_list<const char*> Differences = {"Label1_0", "Label1_1", "Label1_2"};

using Krass2GKTest = WindowTest;

TEST_F(Krass2GKTest, StartsWithItsDefaultPointAndEmptyResults) {
  Krass2GK window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Krassovsky->Bessel"));
  EXPECT_EQ(Find<QLineEdit>(window, "Text1_0")->text(), QStringLiteral("4417807.78"));
  EXPECT_EQ(Find<QLineEdit>(window, "Text1_1")->text(), QStringLiteral("5968789.62"));
  EXPECT_EQ(Find<QLineEdit>(window, "Text1_2")->text(), QStringLiteral("0"));
  EXPECT_TRUE(Find<QCheckBox>(window, "Check1")->isChecked());
  EXPECT_EQ(Find<QCheckBox>(window, "Check1")->text(), QStringLiteral("Ziel=3.Streifen"));
  EXPECT_EQ(Texts(window, Results), QStringList({"", "", ""}));
  EXPECT_EQ(Texts(window, Differences), QStringList({"", "", ""}));
  EXPECT_EQ(Texts(window, {"Label2_5", "Label2_4", "Label2_3", "Label2_0", "Label2_1", "Label2_2"}),
            QStringList({"Y-GK (m)", "X-GK (m)", "Z       (m)", "Y-GK (m)", "X-GK (m)",
                         "Z       (m)"}));
}

TEST_F(Krass2GKTest, TickedCheckBoxGivesStripThreeWithoutDifferences) {
  Krass2GK window;
  window.show();
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results),
            QStringList({"  3615233.243", "  5968895.872", "        1.791"}));
  EXPECT_EQ(Texts(window, Differences), QStringList({"", "", ""}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Krass2GKTest, ClearedCheckBoxKeepsTheStripAndShowsDifferences) {
  Krass2GK window;
  window.show();
  Click(window, "Check1");
  ASSERT_FALSE(Find<QCheckBox>(window, "Check1")->isChecked());
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results),
            QStringList({"  4417783.214", "  5968197.843", "        1.791"}));
  EXPECT_EQ(Texts(window, Differences), QStringList({"( -24.6)", "(-591.8)", "(   1.8)"}));
}

TEST_F(Krass2GKTest, PointOfStripThreeShowsResultsAndDifferencesWhenTicked) {
  const double Y = 3586000.5, X = 5712345.25, H = 120;
  double E = 0, N = 0, Hb = 0;
  Geoid::Krass2Bessel(Y, X, H, E, N, Hb, 3);

  Krass2GK window;
  Type(window, "Text1_0", QStringLiteral("3586000.5"));
  Type(window, "Text1_1", QStringLiteral("5712345.25"));
  Type(window, "Text1_2", QStringLiteral("120"));
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), QStringList({Fixed(E, 9, 3), Fixed(N, 9, 3), Fixed(Hb, 9, 3)}));
  EXPECT_EQ(Texts(window, Differences),
            QStringList({"(" + Fixed(E - Y, 4, 1) + ")", "(" + Fixed(N - X, 4, 1) + ")",
                         "(" + Fixed(Hb - H, 4, 1) + ")"}));
  EXPECT_TRUE(Text(window, "Lb_0").startsWith(QStringLiteral("  3")));
}

TEST_F(Krass2GKTest, DifferencesStandUntilAConversionInTheSameStripWritesThem) {
  Krass2GK window;
  Click(window, "Check1");  // cleared: differences for the default point
  Click(window, "Cmd_4");
  const QStringList first = Texts(window, Differences);
  ASSERT_EQ(first, QStringList({"( -24.6)", "(-591.8)", "(   1.8)"}));

  Click(window, "Check1");  // ticked: strip 4 input goes into strip 3
  Click(window, "Cmd_4");
  EXPECT_EQ(Text(window, "Lb_0"), QStringLiteral("  3615233.243"));
  EXPECT_EQ(Texts(window, Differences), first);
}

// Letters or an empty box in any input: the report with "QZV" and no label
// changes, also when earlier results stand.
class Krass2GKBadInput : public WindowTest,
                         public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(Krass2GKBadInput, ReportsTypeMismatchAndChangesNoLabel) {
  const auto [box, text] = GetParam();
  Krass2GK window;
  window.show();
  Click(window, "Check1");
  Click(window, "Cmd_4");
  const QStringList results = Texts(window, Results);
  const QStringList differences = Texts(window, Differences);
  ASSERT_FALSE(results[0].isEmpty());

  Click(window, "Check1");
  Type(window, box, QString::fromUtf8(text));
  Click(window, "Cmd_4");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(captions[0], QStringLiteral("GK-Wandler"));
  EXPECT_EQ(messages[0], Report(QStringLiteral("Typen unverträglich"), 13, QStringLiteral("QZV")));
  EXPECT_EQ(Texts(window, Results), results);
  EXPECT_EQ(Texts(window, Differences), differences);
  EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachBox, Krass2GKBadInput,
                         testing::Combine(testing::Values("Text1_0", "Text1_1", "Text1_2"),
                                          testing::Values("abc", "", "12,5")),
                         BoxCaseName);

TEST_F(Krass2GKTest, ASecondFailureGivesASecondReportAndTheWindowStillConverts) {
  Krass2GK window;
  window.show();
  Type(window, "Text1_1", QStringLiteral("x"));
  Click(window, "Cmd_4");
  Click(window, "Cmd_4");
  EXPECT_EQ(messages.size(), 2);
  Type(window, "Text1_1", QStringLiteral("5968789.62"));
  Click(window, "Cmd_4");
  EXPECT_EQ(messages.size(), 2);
  EXPECT_EQ(Text(window, "Lb_1"), QStringLiteral("  5968895.872"));
  EXPECT_TRUE(window.isVisible());
}

TEST_F(Krass2GKTest, ParameterButtonIsHiddenAndTheDoorCloses) {
  Krass2GK window;
  window.show();
  EXPECT_FALSE(Find<QAbstractButton>(window, "Cmd_0")->isVisible());
  Click(window, "Cmd_2");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Krass2GKTest, ResultAndDifferenceLabelsCanBeSelected) {
  Krass2GK window;
  for (const char* name : {"Lb_0", "Lb_1", "Lb_2", "Label1_0", "Label1_1", "Label1_2"}) {
    EXPECT_TRUE(Find<QLabel>(window, name)->textInteractionFlags() & Qt::TextSelectableByMouse)
        << name;
  }
}

}  // namespace
