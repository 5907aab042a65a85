// The map widget on real widgets without a display: known places drawn
// inside the fill of their state (or outside every state), the marker where
// the view says it draws it, the wheel, dragging and "Ganz Deutschland", a
// click on a point giving its id, the guide lines, the scale bar, and the
// loading of the shared map.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "states/state_map.h"
#include "windows/map_projection.h"
#include "windows/map_scale_bar.h"
#include "windows/map_style.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"
#include "windows/state_map_source.h"

namespace {

using Windows::MapView;
using Windows::MapWidget;

std::shared_ptr<const States::StateMap> GermanyMap() {
  static const auto map = std::make_shared<const States::StateMap>(States::LoadStateMap(GKW_STATES_FILE));
  return map;
}

struct Place {
  const char* name;
  double latitude, longitude;
  int state;  // States::Outside at sea
};

const Place Places[] = {
    {"Berlin", 52.5163, 13.3777, States::Berlin},          // Brandenburger Tor
    {"München", 48.1374, 11.5755, States::Bayern},         // Marienplatz
    {"Kiel", 54.3233, 10.1228, States::SchleswigHolstein}, // Rathaus
    {"Saarbrücken", 49.2337, 6.9947, States::Saarland},    // Rathaus
    {"Nordsee", 54.6, 6.2, States::Outside},               // far beyond the coastal sea
};

// Great-circle distance on the map's sphere [km].
double GroundDistance(double lat1, double lon1, double lat2, double lon2) {
  constexpr double Degree = std::numbers::pi / 180;
  const double h = std::pow(std::sin((lat2 - lat1) * Degree / 2), 2) +
                   std::cos(lat1 * Degree) * std::cos(lat2 * Degree) * std::pow(std::sin((lon2 - lon1) * Degree / 2), 2);
  return 2 * Windows::MapEarthRadius * std::asin(std::sqrt(h));
}

class MapWidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    widget.resize(900, 700);
    widget.show();
    widget.SetMap(GermanyMap());
  }

  MapView& View() { return widget.View(); }

  QImage Render() { return View().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QColor PixelAt(const QImage& image, QPointF at) {
    return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
  }

  // The centre of the pixels drawn in exactly the marker's colour.
  static std::optional<QPointF> MarkerCentre(const QImage& image) {
    double x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < image.width(); ++column)
        if (image.pixelColor(column, row) == Windows::MapStyle::Marker) {
          x += column + 0.5;
          y += row + 0.5;
          ++count;
        }
    if (count == 0) return std::nullopt;
    return QPointF(x / count, y / count);
  }

  void Wheel(QPointF at, int angle) {
    QWheelEvent event(at, View().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &event);
  }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, View().mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&View(), &event);
  }

  void Drag(QPointF from, QPointF to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
      Mouse(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

  void Click(QPointF at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }

  MapWidget widget;
};

// Each place in the whole of Germany and enlarged around it: the fill under
// it (names and guide lines off, no marker) is its state's, or the ground
// abroad; the state's drawn outline holds it; the marker is drawn where the
// view says.
TEST_F(MapWidgetTest, KnownPlacesLieInTheirStates) {
  View().SetNamesShown(false);
  for (const Place& place : Places) {
    SCOPED_TRACE(place.name);
    const States::Place found = GermanyMap()->Find(place.latitude, place.longitude);
    ASSERT_EQ(found.state, place.state);
    ASSERT_FALSE(found.water);

    for (const double zoom : {1.0, 6.0}) {
      SCOPED_TRACE(zoom);
      View().ShowGermany();
      View().ZoomAt(zoom, View().ScreenPosition(place.latitude, place.longitude) + QPointF(7, -5));
      const QPointF at = View().ScreenPosition(place.latitude, place.longitude);
      ASSERT_TRUE(View().rect().contains(at.toPoint()));

      View().ClearPoints();
      const QImage plain = Render();
      if (place.state == States::Outside) {
        EXPECT_EQ(PixelAt(plain, at), Windows::MapStyle::Background);
        for (int state = 1; state <= States::StateCount; ++state)
          EXPECT_FALSE(View().StatePath(state).contains(at)) << state;
      } else {
        EXPECT_EQ(PixelAt(plain, at), Windows::MapStyle::StateColour(place.state));
        EXPECT_TRUE(View().StatePath(place.state).contains(at));
      }

      View().SetPoint(place.latitude, place.longitude);
      const auto marker = MarkerCentre(Render());
      ASSERT_TRUE(marker.has_value());
      EXPECT_NEAR(marker->x(), at.x(), 1.0);
      EXPECT_NEAR(marker->y(), at.y(), 1.0);
    }
  }
}

TEST_F(MapWidgetTest, StatesHaveDistinctColours) {
  for (int a = 1; a <= States::StateCount; ++a) {
    ASSERT_TRUE(Windows::MapStyle::StateColour(a).isValid());
    EXPECT_NE(Windows::MapStyle::StateColour(a), Windows::MapStyle::Background);
    EXPECT_NE(Windows::MapStyle::StateColour(a), Windows::MapStyle::Water);
    for (int b = a + 1; b <= States::StateCount; ++b)
      EXPECT_NE(Windows::MapStyle::StateColour(a), Windows::MapStyle::StateColour(b)) << a << " " << b;
  }
  EXPECT_FALSE(Windows::MapStyle::StateColour(States::Outside).isValid());
}

// A notch of the wheel enlarges by 1.25 about the mouse: the position under
// it stays, every other moves away from it; backwards it shrinks again, each
// within the view's limits.
TEST_F(MapWidgetTest, WheelZoomsAboutTheMouse) {
  const QPointF mouse(300, 250);
  const States::LonLat under = View().PositionAt(mouse);
  const QPointF berlin = View().ScreenPosition(52.52, 13.405);
  const double kmPerPixel = View().Viewport().GroundKmPerPixel();

  Wheel(mouse, 120);
  const States::LonLat stays = View().PositionAt(mouse);
  EXPECT_NEAR(stays.longitude, under.longitude, 1e-9);
  EXPECT_NEAR(stays.latitude, under.latitude, 1e-9);
  const QPointF moved = View().ScreenPosition(52.52, 13.405);
  EXPECT_NEAR(moved.x() - mouse.x(), 1.25 * (berlin.x() - mouse.x()), 1e-6);
  EXPECT_NEAR(moved.y() - mouse.y(), 1.25 * (berlin.y() - mouse.y()), 1e-6);
  EXPECT_NEAR(View().Viewport().GroundKmPerPixel(), kmPerPixel / 1.25, kmPerPixel * 0.01);

  Wheel(mouse, -240);
  const QPointF back = View().ScreenPosition(52.52, 13.405);
  EXPECT_NEAR(back.x() - mouse.x(), (berlin.x() - mouse.x()) / 1.25, 1e-6);
  EXPECT_NEAR(back.y() - mouse.y(), (berlin.y() - mouse.y()) / 1.25, 1e-6);

  // Between its limits, and still about the mouse.
  for (int i = 0; i < 40; ++i) Wheel(mouse, -120);
  EXPECT_DOUBLE_EQ(View().Viewport().Scale(), Windows::MinViewScale);
  for (int i = 0; i < 80; ++i) Wheel(mouse, 120);
  EXPECT_DOUBLE_EQ(View().Viewport().Scale(), Windows::MaxViewScale);
  EXPECT_NEAR(View().PositionAt(mouse).longitude, under.longitude, 1e-9);
  EXPECT_NEAR(View().PositionAt(mouse).latitude, under.latitude, 1e-9);
}

// Dragging moves the map with the mouse and picks no point; "Ganz
// Deutschland" brings back the first view, which then follows the widget's size.
TEST_F(MapWidgetTest, DragPansAndGanzDeutschlandRestores) {
  const QPointF start = View().ScreenPosition(52.52, 13.405);
  const std::vector<States::LonLat> points{{11.5755, 48.1374}};
  widget.SetPoints(points);
  QSignalSpy clicked(&widget, &MapWidget::PointClicked);

  const QPointF munich = View().ScreenPosition(48.1374, 11.5755);
  Drag(munich, munich + QPointF(60, 40));
  const QPointF panned = View().ScreenPosition(52.52, 13.405);
  EXPECT_NEAR(panned.x(), start.x() + 60, 1e-6);
  EXPECT_NEAR(panned.y(), start.y() + 40, 1e-6);
  EXPECT_EQ(clicked.count(), 0);

  Wheel({200, 200}, 360);
  widget.resize(700, 600);
  QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("CmdGermany")), Qt::LeftButton);
  widget.resize(900, 700);
  const QPointF restored = View().ScreenPosition(52.52, 13.405);
  EXPECT_NEAR(restored.x(), start.x(), 1e-6);
  EXPECT_NEAR(restored.y(), start.y(), 1e-6);
}

