// The official window's map on real widgets: the converted point drawn
// inside its state on the map and the state named under it, a point abroad
// "außerhalb Deutschlands" (also one the official operations refuse, drawn
// where its numbers put it), the point taken away with the results, the
// window's layout as it is resized, and the notes beside a state's name.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "official/point_overview.h"
#include "official/utmref.h"
#include "states/constants.h"
#include "states/state_numbers.h"
#include "windows/grid_position.h"
#include "windows/map_style.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"
#include "windows/official_window.h"
#include "windows/point_map_panel.h"
#include "window_test.h"

namespace {

using Windows::OfficialWindow;
using Windows::PointMapPanel;

class OfficialWindowMapTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = std::make_unique<OfficialWindow>(settings, ui);
    window->resize(1300, 700);
    window->show();
    panel = window->findChild<PointMapPanel*>(QStringLiteral("PointMap"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel->HasStates(); }, 30000));
  }

  void Choose(const char* system) {
    auto* list = Find<QComboBox>(*window, "CboSource");
    const int index = list->findData(QString::fromLatin1(system));
    ASSERT_GE(index, 0) << system;
    list->setCurrentIndex(index);
  }

  void Enter(const char* system, const QString& first, const QString& second) {
    Choose(system);
    Type(*window, "Text1_0", first);
    Type(*window, "Text1_1", second);
    Click(*window, "CmdConvert");
  }

  Windows::MapView& View() const { return panel->Map().View(); }

  // The ETRS89 position of the overview's row of degrees.
  std::pair<double, double> Etrs89() const {
    const std::string row = std::to_string(Official::Etrs89DegreesRow);
    return {Text(*window, ("Value1_" + row).c_str()).toDouble(), Text(*window, ("Value2_" + row).c_str()).toDouble()};
  }

  // Whether the map draws the marker at a position: the marker's colour
  // there, and the position inside the view.
  bool MarkerAt(double latitude, double longitude) {
    const QPointF at = View().ScreenPosition(latitude, longitude);
    if (!QRectF(View().rect()).contains(at)) return false;
    const QImage image = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y()))) == Windows::MapStyle::Marker;
  }

  std::unique_ptr<OfficialWindow> window;
  PointMapPanel* panel = nullptr;
};

TEST_F(OfficialWindowMapTest, APointInHessenIsDrawnInHessenAndNamed) {
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("–"));
  // Frankfurt am Main, DHDN Gauß-Krüger zone 3.
  Enter("gk", QStringLiteral("3477000"), QStringLiteral("5552000"));
  ASSERT_EQ(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Hessen"));
  EXPECT_EQ(Text(*window, "PointStateNote"), QString());
  const auto [latitude, longitude] = Etrs89();
  ASSERT_NEAR(latitude, 50.1, 0.1);
  EXPECT_TRUE(View().StatePath(States::Hessen).contains(View().ScreenPosition(latitude, longitude)));
  EXPECT_TRUE(MarkerAt(latitude, longitude));

  // Each conversion moves the point: Kiel, entered in UTM.
  Enter("utm32", QStringLiteral("574000"), QStringLiteral("6020000"));
  ASSERT_EQ(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Schleswig-Holstein"));
  const auto [kielLatitude, kielLongitude] = Etrs89();
  EXPECT_TRUE(View().StatePath(States::SchleswigHolstein).contains(View().ScreenPosition(kielLatitude, kielLongitude)));
  EXPECT_TRUE(MarkerAt(kielLatitude, kielLongitude));
  EXPECT_FALSE(MarkerAt(latitude, longitude));

  // Another system chosen, or a failure: no point is left standing.
  Choose("utm33");
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("–"));
  EXPECT_FALSE(MarkerAt(kielLatitude, kielLongitude));
}

