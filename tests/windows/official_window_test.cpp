// GK ↔ ETRS89/UTM on real widgets: a DHDN point in, every system out (the
// values against the official library), the operations with their accuracy,
// the distance to the quick conversion, the copy buttons, and what the
// window says about a point outside Germany and a box without a number.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/official_test_support.h"
#include "windows/official_window.h"
#include "official/quick_comparison.h"
#include "window_test.h"

namespace {

using Windows::OfficialWindow;

constexpr int kRows = Official::OverviewRowCount;

// The object names of row r's controls.
std::string Name(const char* array, int r) { return std::string(array) + "_" + std::to_string(r); }

class OfficialWindowTest : public WindowTest {
 protected:
  void Choose(OfficialWindow& window, const char* system) {
    auto* list = Find<QComboBox>(window, "CboSource");
    const int index = list->findData(QString::fromLatin1(system));
    ASSERT_GE(index, 0) << system;
    list->setCurrentIndex(index);
  }

  void Enter(OfficialWindow& window, const QString& first, const QString& second) {
    Type(window, "Text1_0", first);
    Type(window, "Text1_1", second);
    Click(window, "CmdConvert");
  }

  static QString Value(const OfficialWindow& window, int value, int row) {
    return Text(window, Name(value == 0 ? "Value1" : "Value2", row).c_str());
  }

  // Every value, accuracy and line the window shows for a result.
  static QStringList Shown(const OfficialWindow& window) {
    QStringList shown;
    for (int r = 0; r < kRows; ++r) {
      shown << Value(window, 0, r) << Value(window, 1, r) << Text(window, Name("Accuracy", r).c_str());
    }
    for (int k = 0; k < 3; ++k) {
      shown << Text(window, Name("HeightValue", k).c_str()) << Text(window, Name("HeightAccuracy", k).c_str());
    }
    return shown << Text(window, "Place") << Text(window, "Operations") << Text(window, "Quick");
  }

  static bool AllBlank(const QStringList& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
  }

  static QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

  Official::Transformer library{official_test::ProjDataDir()};
};

TEST_F(OfficialWindowTest, DhdnPointInEverySystemOut) {
  OfficialWindow window(settings, ui);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("GK ↔ ETRS89/UTM"));
  EXPECT_TRUE(AllBlank(Shown(window)));
  Choose(window, "gk");
  EXPECT_EQ(Text(window, "LabelInput_0"), QStringLiteral("Rechtswert (m)"));
  Enter(window, QStringLiteral("4417782.688"), QStringLiteral("5968198.906"));
  EXPECT_EQ(Text(window, "Message"), QString());

