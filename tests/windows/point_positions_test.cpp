// Where the file window's map puts the points of a file: the inverse
// projection of the grids against the program's own inverse, the rule of
// each source system, and the positions a run notes by line - converted
// points only, in the lines they stand in, near where the conversion puts
// them.
#include "windows/point_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/projection.h"
#include "official/system_names.h"
#include "windows/file_run.h"
#include "windows/grid_position.h"

namespace {

using Windows::GeoPosition;
using Windows::GridEllipsoid;
using Windows::LinePositions;
using Windows::PositionRule;
using Windows::RunReport;

// 1e-7 degrees: about a centimetre.
constexpr double Close = 1e-7;
// Below 0.004 degrees of latitude and 0.006 of longitude: about 400 m, the
// datum shifts of DHDN and S42/83 with room to spare.
constexpr double DatumLatitude = 0.004, DatumLongitude = 0.006;

struct GridPoint {
  double easting, northing;
};

// Over the German Gauss-Krüger zones, on their central meridians and up to
// 2.5 degrees off, from the Alps to the coast.
const GridPoint GaussKrueger[] = {
    {2500000, 5400000}, {2650000, 5900000}, {3300000, 5250000}, {3500000, 6100000}, {3680000, 5500000},
    {4350000, 5300000}, {4417807.78, 5968789.62}, {4590000, 6050000}, {5320000, 5650000}, {5450000, 5900000},
    {5600000, 5800000}, {4320000, 5480000}};

TEST(GridPosition, GaussKruegerAgreesWithTheProgramsInverseOnBothEllipsoids) {
  for (const auto& [ellipsoid, index] :
       {std::pair{GridEllipsoid::Bessel, std::int16_t{1}}, std::pair{GridEllipsoid::Krassovsky, std::int16_t{3}}}) {
    for (const GridPoint& g : GaussKrueger) {
      double lat, lon;
      Geodesy::GK2GeoEll(index, g.easting, g.northing, lat, lon);
      const GeoPosition p = Windows::GaussKruegerPosition(ellipsoid, g.easting, g.northing);
      EXPECT_NEAR(p.latitude, lat, Close) << g.easting << " " << g.northing << " ellipsoid " << index;
      EXPECT_NEAR(p.longitude, lon, Close) << g.easting << " " << g.northing << " ellipsoid " << index;
    }
  }
}

TEST(GridPosition, UtmIsGaussKruegerOfScale09996OnZone32And33sMeridians) {
  // UTM zone z has the central meridian of Gauss-Krüger strip 2z - 61 (9°
  // and 15°), the scale 0.9996, and the ellipsoid GRS80 (WGS84's in the
  // program's table: 0.1 mm apart).
  const GridPoint utm[] = {{280000, 5300000}, {500000, 5500000}, {712345.6, 6080000}, {390000, 5900000}};
  for (const int zone : {32, 33}) {
    for (const GridPoint& g : utm) {
      const double strip = 2 * zone - 61;
      double lat, lon;
      Geodesy::GK2GeoEll(5, (g.easting - 500000) / 0.9996 + 500000 + strip * 1e6, g.northing / 0.9996, lat, lon);
      const GeoPosition p = Windows::UtmPosition(zone, g.easting, g.northing);
      EXPECT_NEAR(p.latitude, lat, Close) << zone << " " << g.easting;
      EXPECT_NEAR(p.longitude, lon, Close) << zone << " " << g.easting;
    }
  }
}

TEST(PositionRule, EachSourceSystemIsReadInItsOwnOrderAndGrid) {
  const Official::Axes metres{};
  const Official::Axes latitudeFirst{true, true, true};
  const Official::Axes longitudeFirst{true, true, false};
  const double gk[] = {4417807.78, 5968789.62, 0};
  const double gk3[] = {3650000, 5800000, 0};
  const double utm[] = {500000, 5500000, 0};
  const double utmPrefixed[] = {32500000, 5500000, 0};
  const double angles[] = {50.5, 9.25, 0};
  const GeoPosition bessel = Windows::GaussKruegerPosition(GridEllipsoid::Bessel, gk[0], gk[1]);
  const GeoPosition krassovsky = Windows::GaussKruegerPosition(GridEllipsoid::Krassovsky, gk[0], gk[1]);
  const GeoPosition utm32 = Windows::UtmPosition(32, utm[0], utm[1]);
  struct Case {
    const char* system;
    Official::Axes axes;
    const double* values;
    GeoPosition expected;
  };
  const Case cases[] = {
      {"gk", metres, gk, bessel},
      {"gk4", metres, gk, bessel},
      {"gk3", metres, gk3, Windows::GaussKruegerPosition(GridEllipsoid::Bessel, gk3[0], gk3[1])},
      {"rd83gk4", metres, gk, bessel},
      {"s42gk", metres, gk, krassovsky},
      {"s42gk4", metres, gk, krassovsky},
      {"utm32", metres, utm, utm32},
      {"utm33", metres, utm, Windows::UtmPosition(33, utm[0], utm[1])},
      {"utm32z", metres, utmPrefixed, utm32},
      {"etrs89", latitudeFirst, angles, {50.5, 9.25}},
      {"EPSG:4326", latitudeFirst, angles, {50.5, 9.25}},
      {"EPSG:4258", longitudeFirst, angles, {9.25, 50.5}},
  };
  for (const Case& c : cases) {
    const PositionRule rule = PositionRule::OfSystem(Official::ParseSystem(c.system), c.axes);
    ASSERT_TRUE(rule.Places()) << c.system;
    const std::optional<GeoPosition> p = rule(c.values);
    ASSERT_TRUE(p) << c.system;
    EXPECT_DOUBLE_EQ(p->latitude, c.expected.latitude) << c.system;
    EXPECT_DOUBLE_EQ(p->longitude, c.expected.longitude) << c.system;
  }
  // Krassovsky differs from Bessel by far more than the noise of the series.
  EXPECT_GT(std::fabs(krassovsky.latitude - bessel.latitude), 1e-5);

  // A projected EPSG:n system has no rule of its own; a position that is
  // none is not placed.
  EXPECT_FALSE(PositionRule::OfSystem(Official::ParseSystem("EPSG:25832"), metres).Places());
  EXPECT_FALSE(PositionRule()(angles));
  const double beyond[] = {95.0, 9.0, 0};
  EXPECT_FALSE(PositionRule::OfSystem(Official::ParseSystem("etrs89"), latitudeFirst)(beyond));

  // The classic conversions: wgs2gk reads latitude and longitude,
  // krass2bessel S42/83's grid, gk2wgs84 DHDN's.
  EXPECT_DOUBLE_EQ(PositionRule::OfClassic(true, false)(angles)->longitude, 9.25);
  EXPECT_DOUBLE_EQ(PositionRule::OfClassic(false, true)(gk)->latitude, krassovsky.latitude);
  EXPECT_DOUBLE_EQ(PositionRule::OfClassic(false, false)(gk)->latitude, bessel.latitude);
}

TEST(LinePositions, KeepsALinesPointInSinglePrecisionAndNothingBeyondItsLines) {
  LinePositions positions(4);
  positions.Set(2, {50.123456789, 8.987654321});
  positions.Set(5, {1, 1});  // beyond
  positions.Set(0, {1, 1});  // no line
  EXPECT_EQ(positions.Lines(), 4u);
  EXPECT_EQ(positions.Count(), 1u);
  EXPECT_FALSE(positions.At(1));
  EXPECT_FALSE(positions.At(5));
  ASSERT_TRUE(positions.At(2));
  EXPECT_NEAR(positions.At(2)->latitude, 50.123456789, 1e-5);  // a metre
  EXPECT_NEAR(positions.At(2)->longitude, 8.987654321, 1e-5);
  EXPECT_EQ(LinePositions(Windows::MaxPlacedLines + 10).Lines(), Windows::MaxPlacedLines);
}

// A text of a header, a comment, points, a bad line, a blank line: the run
// notes the position of each converted point in its line, and no other.
class RunPositions : public testing::Test {
 protected:
  RunReport Run(const Windows::FileJob& job, const std::string& input, std::string& output) {
    Windows::PreparedJob prepared(job, progress.pointsConverted);
    return Windows::RunConversion(prepared, {}, {"", &input}, {"", &output}, progress, 2);
  }

