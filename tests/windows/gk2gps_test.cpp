// GK2GPS: Bessel Gauss-Krüger to WGS84 with the user's parameters.
#include <cmath>
#include <cstdlib>

#include "numbers/format_fixed.h"
#include "window_test.h"

namespace {

using namespace testing_support;
using Windows::ConversionWindow;
using Windows::GK2GPSForm;

const std::initializer_list<const char*> Results = {"Lb_0", "Lb_1", "Lb_2"};

using GK2GPSTest = WindowTest;

QStringList Expected(const Geodesy::ShiftParameters& params, double E, double N, double H) {
  double lat = 0, lon = 0, h = 0;
  Geodesy::GK2WGS84(params, E, N, H, lat, lon, h);
  return {WindowTest::Fixed(lat * Geodesy::DegPerRad, 4, 10),
          WindowTest::Fixed(lon * Geodesy::DegPerRad, 4, 10), WindowTest::Fixed(h, 5, 3)};
}

TEST_F(GK2GPSTest, LoadReadsTheParametersOfTheProfileFile) {
  WriteIni("[GPS]\r\ndx=0\r\ndy=0\r\ndz=0\r\ndm=0\r\nrotx=0\r\nroty=0\r\nrotz=0\r\n");
  ConversionWindow window(GK2GPSForm, settings, ui);
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), Expected({0, 0, 0, 0, 0, 0, 0}, 4417782.688, 5968198.906, 0));
  EXPECT_TRUE(Text(window, "Lb_2").startsWith(QStringLiteral(" -69")));
}

TEST_F(GK2GPSTest, AcceptedPresetChangesTheNextResultAndIsStored) {
  ConversionWindow window(GK2GPSForm, settings, ui);
  window.show();
  Click(window, "Cmd_4");
  const QStringList before = Texts(window, Results);

  ui.onModal = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.parentWidget(), &window);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    Click(dialog, "cmd_3");  // NRW
    Click(dialog, "cmd_0");  // take over
    EXPECT_FALSE(dialog.isVisible());
  };
  Click(window, "Cmd_0");
  ASSERT_EQ(ui.modalOpenings, 1);
  EXPECT_EQ(Texts(window, Results), before);  // opening the window converts nothing

  Click(window, "Cmd_4");
  const QStringList after = Texts(window, Results);
  EXPECT_NE(after, before);
  EXPECT_EQ(after, Expected(NrwShift, 4417782.688, 5968198.906, 0));
  EXPECT_TRUE(ui.messages.isEmpty());

  const QByteArray ini = ReadIni();
  for (const char* line : {"dx=586\r\n", "dy=87\r\n", "dz=409\r\n", "dm=9\r\n", "rotx=-0.52\r\n",
                           "roty=-0.15\r\n", "rotz=2.82\r\n"}) {
    EXPECT_TRUE(ini.contains(line)) << line << " in\n" << ini.toStdString();
  }

  // A window loaded later reads the stored values back.
  ConversionWindow later(GK2GPSForm, settings, ui);
  Click(later, "Cmd_4");
  EXPECT_EQ(Texts(later, Results), after);
}

// The parameter window left after a preset without taking it over: through
// the title bar's close control or through "Abbruch (alte Werte)".  The next
// result stays as it was and nothing is stored.
struct LeaveCase {
  const char* name;
  const char* preset;
  bool cancelButton;  // cmd_9; otherwise the title bar
};

class GK2GPSLeaveParameters : public WindowTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(GK2GPSLeaveParameters, ChangesNothing) {
  const LeaveCase& c = GetParam();
  ConversionWindow window(GK2GPSForm, settings, ui);
  Click(window, "Cmd_4");
  const QStringList before = Texts(window, Results);
  bool closedByButton = false;
  ui.onModal = [&](QDialog& dialog) {
    Click(dialog, c.preset);
    if (c.cancelButton) {
      Click(dialog, "cmd_9");
      closedByButton = !dialog.isVisible();
    } else {
      dialog.close();  // the title bar's close control
    }
  };
  Click(window, "Cmd_0");
  ASSERT_EQ(ui.modalOpenings, 1);
  EXPECT_EQ(closedByButton, c.cancelButton);
  Click(window, "Cmd_4");
  EXPECT_EQ(Texts(window, Results), before);
  EXPECT_FALSE(QFile::exists(IniFile()));
}

INSTANTIATE_TEST_SUITE_P(TitleBarAndCancelButton, GK2GPSLeaveParameters,
                         testing::Values(LeaveCase{"TitleBar", "cmd_3", false},
                                         LeaveCase{"CancelButton", "cmd_2", true}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// A height that does not fit the label's five places is shown whole, its
// minus sign and every digit kept, with the three decimals FormatFixed
// gives it; the angles keep their texts.
TEST_F(GK2GPSTest, AHeightBeyondFivePlacesIsShownWhole) {
  const struct {
    const char* input;
    const char* start;  // what the label begins with
  } cases[] = {
      {"-12400", "-12362."},  // FormatFixed would show "12362.469"
      {"100000000000000", "1000009"},  // 1e14 m: FormatFixed would show blanks
  };
  ConversionWindow window(GK2GPSForm, settings, ui);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Type(window, "Text1_2", QString::fromLatin1(c.input));
    Click(window, "Cmd_4");
    double lat = 0, lon = 0, h = 0;
    Geodesy::GK2WGS84(DefaultShift, 4417782.688, 5968198.906, std::atof(c.input), lat, lon, h);
    const QString height = Text(window, "Lb_2");
    EXPECT_TRUE(height.startsWith(QLatin1String(c.start))) << height.toStdString();
    EXPECT_EQ(height, QString::fromStdString(Numbers::FormatFixedWhole(h, 5, 3)));
    EXPECT_NE(height, Fixed(h, 5, 3));
    EXPECT_EQ(height.size() - height.indexOf(QLatin1Char('.')), 4);
    EXPECT_NEAR(height.toDouble(), h, std::max(1e-3, std::fabs(h) * 1e-14));  // 15 digits
    EXPECT_EQ(Text(window, "Lb_0"), Fixed(lat * Geodesy::DegPerRad, 4, 10));
    EXPECT_EQ(Text(window, "Lb_1"), Fixed(lon * Geodesy::DegPerRad, 4, 10));
  }
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GK2GPSTest, TheDoorClosesTheWindow) {
  ConversionWindow window(GK2GPSForm, settings, ui);
  window.show();
  Click(window, "Cmd_2");
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