  const Official::Point p{4417782.688, 5968198.906, 0};
  auto to = [&](const char* target) {
    return library.Transform(Official::ParseSystem("gk4"), Official::ParseSystem(target), p);
  };
  const Official::Result etrs = to("etrs89");
  struct Row {
    int row;
    const char* title;
    QString first, second;
  };
  const Row rows[] = {
      {Official::DhdnOwnZoneRow, "DHDN Gauß-Krüger Zone 4", "4417782.688", "5968198.906"},
      {Official::DhdnNeighbourZoneRow, "DHDN Gauß-Krüger Zone 3 (Nachbarzone)", Fixed(to("gk3").point.first, 3),
       Fixed(to("gk3").point.second, 3)},
      {Official::S42Row, "S42/83 Gauß-Krüger Zone 4", Fixed(to("s42gk4").point.first, 3),
       Fixed(to("s42gk4").point.second, 3)},
      {Official::Etrs89DegreesRow, "ETRS89 in Grad", Fixed(etrs.point.first, 9), Fixed(etrs.point.second, 9)},
      {Official::Utm32Row, "ETRS89/UTM Zone 32", Fixed(to("utm32").point.first, 3), Fixed(to("utm32").point.second, 3)},
      {Official::Utm33Row, "ETRS89/UTM Zone 33", Fixed(to("utm33").point.first, 3), Fixed(to("utm33").point.second, 3)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    EXPECT_EQ(Text(window, Name("System", r.row).c_str()), QString::fromUtf8(r.title));
    EXPECT_EQ(Value(window, 0, r.row), r.first);
    EXPECT_EQ(Value(window, 1, r.row), r.second);
  }
  // Degrees and minutes: N53°50.296546' for 53.838275761°.
  const QString minutes = Value(window, 0, Official::Etrs89MinutesRow);
  ASSERT_TRUE(minutes.startsWith(QStringLiteral("N53°50."))) << minutes.toStdString();
  EXPECT_NEAR(53 + minutes.mid(4, 9).toDouble() / 60, etrs.point.first, 1e-8);
  EXPECT_TRUE(Value(window, 1, Official::Etrs89MinutesRow).startsWith(QStringLiteral("E10°44.")));

  // The accuracy of each row and the operation behind it.
  EXPECT_EQ(Text(window, "Accuracy_0"), QStringLiteral("exakt (nur Abbildung)"));
  EXPECT_EQ(Text(window, Name("Accuracy", Official::Utm32Row).c_str()), QStringLiteral("0,9 m"));
  const QString operations = Text(window, "Operations");
  EXPECT_TRUE(operations.contains(QStringLiteral("ETRS89, UTM 32, UTM 33: BeTA2007 – DHDN to ETRS89 (8), "
                                                 "EPSG:15948, Genauigkeit 0,9 m")))
      << operations.toStdString();
  EXPECT_TRUE(operations.contains(QStringLiteral("EPSG:1775"))) << operations.toStdString();

  // The quick conversion with the parameters the window loaded from GPS.ini.
  const auto quick = Official::CompareWithQuickWay(library, Official::ParseSystem("gk"), p, settings.ShiftParams);
  ASSERT_TRUE(quick.metres);
  EXPECT_EQ(Text(window, "Quick"), QStringLiteral("Mit den Parametern aus GPS.ini (GK2GPS) läge der Punkt %1 m daneben.")
                                       .arg(Fixed(*quick.metres, 2).replace(QLatin1Char('.'), QLatin1Char(','))));
  EXPECT_TRUE(ui.messages.isEmpty());
}

// Enter in either box converts as the button does; Schließen closes.
TEST_F(OfficialWindowTest, EnterConvertsAndTheCloseButtonCloses) {
  OfficialWindow window(settings, ui);
  window.show();
  for (const char* box : {"Text1_0", "Text1_1"}) {
    SCOPED_TRACE(box);
    Choose(window, "utm32");  // blanks the results and the boxes
    Choose(window, "gk");
    Type(window, "Text1_0", QStringLiteral("4417782.688"));
    Type(window, "Text1_1", QStringLiteral("5968198.906"));
    ASSERT_TRUE(AllBlank(Shown(window)));
    QTest::keyClick(Find<QLineEdit>(window, box), Qt::Key_Return);
    EXPECT_EQ(Value(window, 0, Official::DhdnOwnZoneRow), QStringLiteral("4417782.688"));
    EXPECT_FALSE(Value(window, 0, Official::Utm32Row).isEmpty());
  }
  Click(window, "CmdClose");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(OfficialWindowTest, CopyButtonsPutTheirValueOnTheClipboard) {
  OfficialWindow window(settings, ui);
  for (int r = 0; r < kRows; ++r) EXPECT_FALSE(Find<QPushButton>(window, Name("Copy1", r).c_str())->isEnabled());
  Click(window, "CmdConvert");  // the default point
  for (const int r : {int{Official::DhdnOwnZoneRow}, int{Official::Etrs89MinutesRow}, int{Official::Utm33Row}}) {
    for (int v = 0; v < 2; ++v) {
      const std::string button = Name(v == 0 ? "Copy1" : "Copy2", r);
      QApplication::clipboard()->clear();
      Click(window, button.c_str());
      EXPECT_EQ(QApplication::clipboard()->text(), Value(window, v, r)) << button;
      EXPECT_FALSE(QApplication::clipboard()->text().isEmpty()) << button;
    }
  }
}

TEST_F(OfficialWindowTest, PointOutsideGermanyLeavesNoEarlierResult) {
  OfficialWindow window(settings, ui);
  Click(window, "CmdConvert");
  ASSERT_FALSE(AllBlank(Shown(window)));
  Enter(window, QStringLiteral("2232000"), QStringLiteral("5414000"));  // Paris in DHDN zone 2
  EXPECT_TRUE(AllBlank(Shown(window)));
  const QString message = Text(window, "Message");
  // Refused by the state it lies in (abroad), not by a bounding box.
  EXPECT_TRUE(message.contains(QStringLiteral("liegt nicht in Deutschland"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Eine Näherung im Meterbereich wird nicht verwendet."))) << message.toStdString();
  EXPECT_FALSE(Find<QPushButton>(window, "Copy1_0")->isEnabled());
  // The next good point clears the message.
  Enter(window, QStringLiteral("4417782.688"), QStringLiteral("5968198.906"));
  EXPECT_EQ(Text(window, "Message"), QString());
  EXPECT_EQ(Value(window, 0, 0), QStringLiteral("4417782.688"));
}

// A point in Hessen with a height: HeTA2010 named with its accuracy and how
// far BeTA2007 would lie; the height in all three kinds, each with its
// accuracy, as the library converts it.
TEST_F(OfficialWindowTest, HessenPointWithAHeightInEveryKind) {
  OfficialWindow window(settings, ui);
  Choose(window, "gk");
  Type(window, "Text1_2", QStringLiteral("115.2"));
  auto* kinds = Find<QComboBox>(window, "CboHeightKind");
  ASSERT_EQ(kinds->count(), 3);
  kinds->setCurrentIndex(0);  // NHN
  Enter(window, QStringLiteral("3445679.255"), QStringLiteral("5549804.388"));  // Wiesbaden
  ASSERT_EQ(Text(window, "Message"), QString());

  const Official::System gk3 = Official::ParseSystem("gk3");
  const Official::Point p{3445679.255, 5549804.388, 0};
  const double departure = Official::Beta2007Departure(library, gk3, p);
  EXPECT_GT(departure, 0.002);
  EXPECT_LT(departure, 0.9);
  EXPECT_EQ(Text(window, "Place"),
            QStringLiteral("Land: Hessen – Landesgitter HeTA2010, Genauigkeit 0,1 m; BeTA2007 läge %1 m daneben")
                .arg(Fixed(departure, 2).replace(QLatin1Char('.'), QLatin1Char(','))));
  EXPECT_TRUE(Text(window, "Operations").contains(QStringLiteral("HeTA2010 – DHDN to ETRS89 (11), EPSG:9940")));

  const Official::Result etrs = library.Transform(gk3, Official::ParseSystem("etrs89"), p);
  auto height = [&](const char* to) {
    return library.Transform(Official::ParseSystem("etrs89+nhn"), Official::ParseSystem(to),
                             {etrs.point.first, etrs.point.second, 115.2})
        .point.height;
  };
  struct Expected {
    const char* title;
    QString value;
    const char* accuracy;
  } expected[] = {
      {"Höhe NHN (DHHN2016)", QStringLiteral("115.200"), "exakt (eingegeben)"},
      {"Höhe ellipsoidisch (ETRS89/GRS80)", Fixed(height("etrs89"), 3), "0,02 m (GCG2016)"},
      {"Höhe EGM96", Fixed(height("etrs89+egm96"), 3), "0,17 m im Median, in den Alpen bis 1,7 m (EGM96)"},
  };
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Text(window, Name("HeightTitle", k).c_str()), QString::fromUtf8(expected[k].title));
    EXPECT_EQ(Text(window, Name("HeightValue", k).c_str()), expected[k].value);
    EXPECT_EQ(Text(window, Name("HeightAccuracy", k).c_str()), QString::fromUtf8(expected[k].accuracy));
    QApplication::clipboard()->clear();
    Click(window, Name("HeightCopy", k).c_str());
    EXPECT_EQ(QApplication::clipboard()->text(), expected[k].value);
  }
  // Wiesbaden's ellipsoidal height lies about 48 m above its NHN height.
  EXPECT_NEAR(height("etrs89") - 115.2, 48.0, 1.5);

  // Without a height the rows stay empty; a height that is no number is named.
  Type(window, "Text1_2", QString());
  Click(window, "CmdConvert");
  EXPECT_EQ(Text(window, "HeightValue_0"), QString());
  EXPECT_FALSE(Find<QPushButton>(window, "HeightCopy_0")->isEnabled());
  Type(window, "Text1_2", QStringLiteral("hoch"));
  Click(window, "CmdConvert");
  EXPECT_TRUE(Text(window, "Message").contains(QStringLiteral("Höhe (m)"))) << Text(window, "Message").toStdString();
  EXPECT_TRUE(AllBlank(Shown(window)));
}

TEST_F(OfficialWindowTest, BoxWithoutANumberIsNamed) {
  struct Case {
    const char* first;
    const char* second;
    const char* message;
  };
  const Case cases[] = {
      {"abc", "5968198.906", "Im Feld „Rechtswert (m)“ steht keine gültige Zahl: „abc“ (Typen unverträglich, Fehler 13)."},
      {"4417782.688", "", "Im Feld „Hochwert (m)“ steht keine gültige Zahl: „“ (Typen unverträglich, Fehler 13)."},
      {"4417782,688", "5968198.906", "Im Feld „Rechtswert (m)“ steht keine gültige Zahl: „4417782,688“ (Typen unverträglich, Fehler 13)."},
      {"1e999", "5968198.906", "Im Feld „Rechtswert (m)“ steht keine gültige Zahl: „1e999“ (Überlauf, Fehler 6)."},
  };
  OfficialWindow window(settings, ui);
  for (const Case& c : cases) {
    Click(window, "CmdConvert");
    ASSERT_FALSE(AllBlank(Shown(window)));
    Enter(window, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
    EXPECT_EQ(Text(window, "Message"), QString::fromUtf8(c.message));
    EXPECT_TRUE(AllBlank(Shown(window))) << c.first;
    Enter(window, QStringLiteral("4417782.688"), QStringLiteral("5968198.906"));
  }
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(OfficialWindowTest, EachSourceNamesItsBoxesAndItsQuickWay) {
  struct Case {
    const char* system;
    const char* first;
    const char* second;
    const char* firstBox;
    const char* quick;  // the start of the sentence
  };
  const Case cases[] = {
      {"s42gk", "4417807.78", "5968789.62", "Rechtswert (m)", "Mit der Umrechnung Krassovsky->Bessel des Startfensters läge"},
      {"etrs89", "53.838273", "10.749587", "Breite (Grad)", "Mit dem festen Parametersatz von GPS2GK (Streifen 4) läge"},
      {"utm32", "615123.27", "5966947.36", "Ostwert (m)", "Mit dem festen Parametersatz von GPS2GK (Streifen 4) läge"},
      {"utm32", "32615123.27", "5966947.36", "Ostwert (m)", "Mit dem festen Parametersatz von GPS2GK (Streifen 4) läge"},
  };
  OfficialWindow window(settings, ui);
  std::string chosen = "gk";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.first);
    Click(window, "CmdConvert");
    Choose(window, c.system);
    if (c.system != chosen) {
      EXPECT_TRUE(AllBlank(Shown(window))) << "a result of the system chosen before";
    }
    chosen = c.system;
    EXPECT_EQ(Text(window, "LabelInput_0"), QString::fromUtf8(c.firstBox));
    Enter(window, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    EXPECT_EQ(Text(window, "Message"), QString());
    EXPECT_EQ(Value(window, 0, Official::DhdnOwnZoneRow).left(3), QStringLiteral("441"));
    EXPECT_TRUE(Text(window, "Quick").startsWith(QString::fromUtf8(c.quick))) << Text(window, "Quick").toStdString();
  }
}

// Choosing another system puts the converted point into the boxes in that
// system, as the overview shows it; where the overview has no such row
// (RD/83), after a failure or once a box was edited, the boxes are emptied,
// so that no number is read in a system it does not belong to.
TEST_F(OfficialWindowTest, ChoosingAnotherSystemTurnsTheBoxesIntoIt) {
  OfficialWindow window(settings, ui);
  Enter(window, QStringLiteral("4417782.688"), QStringLiteral("5968198.906"));
  auto boxes = [&] { return QStringList{Find<QLineEdit>(window, "Text1_0")->text(), Find<QLineEdit>(window, "Text1_1")->text()}; };
  auto row = [&](int r) { return QStringList{Value(window, 0, r), Value(window, 1, r)}; };
  const QStringList utm32 = row(Official::Utm32Row), etrs = row(Official::Etrs89DegreesRow), s42 = row(Official::S42Row);
  ASSERT_FALSE(utm32[0].isEmpty());

  struct Step {
    const char* system;
    QStringList boxes;
  } steps[] = {{"utm32", utm32}, {"etrs89", etrs}, {"s42gk", s42}, {"rd83gk", {QString(), QString()}},
               {"gk", {QStringLiteral("4417782.688"), QStringLiteral("5968198.906")}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.system);
    Choose(window, step.system);
    EXPECT_EQ(boxes(), step.boxes);
    EXPECT_TRUE(AllBlank(Shown(window)));
  }
  // The point from the ETRS89 boxes converts back to the same DHDN point.
  Choose(window, "etrs89");
  Click(window, "CmdConvert");
  EXPECT_EQ(Text(window, "Message"), QString());
  EXPECT_EQ(row(Official::DhdnOwnZoneRow), (QStringList{QStringLiteral("4417782.688"), QStringLiteral("5968198.906")}));

  // An edited box no longer holds the converted point.
  Type(window, "Text1_0", QStringLiteral("53.9"));
  Choose(window, "utm33");
  EXPECT_EQ(boxes(), (QStringList{QString(), QString()}));

  // A failure leaves no point to carry over, and the red line goes with the switch.
  Enter(window, QStringLiteral("2468565.275"), QStringLiteral("5333880.512"));
  ASSERT_NE(Text(window, "Message"), QString());
  Choose(window, "gk");
  EXPECT_EQ(boxes(), (QStringList{QString(), QString()}));
  EXPECT_EQ(Text(window, "Message"), QString());
}

// An ETRS89 point takes every form the GPS2GK boxes take: degrees and
// minutes as the receiver shows them give the same overview as decimals.
TEST_F(OfficialWindowTest, Etrs89PointInDegreesAndMinutes) {
  OfficialWindow window(settings, ui);
  Choose(window, "etrs89");
  Enter(window, QStringLiteral("53.838273"), QStringLiteral("10.749587"));
  const QStringList decimal = Shown(window);
  ASSERT_FALSE(AllBlank(decimal));
  for (const auto& [latitude, longitude] : std::vector<std::pair<const char*, const char*>>{
           {"N53 50.29638", "E010 44.97522"}, {"53°50'17.7828\"N", "10°44'58.5132\" O"}}) {
    Enter(window, QString::fromUtf8(latitude), QString::fromUtf8(longitude));
    EXPECT_EQ(Text(window, "Message"), QString()) << latitude;
    EXPECT_EQ(Shown(window), decimal) << latitude;
  }
}

// Numbers every box accepts but no system holds: each click ends in a full
// result or in the message line with nothing else shown; no label ever shows
// an infinity or NaN, and no report box stops the user.
TEST_F(OfficialWindowTest, FarPointsGiveResultsOrAMessage) {
  struct Case {
    const char* system;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"gk", "1e300", "1e300"},     {"gk", "-1e300", "0"},      {"gk", "60999999", "5968789.62"},
      {"gk", "4417807.78", "1e7"},  {"gk", "4417807.78", "-1e7"}, {"gk", "0", "0"},
      {"gk", "3.3e10", "5e6"},      {"s42gk", "5500000", "6500000"}, {"rd83gk", "4400000", "5968789.62"},
      {"etrs89", "90", "0"},        {"etrs89", "-90", "180"},   {"etrs89", "1000", "-1000"},
      {"etrs89", "1e300", "0"},     {"etrs89", "54.9", "15.04"}, {"utm32", "1e300", "5e6"},
      {"utm32", "33500000", "5e6"}, {"utm33", "-1e6", "0"},     {"utm32", "500000", "1e300"},
  };
  OfficialWindow window(settings, ui);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.first + " " + c.second);
    Choose(window, c.system);
    Enter(window, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    const QStringList shown = Shown(window);
    for (const QString& text : shown + QStringList{Text(window, "Message")}) {
      EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
                   text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || text.contains(QStringLiteral("∞")))
          << text.toStdString();
    }
    if (!Text(window, "Message").isEmpty()) {
      EXPECT_TRUE(AllBlank(shown));
    } else {
      EXPECT_FALSE(Value(window, 0, Official::DhdnOwnZoneRow).isEmpty());
      EXPECT_FALSE(Value(window, 0, Official::Etrs89DegreesRow).isEmpty());
    }
  }
  EXPECT_TRUE(ui.messages.isEmpty());
}

}  // namespace
