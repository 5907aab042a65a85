// The readings place a point where the program's own projection and the
// official transformations put it, to within ReadingTolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geodesy/projection.h"
#include "official/transformer.h"
#include "test_support.h"

using namespace Plausibility;

namespace {

constexpr double kMetresPerDegree = 111320.0;  // along a meridian, near enough for tolerances

double Distance(const Position& p, double latitude, double longitude) {
  const double north = (p.latitude - latitude) * kMetresPerDegree;
  const double east = (p.longitude - longitude) * kMetresPerDegree * std::cos(latitude * std::numbers::pi / 180.0);
  return std::hypot(north, east);
}

TEST(Readings, GaussKruegerAsTheProgramsOwnInverse) {
  for (double easting : {2580000.0, 3477000.0, 3650000.0, 4420000.0, 4597000.0, 5410000.0}) {
    for (double northing : {5250000.0, 5552000.0, 6050000.0}) {
      const int zone = ZoneDigits(easting);
      double lat = 0.0, lon = 0.0;
      Geodesy::GK2Geo(easting, northing, lat, lon);
      const std::optional<Position> bessel = GaussKruegerReading(false, zone, easting, northing);
      ASSERT_TRUE(bessel);
      EXPECT_LT(Distance(*bessel, lat, lon), 0.01) << easting << " " << northing;
      Geodesy::GK2GeoEll(3, easting, northing, lat, lon);  // Krassowski
      const std::optional<Position> krassowski = GaussKruegerReading(true, zone, easting, northing);
      ASSERT_TRUE(krassowski);
      EXPECT_LT(Distance(*krassowski, lat, lon), 0.01) << easting << " " << northing;
    }
  }
}

// The rough readings, which only tell whether a reading lies in or near
// Germany's box, stay within RoughError of the exact ones.
TEST(Readings, RoughWithinItsError) {
  double worst = 0.0;
  for (double northing = 0.0; northing <= 7800000.0; northing += 150000.0) {  // to 70° N
    for (double offset = -475000.0; offset <= 475000.0; offset += 25000.0) {
      for (bool krassowski : {false, true}) {
        const std::optional<Position> exact = GaussKruegerReading(krassowski, 4, 4500000.0 + offset, northing);
        const std::optional<Position> rough =
            GaussKruegerReading(krassowski, 4, 4500000.0 + offset, northing, Accuracy::Rough);
        ASSERT_TRUE(exact && rough);
        worst = std::max({worst, std::abs(exact->latitude - rough->latitude),
                          std::abs(exact->longitude - rough->longitude)});
      }
      const std::optional<Position> exact = UtmReading(33, 500000.0 + offset, northing);
      const std::optional<Position> rough = UtmReading(33, 500000.0 + offset, northing, Accuracy::Rough);
      ASSERT_TRUE(exact && rough);
      worst = std::max({worst, std::abs(exact->latitude - rough->latitude),
                        std::abs(exact->longitude - rough->longitude)});
    }
  }
  EXPECT_LT(worst, RoughError);
  EXPECT_GT(worst, RoughError / 1000);  // rough it is
}

// Every state area lies within GermanyBounds, with the margin of the readings.
TEST(Readings, GermanyBoundsHoldTheMap) {
  const States::LonLatBox map = plausibility_test::GermanyMap().GermanyBox();
  EXPECT_GE(map.min.longitude - GermanyBounds.min.longitude, 0.09);
  EXPECT_GE(map.min.latitude - GermanyBounds.min.latitude, 0.09);
  EXPECT_GE(GermanyBounds.max.longitude - map.max.longitude, 0.09);
  EXPECT_GE(GermanyBounds.max.latitude - map.max.latitude, 0.09);
}

TEST(Readings, RefuseNumbersOfNoZone) {
  EXPECT_FALSE(GaussKruegerReading(false, 3, 4477000, 5552000));  // zone 4's millions
  EXPECT_FALSE(GaussKruegerReading(false, 3, 3477000, -1.0));
  EXPECT_FALSE(GaussKruegerReading(false, 3, 3477000, 10000001.0));
  EXPECT_FALSE(UtmReading(32, 1000000.0, 5552000));
  EXPECT_FALSE(UtmReading(32, -1.0, 5552000));
  EXPECT_FALSE(UtmReading(0, 477000, 5552000));
  EXPECT_FALSE(UtmReading(61, 477000, 5552000));
  EXPECT_FALSE(GeographicReading(90.5, 8.0));
  EXPECT_FALSE(GeographicReading(50.0, -180.5));
  EXPECT_FALSE(GeographicReading(NAN, 8.0));
  EXPECT_EQ(ZoneDigits(32477000.0), 32);
  EXPECT_EQ(ZoneDigits(999999.9), 0);
  EXPECT_EQ(ZoneDigits(-1.0), -1);
  EXPECT_EQ(ZoneDigits(NAN), -1);
  EXPECT_EQ(ZoneDigits(1e8), -1);
}

// The datum left aside: a DHDN or S42/83 Gauss-Krüger point read on its
// ellipsoid lies within ReadingTolerance of its ETRS89 position after the
// official transformation (BeTA2007, EPSG:1775); a UTM reading is exact.
TEST(Readings, WithinTheToleranceOfTheOfficialPosition) {
  Official::Transformer transformer;
  const Official::System etrs89{Official::Family::Etrs89Geographic, 0, 0};
  double worst = 0.0;
  for (double latitude = 47.6; latitude <= 54.8; latitude += 0.4) {
    for (double longitude = 6.2; longitude <= 14.8; longitude += 0.4) {
      const int state = plausibility_test::GermanyMap().Find(latitude, longitude).state;
      if (state == States::Outside) continue;
      const int zone = static_cast<int>(std::lround(longitude / 3.0));
      struct Case {
        Official::Family family;
        bool krassowski;
      };
      for (const Case c : {Case{Official::Family::DhdnGaussKrueger, false},
                           Case{Official::Family::Pulkovo83GaussKrueger, true}}) {
        // S42/83 in the east, within the area of its operation
        if (c.krassowski && (!States::IsFormerEast(state) || latitude < 50.3 || latitude > 54.7)) continue;
        const plausibility_test::Grid g = plausibility_test::GaussKrueger(c.krassowski, zone, latitude, longitude);
        const Official::Result r = transformer.Transform({c.family, zone, 0}, etrs89, {g.easting, g.northing, 0.0});
        const std::optional<Position> reading = GaussKruegerReading(c.krassowski, zone, g.easting, g.northing);
        ASSERT_TRUE(reading);
        const double d = Distance(*reading, r.point.first, r.point.second);
        worst = std::max(worst, d);
        EXPECT_LT(d, ReadingTolerance / 4) << latitude << " " << longitude;
      }
      const int utmZone = longitude < 12.0 ? 32 : 33;
      const plausibility_test::Grid u = plausibility_test::Utm(utmZone, latitude, longitude);
      const Official::Result r =
          transformer.Transform({Official::Family::Etrs89Utm, utmZone, 0}, etrs89, {u.easting, u.northing, 0.0});
      const std::optional<Position> reading = UtmReading(utmZone, u.easting, u.northing);
      ASSERT_TRUE(reading);
      EXPECT_LT(Distance(*reading, r.point.first, r.point.second), 0.001);
    }
  }
  EXPECT_GT(worst, 50.0);  // the datum does show
}

}  // namespace