  // The numbers of the line `line` (1-based) of a converted text.
  static std::vector<double> Numbers(const std::string& text, int line) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    std::vector<double> numbers;
    std::istringstream fields(text.substr(at, text.find('\n', at) - at));
    for (std::string field; fields >> field;) numbers.push_back(std::stod(field));
    return numbers;
  }

  Windows::RunProgress progress;
};

TEST_F(RunPositions, Gk2Wgs84NotesEachConvertedPointInItsLineNearItsResult) {
  const std::string input =
      "Rechtswert Hochwert Höhe\n"
      "# Hessen\n"
      "3477000 5552000 100\n"
      "\n"
      "3477000 nicht 100\n"
      "4417807.78 5968789.62 0\n"
      "5450000 5900000 0\n";
  Windows::FileJob job;
  job.kind = Windows::FileConversion::GK2WGS84;
  std::string output;
  const RunReport r = Run(job, input, output);
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  ASSERT_TRUE(r.positions);
  EXPECT_EQ(r.positions->Lines(), 7u);
  EXPECT_EQ(r.positions->Count(), r.points);
  for (const int line : {1, 2, 4, 5}) EXPECT_FALSE(r.positions->At(line)) << line;
  for (const int line : {3, 6, 7}) {
    ASSERT_TRUE(r.positions->At(line)) << line;
    const std::vector<double> converted = Numbers(output, line);  // WGS84 latitude, longitude, height
    ASSERT_EQ(converted.size(), 3u) << line;
    EXPECT_NEAR(r.positions->At(line)->latitude, converted[0], DatumLatitude) << line;
    EXPECT_NEAR(r.positions->At(line)->longitude, converted[1], DatumLongitude) << line;
  }
}