// A click within a few pixels of a dot gives the id of the nearest point;
// a click away from every dot gives nothing; without ids a point's index is its id.
TEST_F(MapWidgetTest, ClickOnAPointGivesItsId) {
  const std::vector<States::LonLat> points{{13.405, 52.52}, {11.5755, 48.1374}, {11.60, 48.15}, {10.1228, 54.3233}};
  const std::vector<std::uint64_t> lines{7, 42, 43, 1001};
  widget.SetPoints(points, lines);
  View().ZoomAt(16, View().ScreenPosition(48.14, 11.59));
  QSignalSpy clicked(&widget, &MapWidget::PointClicked);

  const QPointF munich = View().ScreenPosition(48.1374, 11.5755);
  const QPointF east = View().ScreenPosition(48.15, 11.60);
  ASSERT_GT(std::hypot(east.x() - munich.x(), east.y() - munich.y()), 3 * Windows::MapStyle::PickRadius);
  Click(munich + QPointF(2, 1));
  Click(east + QPointF(-1, -3));
  Click(munich + QPointF(0, 4 * Windows::MapStyle::PickRadius));
  ASSERT_EQ(clicked.count(), 2);
  EXPECT_EQ(clicked[0][0].toULongLong(), 42u);
  EXPECT_EQ(clicked[1][0].toULongLong(), 43u);

  widget.SetPoints(points);
  Click(east);
  ASSERT_EQ(clicked.count(), 3);
  EXPECT_EQ(clicked[2][0].toULongLong(), 2u);
}

