// System names: parsing, the list for --list, the zones of auto-zone names as
// source and target, the checks of a named zone against the easting, and the
// axes of a system (angles or lengths, their order; for EPSG:n PROJ's).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/official_test_support.h"
#include "official/system_names.h"
#include "official/transformer.h"
#include "official/zones.h"

using namespace Official;
using official_test::ErrorOf;

namespace {

struct NameCase {
  const char* name;
  Family family;
  int zone;
  int epsg;  // 0 for an auto zone and for utmref, which has no code
};

constexpr NameCase kNames[] = {
    {"gk2", Family::DhdnGaussKrueger, 2, 31466},
    {"gk3", Family::DhdnGaussKrueger, 3, 31467},
    {"gk4", Family::DhdnGaussKrueger, 4, 31468},
    {"gk5", Family::DhdnGaussKrueger, 5, 31469},
    {"gk", Family::DhdnGaussKrueger, 0, 0},
    {"s42gk3", Family::Pulkovo83GaussKrueger, 3, 2397},
    {"s42gk4", Family::Pulkovo83GaussKrueger, 4, 2398},
    {"s42gk5", Family::Pulkovo83GaussKrueger, 5, 2399},
    {"s42gk", Family::Pulkovo83GaussKrueger, 0, 0},
    {"rd83gk4", Family::Rd83GaussKrueger, 4, 3398},
    {"rd83gk5", Family::Rd83GaussKrueger, 5, 3399},
    {"etrs89", Family::Etrs89Geographic, 0, 4258},
    {"utm32", Family::Etrs89Utm, 32, 25832},
    {"utm33", Family::Etrs89Utm, 33, 25833},
    {"utm", Family::Etrs89Utm, 0, 0},
    {"utm32z", Family::Etrs89UtmZonePrefix, 32, 4647},
    {"utm33z", Family::Etrs89UtmZonePrefix, 33, 5650},
    {"utmref", Family::Utmref, 0, 0},
};

}  // namespace

// Each row is checked both ways: the name is parsed into family and zone, then SystemName writes
// it back. The text must come back the same, so parsing and naming stay inverse for every
// lower-case name in the table.
TEST(SystemNames, EveryNameParsesToItsSystemAndCode) {
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.name);
    const System s = ParseSystem(c.name);
    EXPECT_EQ(s.family, c.family);
    EXPECT_EQ(s.zone, c.zone);
    EXPECT_EQ(EpsgCode(s), c.epsg);
    EXPECT_EQ(SystemName(s), c.name);
  }
  // Case does not matter; EPSG:n keeps its code.
  EXPECT_EQ(ParseSystem("GK4"), ParseSystem("gk4"));
  EXPECT_EQ(ParseSystem("Utm32Z"), ParseSystem("utm32z"));
  // The lower-case prefix "epsg:" is accepted, but SystemName writes it in upper case. So an EPSG
  // name, unlike the table's names, does not come back as the same text.
  const System epsg = ParseSystem("epsg:25832");
  EXPECT_EQ(epsg.family, Family::Epsg);
  EXPECT_EQ(EpsgCode(epsg), 25832);
  EXPECT_EQ(SystemName(epsg), "EPSG:25832");
}

TEST(SystemNames, ListHoldsEveryNameWithADescription) {
  const auto& list = SystemList();
  // Four entries follow the table rows in this order: EPSG:n, the two height suffixes, and
  // EPSG:n+m last. The loop below relies on the first entries following kNames row by row, so a
  // new name must take the same place in both.
  ASSERT_EQ(list.size(), std::size(kNames) + 4);
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    EXPECT_EQ(list[i].name, kNames[i].name);
    EXPECT_FALSE(list[i].description.empty()) << list[i].name;
  }
  EXPECT_EQ(list[std::size(kNames)].name, "EPSG:n");
  // Then the heights behind a name.
  EXPECT_EQ(list[std::size(kNames) + 1].name, "…+nhn");
  EXPECT_EQ(list[std::size(kNames) + 2].name, "…+egm96");
  EXPECT_EQ(list.back().name, "EPSG:n+m");
  EXPECT_NE(list.back().description.find("7837"), std::string::npos);
  // The descriptions of named zones carry their EPSG codes.
  EXPECT_NE(list[2].description.find("EPSG:31468"), std::string::npos);
}