TEST_F(OfficialWindowMapTest, APointAbroadIsOutsideGermanyAndShownWhereItLies) {
  // Zürich: converted, abroad.
  Enter("etrs89", QStringLiteral("47.3769"), QStringLiteral("8.5417"));
  if (Text(*window, "Message").isEmpty()) {
    EXPECT_TRUE(MarkerAt(Etrs89().first, Etrs89().second));
  }
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("außerhalb Deutschlands"));
  EXPECT_TRUE(Text(*window, "PointStateNote").contains(QStringLiteral("km von der Grenze Deutschlands")))
      << Text(*window, "PointStateNote").toStdString();
  EXPECT_TRUE(MarkerAt(47.3769, 8.5417));

  // Rechtswert and Hochwert swapped: no official operation takes the point,
  // which the map shows where the numbers put it, far in the south, brought
  // into view.
  Enter("gk", QStringLiteral("5552000"), QStringLiteral("3477000"));
  EXPECT_NE(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("außerhalb Deutschlands"));
  EXPECT_TRUE(Text(*window, "PointStateNote").startsWith(QStringLiteral("ungefähre Lage")))
      << Text(*window, "PointStateNote").toStdString();
  const Windows::GeoPosition swapped = Windows::GaussKruegerPosition(Windows::GridEllipsoid::Bessel, 5552000, 3477000);
  ASSERT_LT(swapped.latitude, 35.0);
  EXPECT_TRUE(MarkerAt(swapped.latitude, swapped.longitude));

  // A point in Germany again: the map shows Germany again, with the point.
  Enter("gk", QStringLiteral("3477000"), QStringLiteral("5552000"));
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Hessen"));
  EXPECT_TRUE(View().rect().contains(View().ScreenPosition(54.9, 9.0).toPoint()));   // the north
  EXPECT_TRUE(View().rect().contains(View().ScreenPosition(47.4, 10.5).toPoint()));  // the Alps

  // Numbers that are no point of any grid: the message, no point.
  Enter("gk", QStringLiteral("77000"), QStringLiteral("5552000"));
  EXPECT_NE(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("–"));
}

TEST_F(OfficialWindowMapTest, TheMapTakesTheRoomTheWindowIsGiven) {
  QWidget* form = window->findChild<QWidget*>(QStringLiteral("form"));
  ASSERT_NE(form, nullptr);
  const QSize formSize = form->size();
  const int mapWidth = View().width();
  EXPECT_GE(mapWidth, 300);
  window->resize(1700, 1000);
  QTest::qWait(50);
  EXPECT_EQ(form->size(), formSize);
  EXPECT_GT(View().width(), mapWidth + 300);
  EXPECT_GT(View().height(), 700);
  // Never smaller than the form beside a map.
  EXPECT_GE(window->minimumSizeHint().width(), formSize.width() + 160);
  EXPECT_GE(window->minimumSizeHint().height(), formSize.height());
}

TEST(PlaceNote, SaysWhereTheStateIsUncertainInWatersAndHowFarAbroad) {
  const auto place = [](int state, bool water, bool lake, double distance) {
    States::Place p;
    p.state = state;
    p.water = water;
    p.lakeConstance = lake;
    p.borderDistance = distance;
    p.nearBorder = distance < States::SimplificationTolerance;
    return p;
  };
  struct Case {
    States::Place place;
    const char* note;
  };
  const Case cases[] = {
      {place(States::Hessen, false, false, 25000), ""},
      {place(States::Hessen, false, false, 120), "an einer Landesgrenze (näher als 200 m): das Land ist nicht sicher"},
      {place(States::BadenWuerttemberg, true, true, 3000), "im Bodensee, dessen Aufteilung kein Vertrag festlegt"},
      {place(States::Niedersachsen, true, false, 9000), "in den Gewässern des Landes (Küstenmeer, Bodden, Mündung)"},
      {place(States::Outside, false, false, 150),
       "an der Grenze Deutschlands (näher als 200 m): ob innerhalb oder außerhalb, ist nicht sicher"},
      {place(States::Outside, false, false, 4321), "4,3 km von der Grenze Deutschlands"},
      {place(States::Outside, false, false, 2345678), "2.346 km von der Grenze Deutschlands"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows::PlaceNote(c.place).toStdString(), c.note) << c.place.state << " " << c.place.borderDistance;
  }
}

}  // namespace