// The dots of many points are drawn where the points are, under the names;
// positions that are none are left out; ClearPoints takes them all away.
TEST_F(MapWidgetTest, PointsAreDrawnAsDots) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<States::LonLat> points{{8.2452, 50.0854}, {nan, 50.0}, {9.0, 200.0}};
  // A dense field of points around Hessen's name.
  const States::LonLat label = GermanyMap()->LabelPoint(States::Hessen);
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 200; ++j)
      points.push_back({label.longitude - 0.6 + i * 0.006, label.latitude - 0.2 + j * 0.002});
  widget.SetPoints(points);
  const QImage image = Render();
  EXPECT_EQ(PixelAt(image, View().ScreenPosition(50.0854, 8.2452)), Windows::MapStyle::Dot);

  // The name stays legible over the dots.
  const QPointF name = View().ScreenPosition(label.latitude, label.longitude);
  const auto dots = [&](const QImage& drawn) {
    int count = 0;
    for (int dx = -20; dx < 20; ++dx)
      for (int dy = -5; dy < 5; ++dy)
        count += PixelAt(drawn, name + QPointF(dx, dy)) == Windows::MapStyle::Dot;
    return count;
  };
  View().SetNamesShown(false);
  EXPECT_EQ(dots(Render()), 400);
  EXPECT_LT(dots(image), 200);

  widget.ClearPoints();
  const QImage cleared = Render();
  EXPECT_NE(PixelAt(cleared, View().ScreenPosition(50.0854, 8.2452)), Windows::MapStyle::Dot);
  EXPECT_EQ(dots(cleared), 0);
}