TEST(SystemNames, UnknownNamesAreRefusedWithTheValidOnes) {
  // The rejected names cover zones outside a family's range (gk1, gk6, s42gk2, rd83gk3, utm31,
  // utm34z), a datum with no name, an empty name and a leading space, which is not trimmed. The
  // EPSG forms are empty, non-numeric, zero, negative, ten digits long, or followed by a stray
  // character.
  for (const char* name : {"gk1", "gk6", "s42gk2", "rd83gk3", "utm31", "utm34z", "wgs84", "", " gk4", "EPSG:",
                           "EPSG:abc", "EPSG:0", "EPSG:-4326", "EPSG:1234567890", "EPSG:4326x"}) {
    SCOPED_TRACE(name);
    const auto error = ErrorOf([&] { ParseSystem(name); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::UnknownSystem);
    const std::string text = error->what();
    // The message quotes the rejected text between „ and “, so even the empty name shows up as „“.
    // It also lists the valid names; six samples from different families stand for the whole list.
    EXPECT_NE(text.find(std::string("„") + name + "“"), std::string::npos) << text;
    for (const char* valid : {"gk2", "s42gk", "rd83gk5", "etrs89", "utm33z", "EPSG:n"}) {
      EXPECT_NE(text.find(valid), std::string::npos) << text;
    }
  }
}

// Zones and orders need PROJ: one transformer for the tests below.
class Zones : public official_test::SharedTransformer {};

TEST_F(Zones, AutoSourceZoneIsTheEastingsMillions) {
  struct Case {
    const char* named;
    const char* autoName;
    Point p;
  };
  const Case cases[] = {
      {"gk2", "gk", {2598417.333, 5930677.980, 0}},       {"gk3", "gk", {3615881.001, 5940351.728, 0}},
      {"gk4", "gk", {4596699.815, 5960328.297, 0}},       {"gk5", "gk", {5346007.855, 5281010.565, 0}},
      {"s42gk3", "s42gk", {3600000.0, 5700000.0, 0}},      {"s42gk4", "s42gk", {4500000.0, 5800000.0, 0}},
      {"s42gk5", "s42gk", {5400000.0, 5700000.0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const Result named = Convert(c.named, "etrs89", c.p);
    const Result automatic = Convert(c.autoName, "etrs89", c.p);
    // These are exact comparisons, not near ones: the auto name must pick the same transformation
    // as the named zone, not merely a close one.
    EXPECT_EQ(automatic.point.first, named.point.first);
    EXPECT_EQ(automatic.point.second, named.point.second);
  }
}

TEST_F(Zones, AutoTargetZoneIsTheNearestToTheLongitude) {
  struct Case {
    const char* to;
    double lat, lon;
    const char* zone;
    int epsg;
  };
  // The pairs of longitudes bracket each switch of zone. For gk the switch from 2 to 3 lies
  // between 7.49° and 7.51°, for s42gk the switch from 3 to 4 between 10.4° and 10.6°, and for utm
  // the switch from 32 to 33 between 11.99° and 12.01°.
  const Case cases[] = {
      {"gk", 51.0, 7.49, "gk2", 31466},       {"gk", 51.0, 7.51, "gk3", 31467},
      {"gk", 51.0, 10.6, "gk4", 31468},       {"gk", 51.0, 13.6, "gk5", 31469},
      {"s42gk", 51.0, 10.4, "s42gk3", 2397},  {"s42gk", 51.0, 10.6, "s42gk4", 2398},
      {"s42gk", 51.0, 14.0, "s42gk5", 2399},  {"utm", 51.0, 11.99, "utm32", 25832},
      {"utm", 51.0, 12.01, "utm33", 25833},
      // Beyond the zones of the table the nearest of them (same datum, so no area limit).
      {"utm", 55.5, 4.0, "utm32", 25832},     {"utm", 50.0, 20.0, "utm33", 25833},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.to) + " at " + std::to_string(c.lon));
    // etrs89 takes latitude first, the order AxesSayAnglesOrLengthsAndWhichComesFirst expects for
    // it.
    const Result r = Convert("etrs89", c.to, {c.lat, c.lon, 0});
    // The result reports the zone that was resolved, with its name and EPSG code, never the auto
    // name that was asked for.
    EXPECT_EQ(SystemName(r.target), c.zone);
    EXPECT_EQ(r.targetEpsg, c.epsg);
    // The same point as with the zone named.
    const Result named = Convert("etrs89", c.zone, {c.lat, c.lon, 0});
    EXPECT_EQ(r.point.first, named.point.first);
    EXPECT_EQ(r.point.second, named.point.second);
  }
  // A DHDN point east of zone 5 stays in zone 5.
  const Result far = Convert("gk5", "gk", {5700000.0, 5600000.0, 0});
  EXPECT_EQ(SystemName(far.target), "gk5");
  EXPECT_NEAR(far.point.first, 5700000.0, 1e-6);
  EXPECT_NEAR(far.point.second, 5600000.0, 1e-6);
}

// All cases but the last expect InvalidPoint, with a message that names the system to give
// instead. In the last case auto utm gets the easting 500000, which has no zone in front. That
// case is UnsupportedSystem, and the message asks for utm32 or utm33.
TEST_F(Zones, ANamedZoneMustMatchTheEasting) {
  struct Case {
    const char* from;
    double easting;
    ErrorKind kind;
    const char* hint;  // what the message points to
  };
  // Eastings of -4500000 and 1e300 have no valid millions digit and must be refused for gk, not
  // wrapped into some zone.
  const Case cases[] = {
      {"gk4", 3500000.0, ErrorKind::InvalidPoint, "gk3 oder gk"},
      {"gk", 6500000.0, ErrorKind::InvalidPoint, "2–5"},
      {"gk", 1500000.0, ErrorKind::InvalidPoint, "2–5"},
      {"gk", -4500000.0, ErrorKind::InvalidPoint, "2–5"},
      {"gk", 1e300, ErrorKind::InvalidPoint, "2–5"},
      {"s42gk", 2500000.0, ErrorKind::InvalidPoint, "3–5"},
      {"rd83gk5", 4500000.0, ErrorKind::InvalidPoint, "rd83gk4"},
      {"utm32", 32500000.0, ErrorKind::InvalidPoint, "utm32z"},
      {"utm32z", 33500000.0, ErrorKind::InvalidPoint, "utm33z"},
      {"utm32z", 500000.0, ErrorKind::InvalidPoint, "32xxxxxx"},
      {"utm", 500000.0, ErrorKind::UnsupportedSystem, "utm32 oder utm33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.easting));
    const auto error = ErrorOf([&] { Convert(c.from, "etrs89", {c.easting, 5600000.0, 0}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), c.kind);
    EXPECT_NE(std::string(error->what()).find(c.hint), std::string::npos) << error->what();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN northing is refused as InvalidPoint even though the easting fits gk4.
  const auto notANumber = ErrorOf([&] { Convert("gk4", "utm32", {4500000.0, nan, 0}); });
  ASSERT_TRUE(notANumber);
  EXPECT_EQ(notANumber->Kind(), ErrorKind::InvalidPoint);
}

// The zone errors in the names of the system list, with the name to give instead.
TEST(ZoneErrors, NameTheSystemToGive) {
  struct Case {
    const char* system;
    double easting;
    const char* message;
  };
  // The messages are compared word for word, in German. Eastings are printed with three decimals
  // and a decimal comma, so 6500000 becomes "6500000,000".
  const Case cases[] = {
      {"gk", 6500000.0, "Der Rechtswert 6500000,000 passt zu keiner Zone von gk (Zone 2–5): die Millionenstelle "
                        "des Rechtswerts ist die Zonennummer."},
      {"gk4", 3500000.0, "Der Rechtswert 3500000,000 gehört zu Zone 3, nicht zu gk4: bitte gk3 oder gk angeben."},
      {"utm32z", 33500000.0, "Der Ostwert 33500000,000 trägt die Zone 33 vorn: bitte utm33z angeben."},
      {"utm32z", 500000.0, "Der Ostwert 500000,000 trägt keine Zonennummer vorn (32xxxxxx), wie utm32z sie "
                           "verlangt: bitte utm32 angeben."},
      {"utm33z", 4500000.0, "Der Ostwert 4500000,000 passt nicht zu utm33z: ein UTM-Ostwert liegt unter 1000000 m "
                            "oder trägt die Zonennummer vorn (33xxxxxx)."},
      {"utm32", 33500000.0, "Der Ostwert 33500000,000 hat die Zonennummer vorn: bitte utm33z statt utm32 angeben."},
      {"utm33", 4500000.0, "Der Ostwert 4500000,000 hat die Zonennummer vorn: bitte utm33z statt utm33 angeben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.easting));
    // SourceZone is called on the parsed system directly, without a transformer, so this test
    // needs no PROJ fixture.
    const auto error = ErrorOf([&] { SourceZone(ParseSystem(c.system), c.easting); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::InvalidPoint);
    EXPECT_EQ(std::string(error->what()), c.message);
  }
}

TEST_F(Zones, EpsgKeepsProjsAxisOrder) {
  // EPSG:31468 is northing, easting in PROJ; gk4 is easting, northing.
  const Result named = Convert("gk4", "etrs89", {4596699.815, 5960328.297, 0});
  // The input for EPSG:31468 swaps the coordinates to northing first. The EPSG:4258 result and the
  // etrs89 result both come out latitude first, so they must match exactly.
  const Result epsg = Convert("EPSG:31468", "EPSG:4258", {5960328.297, 4596699.815, 0});
  EXPECT_EQ(epsg.point.first, named.point.first);  // latitude first in both
  EXPECT_EQ(epsg.point.second, named.point.second);
  EXPECT_EQ(epsg.targetEpsg, 4258);
  // EPSG:25832 is easting, northing as utm32 is.
  const Result utm = Convert("etrs89", "utm32", {51.0, 9.5, 0});
  const Result utmEpsg = Convert("etrs89", "EPSG:25832", {51.0, 9.5, 0});
  EXPECT_EQ(utmEpsg.point.first, utm.point.first);
  EXPECT_EQ(utmEpsg.point.second, utm.point.second);
}

TEST_F(Zones, AxesSayAnglesOrLengthsAndWhichComesFirst) {
  struct Case {
    const char* name;
    bool angular, degrees, latitudeFirst;
  };
  // The named projected systems (gk4 and utm) count as lengths with easting first. EPSG:4807 is
  // the only angular case here whose unit is not degrees.
  const Case cases[] = {
      {"etrs89", true, true, true},      {"gk4", false, false, false},     {"utm", false, false, false},
      {"EPSG:4326", true, true, true},   {"EPSG:4314", true, true, true},  {"EPSG:31468", false, false, false},
      {"EPSG:4807", true, false, true},  // NTF (Paris) in grads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Axes axes = transformer_->AxesOf(ParseSystem(c.name));
    EXPECT_EQ(axes.angular, c.angular);
    EXPECT_EQ(axes.degrees, c.degrees);
    EXPECT_EQ(axes.latitudeFirst, c.latitudeFirst);
  }
  // AxesOf refuses a code PROJ does not know with UnknownSystem, the kind ParseSystem uses for
  // names.
  EXPECT_EQ(ErrorOf([&] { transformer_->AxesOf(ParseSystem("EPSG:999999")); })->Kind(), ErrorKind::UnknownSystem);
}

TEST_F(Zones, EpsgCodesPROJCannotUseAreRefused) {
  struct Case {
    const char* name;
    ErrorKind kind;
  };
  // UnknownSystem is expected where the code names no usable coordinate system, and
  // UnsupportedSystem where it names a system the converter refuses. In both cases the message
  // must contain the code as given.
  const Case cases[] = {
      {"EPSG:999999", ErrorKind::UnknownSystem},      // no such code
      {"EPSG:15948", ErrorKind::UnknownSystem},       // an operation, not a system
      {"EPSG:5555", ErrorKind::UnsupportedSystem},    // UTM with DHHN92 heights, which are not converted
      {"EPSG:5783", ErrorKind::UnsupportedSystem},    // DHHN92 height alone
      {"EPSG:4936", ErrorKind::UnsupportedSystem},    // geocentric
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto error = ErrorOf([&] { Convert(c.name, "etrs89", {0, 0, 0}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), c.kind);
    EXPECT_NE(std::string(error->what()).find(c.name), std::string::npos) << error->what();
  }
}