TEST_F(RunPositions, ManyChunksOnSeveralThreadsNoteEveryLine) {
  // wgs2gk: the input's own latitude and longitude, line by line; enough
  // lines for several chunks converted at once.
  std::string input;
  constexpr int Lines = 120000;
  for (int i = 1; i <= Lines; ++i) {
    input += i % 1000 == 0 ? std::string("# Kommentar\n")
                           : std::to_string(47.5 + i * 5e-5) + " " + std::to_string(6 + i * 7e-5) + " 0\n";
  }
  ASSERT_GT(input.size(), 2u << 20);  // chunks of about a megabyte
  Windows::FileJob job;
  job.kind = Windows::FileConversion::WGS2GK;
  std::string output;
  const RunReport r = Run(job, input, output);
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  ASSERT_TRUE(r.positions);
  EXPECT_EQ(r.positions->Count(), r.points);
  EXPECT_EQ(r.points, static_cast<std::uint64_t>(Lines - Lines / 1000));
  for (int i = 1; i <= Lines; ++i) {
    const std::optional<GeoPosition> p = r.positions->At(i);
    if (i % 1000 == 0) {
      ASSERT_FALSE(p) << i;
      continue;
    }
    ASSERT_TRUE(p) << i;
    ASSERT_NEAR(p->latitude, 47.5 + i * 5e-5, 1e-5) << i;
    ASSERT_NEAR(p->longitude, 6 + i * 7e-5, 1e-5) << i;
  }
}

TEST_F(RunPositions, TransformPlacesItsSourceAndAProjectedEpsgSourceNotAtAll) {
  const std::string input = "4417807.78 5968789.62\n4417900.12 5968800.50\n";
  Windows::FileJob job;
  job.kind = Windows::FileConversion::Transform;
  job.from = "gk4";
  job.to = "etrs89";
  std::string output;
  RunReport r = Run(job, input, output);
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  ASSERT_TRUE(r.positions);
  for (const int line : {1, 2}) {
    const std::vector<double> converted = Numbers(output, line);  // ETRS89 latitude, longitude
    ASSERT_TRUE(r.positions->At(line));
    EXPECT_NEAR(r.positions->At(line)->latitude, converted[0], DatumLatitude);
    EXPECT_NEAR(r.positions->At(line)->longitude, converted[1], DatumLongitude);
  }

  job.from = "EPSG:25832";
  job.to = "utm32";
  r = Run(job, "500000 5500000\n", output);
  ASSERT_EQ(r.outcome, RunReport::Outcome::Done) << r.message;
  EXPECT_FALSE(r.positions);
}

}  // namespace