// The check boxes switch the lines on and off; between the labels at top
// and bottom a line changes only the pixels of its meridian.
TEST_F(MapWidgetTest, GuideLinesLieOnTheirMeridians) {
  View().SetNamesShown(false);
  auto* meridians = widget.findChild<QCheckBox*>(QStringLiteral("ChkMeridians"));
  auto* border = widget.findChild<QCheckBox*>(QStringLiteral("ChkUtmBorder"));
  ASSERT_TRUE(meridians && border);
  EXPECT_FALSE(View().StripMeridiansShown());
  EXPECT_FALSE(View().UtmBorderShown());

  const QImage without = Render();
  const auto changedColumns = [&](const QImage& with) {
    std::vector<int> columns;
    for (int column = 0; column < with.width(); ++column)
      for (int row = with.height() / 5; row < with.height() * 4 / 5; ++row)
        if (with.pixel(column, row) != without.pixel(column, row)) {
          columns.push_back(column);
          break;
        }
    return columns;
  };
  const auto near = [&](int column, const std::vector<double>& longitudes) {
    for (const double longitude : longitudes)
      if (std::abs(column + 0.5 - View().ScreenPosition(50, longitude).x()) <= 2.5) return true;
    return false;
  };

  meridians->click();
  EXPECT_TRUE(View().StripMeridiansShown());
  const std::vector<int> strips = changedColumns(Render());
  for (const int column : strips) EXPECT_TRUE(near(column, {6, 9, 12, 15})) << column;
  for (const double longitude : {6.0, 9.0, 12.0, 15.0})
    EXPECT_TRUE(std::any_of(strips.begin(), strips.end(), [&](int c) { return near(c, {longitude}); })) << longitude;

  meridians->click();
  border->click();
  EXPECT_FALSE(View().StripMeridiansShown());
  EXPECT_TRUE(View().UtmBorderShown());
  const std::vector<int> zones = changedColumns(Render());
  ASSERT_FALSE(zones.empty());
  for (const int column : zones) EXPECT_TRUE(near(column, {12})) << column;

  // The view's own switch (its context menu) sets the check box.
  View().SetStripMeridiansShown(true);
  EXPECT_TRUE(meridians->isChecked());
}

// The view's scale: a distance on the ground over the pixels between its
// ends is the view's kilometres per pixel, at the middle of the view and,
// within the Mercator scale's change over Germany, from Berlin to München;
// north is up, and east and north are alike (conformal).
TEST_F(MapWidgetTest, ScaleMatchesGroundDistances) {
  const double kmPerPixel = View().Viewport().GroundKmPerPixel();
  const States::LonLat middle = View().PositionAt(QPointF(View().width() / 2.0, View().height() / 2.0));
  const double across = GroundDistance(middle.latitude, middle.longitude - 0.7, middle.latitude, middle.longitude + 0.7);
  const double pixelsAcross = View().ScreenPosition(middle.latitude, middle.longitude + 0.7).x() -
                              View().ScreenPosition(middle.latitude, middle.longitude - 0.7).x();
  EXPECT_NEAR(pixelsAcross * kmPerPixel / across, 1.0, 1e-3);

  const QPointF berlin = View().ScreenPosition(52.52, 13.405);
  const QPointF munich = View().ScreenPosition(48.1374, 11.5755);
  const double pixels = std::hypot(berlin.x() - munich.x(), berlin.y() - munich.y());
  const double km = GroundDistance(52.52, 13.405, 48.1374, 11.5755);  // 504 km
  EXPECT_NEAR(pixels * kmPerPixel / km, 1.0, 0.03);
  // North up, east to the right.
  EXPECT_LT(berlin.y(), munich.y());
  EXPECT_GT(berlin.x(), munich.x());

  // Ten kilometres east and north of Freiburg (47.99°) take as many pixels.
  const double lat = 47.99, lon = 7.85, step = 10.0;
  const double dLat = step / GroundDistance(lat, lon, lat + 1, lon);
  const double dLon = step / GroundDistance(lat, lon, lat, lon + 1);
  const double north = View().ScreenPosition(lat, lon).y() - View().ScreenPosition(lat + dLat, lon).y();
  const double east = View().ScreenPosition(lat, lon + dLon).x() - View().ScreenPosition(lat, lon).x();
  EXPECT_NEAR(east / north, 1.0, 2e-3);

  for (const States::LonLat p : {States::LonLat{6.1, 47.3}, States::LonLat{14.9, 55.0}}) {
    const States::LonLat back = Windows::FromMapPlane(Windows::ToMapPlane(p));
    EXPECT_NEAR(back.longitude, p.longitude, 1e-12);
    EXPECT_NEAR(back.latitude, p.latitude, 1e-12);
  }
}

