// One point in every system of the overview: the values against the
// published BeTA2007 reference pairs and against the transformer, the
// neighbouring zone at the edges of the zone table, S42/83 outside its area,
// a point outside Germany, the lines of the operations, and the degree and
// minute texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/command_run.h"
#include "common/official_test_support.h"
#include "numbers/decimal_text.h"
#include "official/point_overview.h"
#include "official/utmref.h"

using namespace Official;
using official_test::ErrorOf;
using testing_support::Contains;

namespace {

class PointOverview : public official_test::SharedTransformer {
 protected:
  static Overview Of(const char* source, Point p) { return MakeOverview(*transformer_, ParseSystem(source), p); }
};

double Number(const std::string& text) { return std::stod(text); }

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "N53°50.296546'" -> 53.838275766...; the letter decides the sign.
double ReadMinutes(const std::string& text) {
  const auto degreeSign = text.find("°");
  const double degrees = std::stod(text.substr(1, degreeSign - 1));
  const double minutes = std::stod(text.substr(degreeSign + std::string("°").size()));
  const double value = degrees + minutes / 60.0;
  return text[0] == 'S' || text[0] == 'W' ? -value : value;
}

// A BeTA2007 reference point in zone 4 east of the central meridian, with
// its published values in zone 5 and in UTM 32 and 33.
constexpr Point kGk4{4596699.814954, 5960328.296681, 0};
constexpr double kGk5East = 5398905.047545, kGk5North = 5960421.130827;
constexpr double kUtm32East = 794226.051532, kUtm32North = 5966642.993890;
constexpr double kUtm33East = 398811.452821, kUtm33North = 5958481.617326;
constexpr double kPublishedTolerance = 0.0015;  // [m]: the reference's 1 mm and the text's rounding

TEST_F(PointOverview, DhdnPointInEverySystem) {
  const Overview o = Of("gk", kGk4);
  const auto& e = o.entries;
  EXPECT_EQ(e[DhdnOwnZoneRow].title, "DHDN Gauß-Krüger Zone 4");
  EXPECT_EQ(e[DhdnOwnZoneRow].first, "4596699.815");
  EXPECT_EQ(e[DhdnOwnZoneRow].second, "5960328.297");
  EXPECT_EQ(e[DhdnOwnZoneRow].accuracy, "exakt (nur Abbildung)");
  EXPECT_EQ(e[DhdnNeighbourZoneRow].title, "DHDN Gauß-Krüger Zone 5 (Nachbarzone)");

  struct Published {
    OverviewRow row;
    double east, north;
    int epsg;
  };
  for (const Published& p : {Published{DhdnNeighbourZoneRow, kGk5East, kGk5North, 31469},
                             Published{Utm32Row, kUtm32East, kUtm32North, 25832},
                             Published{Utm33Row, kUtm33East, kUtm33North, 25833}}) {
    SCOPED_TRACE(e[p.row].title);
    EXPECT_NEAR(Number(e[p.row].first), p.east, kPublishedTolerance);
    EXPECT_NEAR(Number(e[p.row].second), p.north, kPublishedTolerance);
    EXPECT_EQ(e[p.row].epsg, p.epsg);
    EXPECT_EQ(e[p.row].first.size() - e[p.row].first.find('.'), 4u) << "three decimals";
  }
  EXPECT_EQ(e[Utm32Row].firstName, "Ostwert");
  EXPECT_EQ(e[Utm32Row].accuracy, "0,9 m");

  const Result s42 = Convert("gk", "s42gk", kGk4);
  EXPECT_EQ(e[S42Row].title, "S42/83 Gauß-Krüger Zone " + std::to_string(s42.target.zone));
  EXPECT_EQ(e[S42Row].first, Fixed(s42.point.first, 3));
  EXPECT_EQ(e[S42Row].second, Fixed(s42.point.second, 3));
  EXPECT_EQ(e[S42Row].accuracy, "1 m");  // BeTA2007 and EPSG:1775 one after the other

  const Result etrs = Convert("gk4", "etrs89", kGk4);
  EXPECT_EQ(e[Etrs89DegreesRow].first, Fixed(etrs.point.first, 9));
  EXPECT_EQ(e[Etrs89DegreesRow].second, Fixed(etrs.point.second, 9));
  EXPECT_EQ(e[Etrs89MinutesRow].first[0], 'N');
  EXPECT_EQ(e[Etrs89MinutesRow].second[0], 'E');
  EXPECT_NEAR(ReadMinutes(e[Etrs89MinutesRow].first), etrs.point.first, 0.6e-6 / 60);
  EXPECT_NEAR(ReadMinutes(e[Etrs89MinutesRow].second), etrs.point.second, 0.6e-6 / 60);
  for (const auto& entry : e) EXPECT_TRUE(entry.unavailable.empty()) << entry.title;

  // One line per datum operation, naming the rows it served.
  ASSERT_EQ(o.operations.size(), 2u);
  EXPECT_TRUE(Contains(o.operations[0], "S42/83: BeTA2007 – DHDN to ETRS89 (8) + Inverse of Pulkovo 1942(83)"))
      << o.operations[0];
  EXPECT_TRUE(Contains(o.operations[0], "EPSG:15948 + EPSG:1775, Genauigkeit 1 m")) << o.operations[0];
  EXPECT_TRUE(Contains(o.operations[1], "ETRS89, UTM 32, UTM 33: BeTA2007 – DHDN to ETRS89 (8), EPSG:15948, "
                                        "Genauigkeit 0,9 m"))
      << o.operations[1];
  EXPECT_TRUE(Contains(o.operations[1], "Zentimeter bis Dezimeter")) << o.operations[1];
}

const SourceChoice& Choice(const std::string& key) {
  for (const SourceChoice& c : SourceChoices()) {
    if (c.key == key) return c;
  }
  throw std::logic_error("no source " + key);
}

TEST_F(PointOverview, EverySourceGivesTheSamePoint) {
  // The reference point entered in ETRS89/UTM, with and without the zone in
  // front of the easting, and back in DHDN: each row within a millimetre.
  const Overview dhdn = Of("gk", kGk4);
  const Overview utm = MakeOverview(*transformer_, SourceSystem(Choice("utm33"), kUtm33East),
                                    {kUtm33East, kUtm33North, 0});
  const Overview prefixed = MakeOverview(*transformer_, SourceSystem(Choice("utm33"), 33e6 + kUtm33East),
                                         {33e6 + kUtm33East, kUtm33North, 0});
  for (const Overview* other : {&utm, &prefixed}) {
    for (const OverviewRow row : {DhdnOwnZoneRow, DhdnNeighbourZoneRow, S42Row, Utm32Row, Utm33Row}) {
      SCOPED_TRACE(dhdn.entries[row].title);
      EXPECT_EQ(other->entries[row].title, dhdn.entries[row].title);
      EXPECT_NEAR(Number(other->entries[row].first), Number(dhdn.entries[row].first), 0.002);
      EXPECT_NEAR(Number(other->entries[row].second), Number(dhdn.entries[row].second), 0.002);
    }
  }
  EXPECT_EQ(utm.entries[Utm33Row].accuracy, "exakt (nur Abbildung)");
  EXPECT_EQ(utm.entries[DhdnOwnZoneRow].accuracy, "0,9 m");
}

TEST(SourceSystem, ZoneFromTheEastingAndUtmZoneInFront) {
  struct Case {
    const char* choice;
    double first;
    const char* read;
  };
  for (const Case& c : {Case{"gk", 4417782.688, "gk4"}, Case{"gk", 2500000, "gk2"}, Case{"s42gk", 5400000, "s42gk5"},
                        Case{"rd83gk", 4600000, "rd83gk4"}, Case{"rd83gk", 5400000, "rd83gk5"},
                        Case{"utm32", 615123.27, "utm32"}, Case{"utm32", 32615123.27, "utm32z"},
                        Case{"utm33", 33220380.28, "utm33z"}, Case{"etrs89", 53.8, "etrs89"}}) {
    EXPECT_EQ(SystemName(SourceSystem(Choice(c.choice), c.first)), c.read) << c.choice << " " << c.first;
  }
  // Each refusal names the system as the list does and what to do.
  struct Refusal {
    const char* choice;
    double first;
    const char* message;
  };
  for (const Refusal& r : {
           Refusal{"gk", 6417782.688, "Der Rechtswert 6417782,688 passt zu keiner Zone von DHDN Gauß-Krüger (Zone 2 bis 5): "
                                      "die Millionenstelle des Rechtswerts ist die Zonennummer."},
           Refusal{"rd83gk", 3417782.688, "Der Rechtswert 3417782,688 passt zu keiner Zone von RD/83 Gauß-Krüger "
                                          "(Zone 4 bis 5): die Millionenstelle des Rechtswerts ist die Zonennummer."},
           Refusal{"s42gk", 1e300, "Der Rechtswert 1e+300 passt zu keiner Zone von S42/83 Gauß-Krüger (Zone 3 bis 5): "
                                   "die Millionenstelle des Rechtswerts ist die Zonennummer."},
           Refusal{"utm32", 33220380.28, "Der Ostwert 33220380,280 trägt die Zone 33 vorn: bitte ETRS89/UTM Zone 33 als "
                                         "Quellsystem wählen."},
           Refusal{"utm33", 4417782.688, "Der Ostwert 4417782,688 passt nicht zu ETRS89/UTM Zone 33: ein UTM-Ostwert "
                                         "liegt unter 1000000 m oder trägt die Zonennummer vorn (33xxxxxx)."},
       }) {
    const auto error = ErrorOf([&] { SourceSystem(Choice(r.choice), r.first); });
    ASSERT_TRUE(error) << r.choice << " " << r.first;
    EXPECT_EQ(error->Kind(), ErrorKind::InvalidPoint);
    EXPECT_EQ(std::string(error->what()), r.message);
  }
}

TEST_F(PointOverview, NeighbourZoneStaysInTheTableAtItsEdges) {
  struct Case {
    double latitude, longitude;
    int own, neighbour;
  };
  // At the western edge the Selfkant, at the eastern one a point by the
  // Neisse east of 15° (near the border: its state is uncertain, but Saxony
  // lies within reach).
  for (const Case& c : {Case{51.03, 5.92, 2, 3}, Case{51.27, 15.035, 5, 4}, Case{52.5, 13.4, 4, 5},
                        Case{52.5, 10.4, 3, 4}, Case{52.5, 10.6, 4, 3}}) {
    SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.longitude));
    const Overview o = Of("etrs89", {c.latitude, c.longitude, 0});
    EXPECT_EQ(o.entries[DhdnOwnZoneRow].title, "DHDN Gauß-Krüger Zone " + std::to_string(c.own));
    EXPECT_EQ(o.entries[DhdnNeighbourZoneRow].title,
              "DHDN Gauß-Krüger Zone " + std::to_string(c.neighbour) + " (Nachbarzone)");
    EXPECT_EQ(static_cast<int>(Number(o.entries[DhdnNeighbourZoneRow].first) / 1e6), c.neighbour);
  }
}