namespace {

// The hints under the map: swapped values and one system's numbers typed
// as another's, each taken over by its button, which converts the meant
// point; a plausible point gets none.
TEST_F(OfficialWindowMapTest, AHintsButtonTakesOverWhatItSuggests) {
  Enter("gk", QStringLiteral("3477000"), QStringLiteral("5552000"));
  EXPECT_FALSE(Find<QLabel>(*window, "HintText_0")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(*window, "CmdTakeHint_0")->isVisible());

  // Rechts- and Hochwert swapped.
  Enter("gk", QStringLiteral("5552000"), QStringLiteral("3477000"));
  ASSERT_TRUE(Find<QLabel>(*window, "HintText_0")->isVisible());
  EXPECT_TRUE(Text(*window, "HintText_0").contains(QStringLiteral("vertauscht")));
  EXPECT_TRUE(Text(*window, "HintText_0").contains(QStringLiteral("Hessen")));
  // Shown, never done by itself.
  EXPECT_EQ(Find<QLineEdit>(*window, "Text1_0")->text(), QStringLiteral("5552000"));
  auto* take = Find<QPushButton>(*window, "CmdTakeHint_0");
  ASSERT_TRUE(take->isVisible());
  EXPECT_EQ(take->text(), QStringLiteral("Vertauscht übernehmen"));
  QTest::mouseClick(take, Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(*window, "Text1_0")->text(), QStringLiteral("3477000"));
  EXPECT_EQ(Find<QLineEdit>(*window, "Text1_1")->text(), QStringLiteral("5552000"));
  EXPECT_EQ(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Hessen"));
  EXPECT_FALSE(Find<QLabel>(*window, "HintText_0")->isVisible());

  // A UTM easting typed as a Gauss-Krüger Rechtswert: read as UTM.
  Enter("gk", QStringLiteral("475000"), QStringLiteral("5550000"));
  ASSERT_TRUE(Find<QLabel>(*window, "HintText_0")->isVisible()) << Text(*window, "Message").toStdString();
  auto* asSystem = Find<QPushButton>(*window, "CmdTakeHint_0");
  ASSERT_TRUE(asSystem->isVisible()) << Text(*window, "HintText_0").toStdString();
  EXPECT_EQ(asSystem->text(), QStringLiteral("Als utm32 umrechnen"));
  QTest::mouseClick(asSystem, Qt::LeftButton);
  EXPECT_EQ(Find<QComboBox>(*window, "CboSource")->currentData().toString(), QStringLiteral("utm32"));
  EXPECT_EQ(Find<QLineEdit>(*window, "Text1_0")->text(), QStringLiteral("475000"));
  EXPECT_EQ(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Hessen"));
}

}  // namespace

namespace {

// UTMREF: a row of the overview with its copy button, and a source of one
// box, whose point lands on the map.
TEST_F(OfficialWindowMapTest, UtmrefIsARowWithACopyButtonAndASourceOfOneBox) {
  const std::string row = std::to_string(Official::UtmrefRow);
  Enter("gk", QStringLiteral("3477000"), QStringLiteral("5552000"));
  const auto [latitude, longitude] = Etrs89();
  const QString utmref = Text(*window, ("Value1_" + row).c_str());
  EXPECT_EQ(utmref, QString::fromStdString(Official::UtmrefText(latitude, longitude)));
  EXPECT_TRUE(utmref.startsWith(QStringLiteral("32U M"))) << utmref.toStdString();
  EXPECT_FALSE(Find<QPushButton>(*window, ("Copy2_" + row).c_str())->isVisible());
  QApplication::clipboard()->clear();
  Click(*window, ("Copy1_" + row).c_str());
  EXPECT_EQ(QApplication::clipboard()->text(), utmref);

  // The same point as UTMREF: one box, the same overview, the same place.
  Choose("utmref");
  EXPECT_EQ(Find<QLineEdit>(*window, "Text1_0")->text(), utmref);
  EXPECT_FALSE(Find<QLineEdit>(*window, "Text1_1")->isVisible());
  Click(*window, "CmdConvert");
  EXPECT_EQ(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, ("Value1_" + row).c_str()), utmref);
  EXPECT_NEAR(Etrs89().first, latitude, 1e-5);
  EXPECT_NEAR(Etrs89().second, longitude, 1e-5);
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("Hessen"));
  EXPECT_TRUE(MarkerAt(Etrs89().first, Etrs89().second));

  Type(*window, "Text1_0", QStringLiteral("32U MA 7726"));
  Click(*window, "CmdConvert");
  EXPECT_EQ(Text(*window, "Message"), QString());
  Type(*window, "Text1_0", QStringLiteral("keine Angabe"));
  Click(*window, "CmdConvert");
  EXPECT_NE(Text(*window, "Message"), QString());
  EXPECT_EQ(Text(*window, "PointState"), QStringLiteral("–"));
}

}  // namespace
