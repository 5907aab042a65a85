// FEinstell: the datum-shift parameters, their presets and their storage.
#include "feinstell.h"
#include "window_test.h"

namespace {

const std::initializer_list<const char*> Boxes = {"Text1_0", "Text1_1", "Text1_2", "Text1_3",
                                                  "Text1_4", "Text1_5", "Text1_6"};

QStringList BoxTexts(const QWidget& window) {
  QStringList texts;
  for (const char* name : Boxes) texts << WindowTest::Find<QLineEdit>(window, name)->text();
  return texts;
}

std::vector<double> Params(const Geoid::ShiftParameters& p) {
  return {p.dx, p.dy, p.dz, p.dm, p.rotx, p.roty, p.rotz};
}

using FEinstellTest = WindowTest;

TEST_F(FEinstellTest, ShowsTheParametersInMemory) {
  Geoid::ShiftParams = {1.5, -2, 0.0736, 9.822, -1.477, 582, 0};
  FEinstell window(nullptr);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Datum-Shift-Parameter Bessel -> WGS84"));
  EXPECT_EQ(BoxTexts(window),
            QStringList({"1.5", "-2", "0.0736", "9.822", "-1.477", "582", "0"}));
  EXPECT_EQ(Texts(window, {"Label2", "Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4",
                           "Label1_5", "Label1_6"}),
            QStringList({"Gebiet", "dx [m]", "dy [m]", "dz [m]", "dm ", "rotx [sek]",
                         "roty [sek]", "rotz [sek]"}));
}

struct PresetCase {
  const char* button;
  const char* caption;
  QStringList texts;
};

class FEinstellPreset : public WindowTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(FEinstellPreset, FillsTheBoxesOnlyUntilAccepted) {
  const PresetCase& c = GetParam();
  const std::vector<double> before = Params(Geoid::ShiftParams);
  FEinstell window(nullptr);
  EXPECT_EQ(Find<QAbstractButton>(window, c.button)->text(), QString::fromUtf8(c.caption));
  Click(window, c.button);
  EXPECT_EQ(BoxTexts(window), c.texts);
  EXPECT_EQ(Params(Geoid::ShiftParams), before);
  EXPECT_FALSE(QFile::exists(IniFile()));

  Click(window, "cmd_0");
  std::vector<double> expected;
  for (const QString& t : c.texts) expected.push_back(t.toDouble());
  EXPECT_EQ(Params(Geoid::ShiftParams), expected);
  EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    FourPresets, FEinstellPreset,
    testing::Values(
        PresetCase{"cmd_4", "BRD gesamt", {"582", "105", "414", "8.3", "-1.04", "-0.35", "3.08"}},
        PresetCase{"cmd_1", "BRD gesamt 2",
                   {"591.28", "81.35", "396.39", "9.82", "-1.477", "0.0736", "1.458"}},
        PresetCase{"cmd_2", "BRD gesamt 3", {"566", "116", "390", "12.6", "-1.11", "-0.24", "3.76"}},
        PresetCase{"cmd_3", "NRW", {"586", "87", "409", "9", "-0.52", "-0.15", "2.82"}}),
    [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.button); });

TEST_F(FEinstellTest, AcceptingUnchangedBoxesKeepsTheValuesAndCreatesTheFile) {
  const std::vector<double> before = Params(Geoid::ShiftParams);
  FEinstell window(nullptr);
  window.show();
  Click(window, "cmd_0");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(Params(Geoid::ShiftParams), before);
  EXPECT_EQ(ReadIni(),
            QByteArray("[GPS]\r\ndx=591.28\r\ndy=81.35\r\ndz=396.39\r\ndm=9.822\r\n"
                       "rotx=-1.477\r\nroty=0.0736\r\nrotz=1.458\r\n"));
}

TEST_F(FEinstellTest, BoxesAreReadForTheirLeadingNumber) {
  FEinstell window(nullptr);
  const std::vector<std::pair<const char*, const char*>> typed = {
      {"Text1_0", ""}, {"Text1_1", "1,5"}, {"Text1_2", "abc"}, {"Text1_3", "12.5abc"},
      {"Text1_4", " - 0 . 5 "}, {"Text1_5", "1e3"}, {"Text1_6", "7"}};
  for (const auto& [box, text] : typed) Type(window, box, QString::fromUtf8(text));
  Click(window, "cmd_0");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Params(Geoid::ShiftParams), std::vector<double>({0, 1, 0, 12.5, -0.5, 1000, 7}));
  EXPECT_TRUE(ReadIni().contains("dx=0\r\n"));
  EXPECT_TRUE(ReadIni().contains("roty=1000\r\n"));

  FEinstell reopened(nullptr);
  EXPECT_EQ(BoxTexts(reopened), QStringList({"0", "1", "0", "12.5", "-0.5", "1000", "7"}));
}

TEST_F(FEinstellTest, OverflowTakesOverTheBoxesBeforeItAndWritesNothing) {
  const Geoid::ShiftParameters before = Geoid::ShiftParams;
  FEinstell window(nullptr);
  window.show();
  Click(window, "cmd_3");  // NRW
  Type(window, "Text1_3", QStringLiteral("1e400"));
  Click(window, "cmd_0");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], Report(QStringLiteral("Überlauf"), 6, QStringLiteral("ini")));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Params(Geoid::ShiftParams),
            std::vector<double>({586, 87, 409, before.dm, before.rotx, before.roty, before.rotz}));
  EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(FEinstellTest, FailedWriteIsReportedWithTheFileAndTheWindowStaysOpen) {
  // Neither the program folder nor a configuration folder can be made.
  Dialog::SetProgramFolder(folder.filePath(QStringLiteral("missing/folder")).toStdString());
  QFile notAFolder(folder.filePath(QStringLiteral("datei")));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  qputenv("XDG_CONFIG_HOME", notAFolder.fileName().toLocal8Bit());
  Dialog::LoadShiftParams();
  FEinstell window(nullptr);
  window.show();
  Click(window, "cmd_3");
  Click(window, "cmd_0");
  ASSERT_EQ(messages.size(), 1);
  const QStringList lines = messages[0].split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].contains(QStringLiteral("GPS.ini"))) << lines[1].toStdString();
  EXPECT_EQ(lines[2], QStringLiteral(" Errornummer:75"));
  EXPECT_EQ(lines[3], QStringLiteral("in: ini"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Geoid::ShiftParams.dx, 586);  // taken over before the write
}

TEST_F(FEinstellTest, TitleBarCloseTakesNothingOver) {
  const std::vector<double> before = Params(Geoid::ShiftParams);
  FEinstell window(nullptr);
  window.show();
  Click(window, "cmd_4");
  window.close();
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(Params(Geoid::ShiftParams), before);
  EXPECT_FALSE(QFile::exists(IniFile()));
  FEinstell reopened(nullptr);
  EXPECT_EQ(BoxTexts(reopened).first(), QStringLiteral("591.28"));
}

}  // namespace