TEST_F(PointOverview, PointInTheWestHasNoS42Row) {
  const Overview o = Of("gk", {3450000, 5400000, 0});  // near Karlsruhe
  const OverviewEntry& s42 = o.entries[S42Row];
  EXPECT_EQ(s42.title, "S42/83 Gauß-Krüger");
  EXPECT_TRUE(s42.first.empty());
  EXPECT_TRUE(s42.second.empty());
  EXPECT_EQ(s42.accuracy, "außerhalb des Gebiets");
  EXPECT_TRUE(Contains(s42.unavailable, "liegt nicht in den östlichen Bundesländern")) << s42.unavailable;
  EXPECT_TRUE(Contains(s42.unavailable, "sondern in Baden-Württemberg")) << s42.unavailable;
  for (const OverviewRow row : {DhdnOwnZoneRow, DhdnNeighbourZoneRow, Etrs89DegreesRow, Utm32Row, Utm33Row}) {
    EXPECT_FALSE(o.entries[row].first.empty()) << o.entries[row].title;
  }
  ASSERT_EQ(o.operations.size(), 1u);
  EXPECT_FALSE(Contains(o.operations[0], "S42/83")) << o.operations[0];
}

TEST_F(PointOverview, PointOutsideGermanyIsAnError) {
  struct Case {
    const char* source;
    Point p;
  };
  for (const Case& c : {Case{"gk", {2232000.0, 5414000.0, 0}}, Case{"etrs89", {48.8566, 2.3522, 0}},
                        Case{"s42gk", {3450000, 5400000, 0}}}) {
    const auto error = ErrorOf([&] { Of(c.source, c.p); });
    ASSERT_TRUE(error) << c.source;
    EXPECT_EQ(error->Kind(), ErrorKind::OutsideArea) << c.source;
  }
}

}  // namespace

