// The hints for swapped and mixed-up inputs, and none for plausible points.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "plausibility/official_input.h"
#include "test_support.h"

using namespace Plausibility;
using plausibility_test::GaussKrueger;
using plausibility_test::GermanyChecker;
using plausibility_test::GermanyMap;
using plausibility_test::Utm;

namespace {

constexpr Entered kGk = Entered::GaussKruegerBessel;
constexpr Entered kS42 = Entered::GaussKruegerKrassowski;
constexpr Entered kUtm = Entered::Utm;
constexpr Entered kUtmZ = Entered::UtmZonePrefix;
constexpr Entered kLatLon = Entered::LatitudeLongitude;

struct HintCase {
  const char* what;
  Input input;
  HintKind kind;
  const char* text;
  std::optional<std::array<double, 2>> swapped;
  const char* system;
  int state;
};

// Frankfurt am Main: GK zone 3 and UTM zone 32 share the meridian of 9° E,
// so both read 3477000 / 477000, 5552000.  Hannover in GK zone 3, Berlin in
// S42/83 zone 4 and in UTM zone 33.
const HintCase kHintCases[] = {
    {"swapped GK, zone from the easting", {kGk, 0, 5552000, 3477000}, HintKind::Swapped,
     "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen.", std::array{3477000.0, 5552000.0}, "",
     States::Hessen},
    {"swapped GK in Niedersachsen", {kGk, 0, 5805000, 3550000}, HintKind::Swapped,
     "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Niedersachsen.", std::array{3550000.0, 5805000.0}, "",
     States::Niedersachsen},
    // The easting's millions (5) say nothing: the zone named stays, no "gk5".
    {"swapped GK with gk3 named", {kGk, 3, 5552000, 3477000}, HintKind::Swapped,
     "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen.", std::array{3477000.0, 5552000.0}, "",
     States::Hessen},
    {"swapped GK with another zone named", {kGk, 4, 5552000, 3477000}, HintKind::Swapped,
     "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen (Zone 3, gk3).",
     std::array{3477000.0, 5552000.0}, "gk3", States::Hessen},
    {"swapped S42/83 GK", {kS42, 0, 5820000, 4597000}, HintKind::Swapped,
     "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Berlin.", std::array{4597000.0, 5820000.0}, "",
     States::Berlin},
    {"swapped UTM", {kUtm, 32, 5552000, 477000}, HintKind::Swapped,
     "Ost- und Nordwert vertauscht? Dann läge der Punkt in Hessen.", std::array{477000.0, 5552000.0}, "",
     States::Hessen},
    {"swapped UTM with the zone in front", {kUtmZ, 33, 5820000, 33391000}, HintKind::Swapped,
     "Ost- und Nordwert vertauscht? Dann läge der Punkt in Berlin.", std::array{33391000.0, 5820000.0}, "",
     States::Berlin},
    {"latitude and longitude swapped", {kLatLon, 0, 8.68, 50.11}, HintKind::LatitudeLongitudeSwapped,
     "Breite und Länge vertauscht? Dann läge der Punkt in Hessen.", std::array{50.11, 8.68}, "", States::Hessen},
    {"latitude and longitude swapped in the east", {kLatLon, 0, 13.40, 52.52}, HintKind::LatitudeLongitudeSwapped,
     "Breite und Länge vertauscht? Dann läge der Punkt in Berlin.", std::array{52.52, 13.40}, "", States::Berlin},
    {"GK Rechtswert given as UTM 32", {kUtm, 32, 3477000, 5552000}, HintKind::LooksLikeGaussKrueger,
     "Der Ostwert sieht aus wie ein Gauß-Krüger-Rechtswert der Zone 3 (gk3). Dann läge der Punkt in Hessen.",
     std::nullopt, "gk3", States::Hessen},
    {"GK Rechtswert given as UTM 33", {kUtm, 33, 4597000, 5820000}, HintKind::LooksLikeGaussKrueger,
     "Der Ostwert sieht aus wie ein Gauß-Krüger-Rechtswert der Zone 4 (gk4). Dann läge der Punkt in Berlin.",
     std::nullopt, "gk4", States::Berlin},
    {"UTM easting given as GK", {kGk, 0, 477000, 5552000}, HintKind::LooksLikeUtm,
     "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone 32 (utm32). Dann läge der Punkt in Hessen.",
     std::nullopt, "utm32", States::Hessen},
    {"zone-prefixed UTM easting given as GK", {kGk, 0, 32477000, 5552000}, HintKind::LooksLikeUtm,
     "Der Rechtswert sieht aus wie ein UTM-Ostwert mit der Zonennummer 32 vorn (utm32z). Dann läge der Punkt in "
     "Hessen.",
     std::nullopt, "utm32z", States::Hessen},
    {"zone-prefixed UTM easting given without zone", {kUtm, 32, 32477000, 5552000},
     HintKind::LooksLikeUtmZonePrefix,
     "Der Ostwert trägt vorn die Zonennummer 32 (utm32z). Dann läge der Punkt in Hessen.", std::nullopt, "utm32z",
     States::Hessen},
    {"zone-prefixed UTM 33 easting given as UTM 32", {kUtm, 32, 33391000, 5820000},
     HintKind::LooksLikeUtmZonePrefix,
     "Der Ostwert trägt vorn die Zonennummer 33 (utm33z). Dann läge der Punkt in Berlin.", std::nullopt, "utm33z",
     States::Berlin},
    {"UTM easting without zone given as zone-prefixed", {kUtmZ, 32, 477000, 5552000},
     HintKind::LooksLikeUtmWithoutZone,
     "Der Ostwert trägt keine Zonennummer vorn (utm32). Dann läge der Punkt in Hessen.", std::nullopt, "utm32",
     States::Hessen},
};

TEST(Hints, EachImplausibleInputGetsItsHint) {
  for (const HintCase& c : kHintCases) {
    const Verdict v = GermanyChecker().Check(c.input);
    EXPECT_TRUE(v.abroad) << c.what;
    ASSERT_EQ(v.hints.size(), 1u) << c.what << (v.hints.empty() ? "" : ": " + v.hints[0].text);
    const Hint& h = v.hints[0];
    EXPECT_EQ(h.kind, c.kind) << c.what;
    EXPECT_EQ(h.text, c.text) << c.what;
    EXPECT_EQ(h.swapped, c.swapped) << c.what;
    EXPECT_EQ(h.system, c.system) << c.what;
    EXPECT_EQ(h.state, c.state) << c.what;
    // The classic conversions give the same hints for these points abroad.
    const std::vector<Hint> abroad = GermanyChecker().HintsAbroad(c.input);
    ASSERT_EQ(abroad.size(), 1u) << c.what;
    EXPECT_EQ(abroad[0].text, c.text) << c.what;
  }
}

// A UTM zone 33 easting read in zone 32 lies in the west of Germany as a
// rule: both readings are named, the classic conversions name both too.
TEST(Hints, UtmEastingAsGaussKruegerReadInBothZones) {
  for (const Input& in : {Input{kGk, 0, 391000, 5820000}, Input{kGk, 3, 391000, 5820000}}) {
    const Verdict v = GermanyChecker().Check(in);
    ASSERT_EQ(v.hints.size(), 2u);
    EXPECT_EQ(v.hints[0].text,
              "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone 32 (utm32). Dann läge der Punkt in "
              "Niedersachsen.");
    EXPECT_EQ(v.hints[0].system, "utm32");
    EXPECT_EQ(v.hints[1].text,
              "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone 33 (utm33). Dann läge der Punkt in Berlin.");
    EXPECT_EQ(v.hints[1].system, "utm33");
    EXPECT_EQ(v.hints[1].state, States::Berlin);
    EXPECT_EQ(GermanyChecker().HintsAbroad(in).size(), 2u);
  }
}

// The point at 14° E in Saxony, with the easting of zone 3 (9° E), or at
// 6.2° E near Aachen with the easting of zone 4 (12° E).
TEST(Hints, GaussKruegerPointFarFromItsZonesMeridian) {
  struct FarCase {
    double latitude, longitude;
    int zone;
    const char* text;
    const char* system;
    int state;
  };
  const FarCase cases[] = {
      {51.0, 14.0, 3,
       "Der Punkt liegt 5,0° östlich des Mittelmeridians der Zone 3 (9° Ost), weiter als eine Gauß-Krüger-Zone "
       "reicht: er gehört in Zone 5 (gk5, Sachsen).",
       "gk5", States::Sachsen},
      {50.75, 6.2, 4,
       "Der Punkt liegt 5,8° westlich des Mittelmeridians der Zone 4 (12° Ost), weiter als eine Gauß-Krüger-Zone "
       "reicht: er gehört in Zone 2 (gk2, Nordrhein-Westfalen).",
       "gk2", States::NordrheinWestfalen},
  };
  for (const FarCase& c : cases) {
    const plausibility_test::Grid g = GaussKrueger(false, c.zone, c.latitude, c.longitude);
    for (int named : {0, c.zone}) {
      const Verdict v = GermanyChecker().Check({kGk, named, g.easting, g.northing});
      EXPECT_FALSE(v.abroad);
      EXPECT_EQ(v.given.state, c.state);
      ASSERT_EQ(v.hints.size(), 1u) << c.text;
      EXPECT_EQ(v.hints[0].kind, HintKind::FarFromMeridian);
      EXPECT_EQ(v.hints[0].text, c.text);
      EXPECT_EQ(v.hints[0].system, c.system);
      EXPECT_FALSE(v.hints[0].swapped);
      // In Germany: nothing for the classic conversions.
      EXPECT_TRUE(GermanyChecker().HintsAbroad({kGk, named, g.easting, g.northing}).empty());
    }
  }
  // 1.9° from the meridian is still the zone's own ground; Bayern and
  // Thüringen keep zone 4 in their west, 3° from its meridian.
  const struct {
    double latitude, longitude;
    int zone;
  } kept[] = {{50.0, 10.9, 3}, {49.97, 9.15, 4}, {49.79, 9.95, 4}, {50.72, 9.95, 4}};
  for (const auto& k : kept) {
    const plausibility_test::Grid g = GaussKrueger(false, k.zone, k.latitude, k.longitude);
    const Verdict v = GermanyChecker().Check({kGk, k.zone, g.easting, g.northing});
    EXPECT_TRUE(v.hints.empty()) << k.latitude << " " << k.longitude << ": " << v.hints[0].text;
  }
}

// Points abroad near Germany in their own zone are places of their own: in
// Austria and Bohemia a zone 5 point reads swapped in Bavaria, and is none.
TEST(Hints, PointsOfNeighbouringCountriesGetNone) {
  int points = 0;
  for (double latitude = 45.5; latitude <= 57.0; latitude += 0.1) {
    for (double longitude = 4.0; longitude <= 17.0; longitude += 0.1) {
      const States::Place place = GermanyMap().Find(latitude, longitude);
      if (place.state != States::Outside || place.borderDistance < 2 * ReadingTolerance) continue;
      ++points;
      const int gkZone = static_cast<int>(std::lround(longitude / 3.0));
      const plausibility_test::Grid gk = GaussKrueger(false, gkZone, latitude, longitude);
      const plausibility_test::Grid s42 = GaussKrueger(true, gkZone, latitude, longitude);
      const int utmZone = static_cast<int>(std::floor((longitude + 180.0) / 6.0)) + 1;
      const plausibility_test::Grid utm = Utm(utmZone, latitude, longitude);
      const Input inputs[] = {
          {kLatLon, 0, latitude, longitude},       {kGk, 0, gk.easting, gk.northing},
          {kGk, gkZone, gk.easting, gk.northing},  {kS42, 0, s42.easting, s42.northing},
          {kUtm, utmZone, utm.easting, utm.northing}, {kUtmZ, utmZone, utmZone * 1e6 + utm.easting, utm.northing},
      };
      for (const Input& in : inputs) {
        const Verdict v = GermanyChecker().Check(in);
        EXPECT_TRUE(v.hints.empty()) << latitude << " " << longitude << " " << in.first << " " << in.second << ": "
                                     << v.hints[0].text;
      }
    }
  }
  EXPECT_GT(points, 5000);
}

// Inputs that are wrong but have no reading in Germany, or whose readings
// lie too close together to tell, get no hint: a wrong hint is worse than none.
TEST(Hints, NoHintWithoutAClearReading) {
  const Input cases[] = {
      {kLatLon, 0, 48.5818, 7.7509},    // Strasbourg: abroad, its swap in the Gulf of Guinea
      {kLatLon, 0, 48.8566, 2.3522},    // Paris
      {kLatLon, 0, -33.9, 151.2},       // Sydney
      {kGk, 0, 5400000, 5400000},       // the swap is the same point (Bohemia)
      {kGk, 0, 5420000, 5390000},       // Austria, its swap in Bohemia 45 km away
      {kUtm, 33, 250000, 4500000},      // the Adriatic, no other reading
      {kUtm, 32, 7000000, 5552000},     // no zone 7 easting lies in Germany
      {kGk, 0, 9477000, 5552000},       // zone 9
      {kGk, 0, 3477000, 9552000},       // beyond the pole
      {kLatLon, 0, 95.0, 8.0},          // no latitude, nor swapped
      {kGk, 0, NAN, 5552000},           // no number
      {kUtm, 0, 477000, 5552000},       // UTM without a zone: no reading at all
  };
  for (const Input& in : cases) {
    const Verdict v = GermanyChecker().Check(in);
    EXPECT_TRUE(v.hints.empty()) << in.first << " " << in.second << ": " << v.hints[0].text;
    EXPECT_TRUE(GermanyChecker().HintsAbroad(in).empty()) << in.first << " " << in.second;
  }
}

// Points of a grid over Germany, well inside a state, in every system they
// are given in: none gets a hint, and each lies in its state.
TEST(Hints, PlausiblePointsAcrossGermanyGetNone) {
  int points = 0;
  for (double latitude = 47.3; latitude <= 55.0; latitude += 0.2) {
    for (double longitude = 5.9; longitude <= 15.1; longitude += 0.25) {
      const States::Place place = GermanyMap().Find(latitude, longitude);
      if (place.state == States::Outside || place.borderDistance < 2 * ReadingTolerance) continue;
      ++points;
      const int gkZone = static_cast<int>(std::lround(longitude / 3.0));
      const int utmZone = longitude < 12.0 ? 32 : 33;
      std::vector<Input> inputs = {{kLatLon, 0, latitude, longitude}};
      std::vector<Input> neighbours;  // GK in the neighbouring zone
      for (bool krassowski : {false, true}) {
        const Entered entered = krassowski ? kS42 : kGk;
        const plausibility_test::Grid gk = GaussKrueger(krassowski, gkZone, latitude, longitude);
        inputs.push_back({entered, 0, gk.easting, gk.northing});
        inputs.push_back({entered, gkZone, gk.easting, gk.northing});
        // The neighbouring zone where surveys overlap, up to 1.9° from its meridian.
        for (int neighbour : {gkZone - 1, gkZone + 1}) {
          if (std::abs(longitude - 3.0 * neighbour) > 1.9) continue;
          const plausibility_test::Grid n = GaussKrueger(krassowski, neighbour, latitude, longitude);
          neighbours.push_back({entered, 0, n.easting, n.northing});
        }
      }
      // UTM in its zone, and zone 32 over all of Germany, as some states use it.
      for (int zone : {utmZone, 32}) {
        const plausibility_test::Grid utm = Utm(zone, latitude, longitude);
        inputs.push_back({kUtm, zone, utm.easting, utm.northing});
        inputs.push_back({kUtmZ, zone, zone * 1e6 + utm.easting, utm.northing});
        inputs.push_back({kUtmZ, 0, zone * 1e6 + utm.easting, utm.northing});
      }
      for (const Input& in : neighbours) {
        EXPECT_TRUE(GermanyChecker().Check(in).hints.empty()) << latitude << " " << longitude << " " << in.first;
      }
      for (const Input& in : inputs) {
        const Verdict v = GermanyChecker().Check(in);
        EXPECT_FALSE(v.abroad) << latitude << " " << longitude;
        EXPECT_EQ(v.given.state, place.state) << latitude << " " << longitude << " " << in.first;
        EXPECT_TRUE(v.hints.empty()) << latitude << " " << longitude << " " << in.first << " " << in.second << ": "
                                     << v.hints[0].text;
        EXPECT_TRUE(GermanyChecker().HintsAbroad(in).empty());
        // Points that far inside need no lookup in a classic conversion (in
        // a neighbouring zone they may: zone 5 in Bavaria reads much the
        // same swapped).
        if (place.borderDistance > 20000.0) {
          EXPECT_FALSE(MayHintAbroad(in)) << latitude << " " << longitude << " " << in.first << " " << in.second;
        }
      }
    }
  }
  EXPECT_GT(points, 500);
}

// HintsAbroad gives what Check gives for a point abroad but the zone's
// hint, and nothing for a point in Germany, also where it skips the
// lookups: random inputs of every system over Germany and its
// surroundings, and their swaps.
TEST(Hints, HintsAbroadAgreesWithCheck) {
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> latitude(40.0, 60.0), longitude(0.0, 20.0), unit(0.0, 1.0);
  int hinted = 0;
  for (int i = 0; i < 10000; ++i) {
    const double lat = latitude(random), lon = longitude(random);
    const int gkZone = 2 + static_cast<int>(unit(random) * 4);
    const int utmZone = unit(random) < 0.5 ? 32 : 33;
    const plausibility_test::Grid gk = GaussKrueger(false, gkZone, lat, lon);
    const plausibility_test::Grid utm = Utm(utmZone, lat, lon);
    const Input inputs[] = {
        {kLatLon, 0, lat, lon},
        {kLatLon, 0, lon, lat},
        {kGk, 0, gk.easting, gk.northing},
        {kGk, 0, gk.northing, gk.easting},
        {kGk, gkZone, gk.northing, gk.easting},
        {kGk, 0, utm.easting, utm.northing},
        {kUtm, utmZone, utm.easting, utm.northing},
        {kUtm, utmZone, utm.northing, utm.easting},
        {kUtm, utmZone, gk.easting, gk.northing},
        {kUtmZ, utmZone, utmZone * 1e6 + utm.easting, utm.northing},
        {kUtmZ, utmZone, utm.northing, utmZone * 1e6 + utm.easting},
    };
    for (const Input& in : inputs) {
      Verdict v = GermanyChecker().Check(in);
      std::erase_if(v.hints, [](const Hint& h) { return h.kind == HintKind::FarFromMeridian; });
      const std::vector<Hint> abroad = GermanyChecker().HintsAbroad(in);
      ASSERT_EQ(abroad.size(), v.abroad ? v.hints.size() : 0u) << in.first << " " << in.second;
      for (std::size_t h = 0; h < abroad.size(); ++h) EXPECT_EQ(abroad[h].text, v.hints[h].text);
      hinted += !abroad.empty();
    }
  }
  EXPECT_GT(hinted, 500);
}

}  // namespace