TEST(MapScaleBar, TakesTheLongestRoundDistanceThatFits) {
  struct Case {
    double kmPerPixel, km;
    const char* text;
  };
  // The bar is at most MapStyle::ScaleBarMaxLength (140) pixels long.
  for (const Case& c : {Case{1.0, 100, "100 km"}, Case{0.5, 50, "50 km"}, Case{0.3, 20, "20 km"},
                        Case{0.1, 10, "10 km"}, Case{0.01, 1, "1 km"}, Case{0.005, 0.5, "500 m"},
                        Case{0.0015, 0.2, "200 m"}}) {
    EXPECT_DOUBLE_EQ(Windows::ScaleBarDistance(c.kmPerPixel), c.km) << c.kmPerPixel;
    EXPECT_EQ(Windows::ScaleBarText(c.km), QString::fromUtf8(c.text));
    EXPECT_LE(c.km / c.kmPerPixel, Windows::MapStyle::ScaleBarMaxLength);
  }
}

// Without a map the view draws no state; once fed, it does.  The shared
// source loads once in the background and feeds every widget, or gives
// them the loading's error.
TEST(MapLoading, WidgetsWaitForTheSharedMap) {
  const auto hasStateColour = [](const QImage& image) {
    for (int row = 0; row < image.height(); row += 2)
      for (int column = 0; column < image.width(); column += 2)
        if (image.pixelColor(column, row) == Windows::MapStyle::StateColour(States::Hessen)) return true;
    return false;
  };
  MapWidget first, second;
  first.resize(400, 400);
  second.resize(400, 400);
  first.show();
  second.show();
  EXPECT_FALSE(first.View().HasMap());
  EXPECT_FALSE(hasStateColour(first.View().grab().toImage()));

  int loads = 0;
  Windows::StateMapSource source([&loads] {
    ++loads;
    return States::LoadStateMap(GKW_STATES_FILE);
  });
  QSignalSpy loaded(&source, &Windows::StateMapSource::Loaded);
  source.Feed(first);
  source.Feed(second);
  ASSERT_TRUE(loaded.wait(10000));
  EXPECT_EQ(loads, 1);
  ASSERT_TRUE(first.View().HasMap());
  ASSERT_TRUE(second.View().HasMap());
  EXPECT_EQ(source.Map(), loaded[0][0].value<std::shared_ptr<const States::StateMap>>());
  EXPECT_TRUE(hasStateColour(first.View().grab().toImage()));

  MapWidget late;
  source.Feed(late);
  EXPECT_TRUE(late.View().HasMap());
  EXPECT_EQ(loads, 1);

  Windows::StateMapSource missing([] { return States::LoadStateMap("/nonexistent/states.geojson"); });
  QSignalSpy failed(&missing, &Windows::StateMapSource::Failed);
  MapWidget orphan;
  missing.Feed(orphan);
  ASSERT_TRUE(failed.wait(10000));
  EXPECT_FALSE(orphan.View().HasMap());
  EXPECT_FALSE(missing.Error().isEmpty());
  EXPECT_TRUE(missing.Error().contains(QStringLiteral("/nonexistent/states.geojson")));
}

}  // namespace