// BeTA2007 is known by its grid, whatever operation carries it: WGS 84 to
// DHDN (EPSG:15949) gets the same name and remark as DHDN to ETRS89.
TEST_F(PointOverview, Beta2007KnownByItsGrid) {
  const Result r = transformer_->Transform(ParseSystem("EPSG:4326"), ParseSystem("gk"), {51.0, 10.0, 0});
  ASSERT_EQ(r.operation->code, "EPSG:15949");
  const std::string summary = OperationSummary(*r.operation);
  EXPECT_EQ(summary.rfind("BeTA2007 – ", 0), 0u) << summary;
  EXPECT_TRUE(Contains(summary, "innerhalb der Länder meist Zentimeter bis Dezimeter")) << summary;
  // A seven-parameter set stays without the name.
  const Result s42 = transformer_->Transform(ParseSystem("s42gk4"), ParseSystem("utm33"), {4500000.0, 5800000.0, 0});
  EXPECT_EQ(OperationSummary(*s42.operation).find("BeTA2007"), std::string::npos);
}

// The values' texts: fixed decimals where they fit in the room given, else
// the shortest exact form with exponent; the string and the buffer agree.
TEST(DecimalPointText, FixedDecimalsElseExponent) {
  struct Case {
    double value;
    int decimals;
    std::size_t room;
    const char* text;
  };
  const Case cases[] = {
      {5960328.2966806, 3, 64, "5960328.297"},
      {-0.0000000004, 9, 64, "-0.000000000"},
      {1e300, 3, 64, "1e+300"},
      // A double's exact digits: 39 characters fit in 40, 41 do not.
      {1e29, 9, 40, "99999999999999991433150857216.000000000"},
      {1e30, 9, 40, "1e+30"},
      {-2.2250738585072014e-308, 400, Numbers::DecimalPointFallbackRoom, "-2.2250738585072014e-308"},
      {-std::numeric_limits<double>::infinity(), 3, Numbers::DecimalPointFallbackRoom, "-∞"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char buffer[64];
    char* const end = Numbers::DecimalPointText(buffer, buffer + c.room, c.value, c.decimals);
    EXPECT_EQ(std::string(buffer, end), c.text);
    if (c.room == 64) {
      EXPECT_EQ(Numbers::DecimalPointText(c.value, c.decimals), c.text);
    }
  }
}

// The UTMREF row from the ETRS89 row, and the point given as UTMREF: the
// same rows to within the 1-m square.
TEST_F(PointOverview, UtmrefRowAndSource) {
  const Overview o = Of("gk", kGk4);
  const OverviewEntry& utmref = o.entries[UtmrefRow];
  const OverviewEntry& etrs89 = o.entries[Etrs89DegreesRow];
  EXPECT_EQ(utmref.title, "UTMREF (MGRS)");
  EXPECT_EQ(utmref.first, UtmrefText(Number(etrs89.first), Number(etrs89.second)));
  EXPECT_TRUE(utmref.second.empty());
  EXPECT_EQ(utmref.accuracy, etrs89.accuracy);
  EXPECT_EQ(utmref.epsg, 0);
  EXPECT_EQ(o.operations.size(), 2u);  // no line of its own

  const Overview back = UtmrefOverview(*transformer_, utmref.first);
  EXPECT_EQ(back.entries[UtmrefRow].first, utmref.first);
  for (const OverviewRow row : {DhdnOwnZoneRow, Utm32Row, Utm33Row}) {
    EXPECT_NEAR(Number(back.entries[row].first), Number(o.entries[row].first), 1.0) << o.entries[row].title;
    EXPECT_NEAR(Number(back.entries[row].second), Number(o.entries[row].second), 1.0) << o.entries[row].title;
  }
  EXPECT_THROW(UtmrefOverview(*transformer_, "32U NV 123"), Error);
  // The source the window offers: one box.
  const SourceChoice& choice = Choice("utmref");
  EXPECT_EQ(choice.system.family, Family::Utmref);
  EXPECT_STREQ(choice.secondName, "");
}