// The official source systems as inputs: the hints of gkconv transform.
TEST(Hints, OfficialSourceSystems) {
  using Official::ParseSystem;
  struct Case {
    const char* system;
    double first, second;
    HintKind kind;
  };
  const Case cases[] = {
      {"gk", 5552000, 3477000, HintKind::Swapped},        {"gk3", 5552000, 3477000, HintKind::Swapped},
      {"rd83gk5", 5700000, 5410000, HintKind::Swapped},  {"s42gk", 5820000, 4597000, HintKind::Swapped},
      {"utm32", 3477000, 5552000, HintKind::LooksLikeGaussKrueger},
      {"utm33z", 5820000, 33391000, HintKind::Swapped},
      {"etrs89", 8.68, 50.11, HintKind::LatitudeLongitudeSwapped},
  };
  for (const Case& c : cases) {
    const std::optional<Input> in = InputOf(ParseSystem(c.system), c.first, c.second);
    ASSERT_TRUE(in) << c.system;
    const Verdict v = GermanyChecker().Check(*in);
    ASSERT_EQ(v.hints.size(), 1u) << c.system;
    EXPECT_EQ(v.hints[0].kind, c.kind) << c.system;
  }
  EXPECT_FALSE(InputOf(ParseSystem("EPSG:4326"), 8.68, 50.11));
}
