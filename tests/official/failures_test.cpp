// What must fail clearly instead of falling back to a metre-level set: a
// point outside every official operation, a missing database, a missing grid;
// and transformers on two threads side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/command_run.h"
#include "common/official_test_support.h"
#include "common/temp_dir.h"
#include "official/proj_errors.h"
#include "official/transformer.h"

using namespace Official;
using official_test::ErrorOf;
using testing_support::Contains;

namespace {

}  // namespace

TEST(OfficialFailures, PointsOutsideEveryOperationAreRefused) {
  struct Case {
    const char* place;
    const char* from;
    const char* to;
    Point p;
    const char* area;  // what the error names
  };
  const Case cases[] = {
      {"Paris", "etrs89", "gk", {48.8566, 2.3522, 0}, "liegt nicht in Deutschland"},
      {"North Sea west of the German Bight", "etrs89", "gk3", {55.5, 5.0, 0}, "liegt nicht in Deutschland"},
      {"Paris, DHDN zone 2", "gk2", "utm32", {2232000.0, 5414000.0, 0}, "liegt nicht in Deutschland"},
      {"Munich, outside the S42/83 area", "etrs89", "s42gk", {48.14, 11.58, 0},
       "liegt nicht in den östlichen Bundesländern"},
      {"Munich, UTM to S42/83", "utm32", "s42gk4", {691000.0, 5335000.0, 0},
       "liegt nicht in den östlichen Bundesländern"},
      {"Hamburg, outside the RD/83 area (Saxony)", "etrs89", "rd83gk4", {53.55, 10.0, 0},
       "liegt nicht in Sachsen, sondern in Hamburg"},
      // No datum of the German survey: the areas of PROJ's database decide.
      {"Hamburg in the Swiss CH1903+", "etrs89", "EPSG:2056", {53.55, 10.0, 0},
       "liegt außerhalb des Gebiets der amtlichen Transformationen"},
  };
  Transformer transformer(official_test::ProjDataDir());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    const auto error = ErrorOf([&] { transformer.Transform(ParseSystem(c.from), ParseSystem(c.to), c.p); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::OutsideArea);
    EXPECT_TRUE(Contains(error->what(), c.area)) << error->what();
    EXPECT_TRUE(Contains(error->what(), "Näherung im Meterbereich wird nicht verwendet")) << error->what();
  }
}

TEST(OfficialFailures, MissingDatabaseNamesThePackages) {
  testing_support::TempDir empty;
  Transformer transformer(empty.Path().string());
  const auto error = ErrorOf([&] {
    transformer.Transform(ParseSystem("gk4"), ParseSystem("utm32"), {4500000.0, 5600000.0, 0});
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Kind(), ErrorKind::MissingDatabase);
  const std::string folder = empty.Path().string();
  for (const std::string& part : {std::string("proj.db"), std::string("libproj25"), std::string("proj-data"), folder}) {
    EXPECT_TRUE(Contains(error->what(), part)) << error->what();
  }
}

// A data folder with PROJ's database but without the BeTA2007 grid.
TEST(OfficialFailures, MissingGridIsAnErrorNotAFallback) {
  const std::string data = official_test::ProjDataDir();
  ASSERT_FALSE(data.empty());
  testing_support::TempDir dir;
  std::filesystem::copy_file(std::filesystem::path(data) / "proj.db", dir.Path() / "proj.db");
  Transformer transformer(dir.Path().string());

  struct Case {
    const char* from;
    const char* to;
    Point p;
  };
  const Case needGrid[] = {
      {"gk4", "utm32", {4500000.0, 5600000.0, 0}},   // DHDN -> ETRS89
      {"etrs89", "gk", {51.0, 10.0, 0}},             // ETRS89 -> DHDN
      {"EPSG:4326", "gk3", {51.0, 9.0, 0}},           // WGS 84 -> DHDN (BeTA2007 as well)
  };
  for (const auto& c : needGrid) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const auto error = ErrorOf([&] { transformer.Transform(ParseSystem(c.from), ParseSystem(c.to), c.p); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::MissingGrid);
    for (const char* part : {"BETA2007.gsb", "proj-data"}) {
      EXPECT_TRUE(Contains(error->what(), part)) << error->what();
    }
  }
  // The pair keeps its error for every further point.
  const auto again = ErrorOf([&] {
    transformer.Transform(ParseSystem("gk4"), ParseSystem("utm32"), {4400000.0, 5700000.0, 0});
  });
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Kind(), ErrorKind::MissingGrid);
  // S42/83 needs no grid: it goes on with EPSG:1775.
  const Result s42 = transformer.Transform(ParseSystem("s42gk4"), ParseSystem("utm33"), {4500000.0, 5800000.0, 0});
  EXPECT_EQ(s42.operation->code, "EPSG:1775");
}

TEST(OfficialFailures, TransformersOnTwoThreadsAgreeWithOne) {
  const System from = ParseSystem("gk");
  const System to = ParseSystem("utm");
  const std::string data = official_test::ProjDataDir();
  // Points over Germany in all four zones, made from ETRS89 latitudes and
  // longitudes; those of the box that lie abroad are refused and left out.
  std::vector<Point> points;
  std::vector<Point> alone;
  {
    Transformer transformer(data);
    for (int i = 0; i < 400; ++i) {
      const Point geographic{47.6 + 0.0175 * i, 6.2 + (i * 37 % 400) * 0.0215, 0};
      try {
        points.push_back(transformer.Transform(ParseSystem("etrs89"), from, geographic).point);
      } catch (const Error& e) {
        EXPECT_TRUE(Contains(e.what(), "liegt nicht in Deutschland")) << e.what();
      }
    }
    ASSERT_GT(points.size(), 250u);
    for (const auto& p : points) alone.push_back(transformer.Transform(from, to, p).point);
  }
  std::vector<Point> together(points.size());
  auto half = [&](std::size_t begin) {
    Transformer transformer(data);
    for (std::size_t i = begin; i < points.size(); i += 2) {
      together[i] = transformer.Transform(from, to, points[i]).point;
    }
  };
  std::thread a(half, 0), b(half, 1);
  a.join();
  b.join();
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(together[i].first, alone[i].first) << i;
    EXPECT_EQ(together[i].second, alone[i].second) << i;
  }
}

// Coordinates that cannot belong to their system are refused in German,
// naming the value; PROJ's English text shows only for a number without a
// German text.
TEST(OfficialFailures, CoordinatesOffTheirSystemAreRefusedInGerman) {
  struct Case {
    const char* from;
    const char* to;
    Point p;
    const char* message;
  };
  const Case cases[] = {
      {"etrs89", "utm32", {95.0, 10.0, 0}, "Die Breite 95 liegt nicht zwischen -90° und 90°."},
      {"etrs89", "gk", {-90.25, 10.0, 0}, "Die Breite -90,25 liegt nicht zwischen -90° und 90°."},
      {"etrs89", "utm", {51.0, 190.0, 0}, "Die Länge 190 liegt nicht zwischen -180° und 180°."},
      // PROJ's order for EPSG:4326 is latitude, longitude as well.
      {"EPSG:4326", "gk3", {51.0, -180.5, 0}, "Die Länge -180,5 liegt nicht zwischen -180° und 180°."},
      {"EPSG:4326", "EPSG:3857", {90.000001, 0.0, 0}, "Die Breite 90,000001 liegt nicht zwischen -90° und 90°."},
  };
  Transformer transformer(official_test::ProjDataDir());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const auto error = ErrorOf([&] { transformer.Transform(ParseSystem(c.from), ParseSystem(c.to), c.p); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::InvalidPoint);
    EXPECT_EQ(std::string(error->what()), c.message);
  }
  // An easting far off its projection reaches PROJ, whose refusal comes in German.
  const auto far = ErrorOf([&] {
    transformer.Transform(ParseSystem("EPSG:25832"), ParseSystem("etrs89"), {1e12, 5e6, 0});
  });
  ASSERT_TRUE(far);
  EXPECT_EQ(far->Kind(), ErrorKind::InvalidPoint) << far->what();
  EXPECT_TRUE(Contains(far->what(), "Abbildung „ETRS89 / UTM zone 32N“")) << far->what();
  EXPECT_FALSE(Contains(far->what(), "nvalid")) << far->what();
}

// Each error number a step can meet has its German text and kind; any other
// number keeps PROJ's text.
TEST(OfficialFailures, ProjErrorNumbersInGerman) {
  struct Case {
    int code;
    ErrorKind kind;
    const char* message;
  };
  const Case cases[] = {
      {PROJ_ERR_COORD_TRANSFM_INVALID_COORD, ErrorKind::InvalidPoint,
       "Der Punkt passt nicht zum Koordinatensystem: die Abbildung „X“ kann die Koordinaten nicht umrechnen."},
      {PROJ_ERR_COORD_TRANSFM_OUTSIDE_PROJECTION_DOMAIN, ErrorKind::InvalidPoint,
       "Der Punkt liegt außerhalb des Bereichs, in dem die Abbildung „X“ gilt."},
      {PROJ_ERR_COORD_TRANSFM_NO_OPERATION, ErrorKind::OutsideArea,
       "Für den Punkt hat die Abbildung „X“ keinen Rechenweg."},
      {PROJ_ERR_COORD_TRANSFM_OUTSIDE_GRID, ErrorKind::OutsideArea,
       "Der Punkt liegt außerhalb des Gitters der Abbildung „X“."},
      {PROJ_ERR_COORD_TRANSFM_GRID_AT_NODATA, ErrorKind::OutsideArea,
       "Das Gitter der Abbildung „X“ hat am Punkt keinen Wert."},
      {PROJ_ERR_OTHER, ErrorKind::ProjFailure,
       "PROJ konnte den Punkt nicht umrechnen. Abbildung „X“: Unbekannter Text."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Error error = StepError(c.code, "Abbildung", "X", "Unbekannter Text");
    EXPECT_EQ(error.Kind(), c.kind);
    EXPECT_EQ(std::string(error.what()), c.message);
  }
  EXPECT_TRUE(GridMissesPoint(PROJ_ERR_COORD_TRANSFM_OUTSIDE_GRID));
  EXPECT_TRUE(GridMissesPoint(PROJ_ERR_COORD_TRANSFM_GRID_AT_NODATA));
  EXPECT_FALSE(GridMissesPoint(PROJ_ERR_COORD_TRANSFM_INVALID_COORD));
}

namespace {

// An NTv2 grid with zero shifts over whole degrees of longitude west..east
// and latitude south..north, one node per degree.
void WriteZeroNtv2(const std::filesystem::path& file, int west, int south, int east, int north) {
  std::ofstream out(file, std::ios::binary);
  auto text = [&](const char* key, const char* value) {
    char record[16] = {};
    std::memcpy(record, key, std::strlen(key));
    std::memcpy(record + 8, value, std::strlen(value));
    out.write(record, 16);
  };
  auto integer = [&](const char* key, std::int32_t value) {
    char record[16] = {};
    std::memcpy(record, key, std::strlen(key));
    std::memcpy(record + 8, &value, sizeof value);
    out.write(record, 16);
  };
  auto real = [&](const char* key, double value) {
    char record[16] = {};
    std::memcpy(record, key, std::strlen(key));
    std::memcpy(record + 8, &value, sizeof value);
    out.write(record, 16);
  };
  constexpr double kSecondsPerDegree = 3600.0;
  integer("NUM_OREC", 11);
  integer("NUM_SREC", 11);
  integer("NUM_FILE", 1);
  text("GS_TYPE", "SECONDS");
  text("VERSION", "NTv2.0");
  text("SYSTEM_F", "DHDN");
  text("SYSTEM_T", "ETRS89");
  real("MAJOR_F", 6377397.155);
  real("MINOR_F", 6356078.963);
  real("MAJOR_T", 6378137.0);
  real("MINOR_T", 6356752.314);
  text("SUB_NAME", "TEST");
  text("PARENT", "NONE");
  text("CREATED", "");
  text("UPDATED", "");
  real("S_LAT", south * kSecondsPerDegree);
  real("N_LAT", north * kSecondsPerDegree);
  real("E_LONG", -east * kSecondsPerDegree);  // NTv2 counts longitude positive west
  real("W_LONG", -west * kSecondsPerDegree);
  real("LAT_INC", kSecondsPerDegree);
  real("LONG_INC", kSecondsPerDegree);
  const std::int32_t nodes = (east - west + 1) * (north - south + 1);
  integer("GS_COUNT", nodes);
  const float zero[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // shifts and their accuracies
  for (std::int32_t i = 0; i < nodes; ++i) out.write(reinterpret_cast<const char*>(zero), sizeof zero);
  text("END", "");
}

}  // namespace

// A BeTA2007 grid that does not reach the point passes it on to the next
// operation whose area holds it, as proj_trans does, instead of failing.
TEST(OfficialFailures, GridMissingThePointPassesItOn) {
  const std::string data = official_test::ProjDataDir();
  ASSERT_FALSE(data.empty());
  testing_support::TempDir dir;
  std::filesystem::copy_file(std::filesystem::path(data) / "proj.db", dir.Path() / "proj.db");
  WriteZeroNtv2(dir.Path() / "BETA2007.gsb", 9, 50, 11, 52);  // around Kassel and Göttingen only
  Transformer transformer(dir.Path().string());

  // Inside the small grid: BeTA2007 (with its zero shifts), at Göttingen.
  const Result goettingen = transformer.Transform(ParseSystem("etrs89"), ParseSystem("gk3"), {51.53, 9.93, 0});
  EXPECT_EQ(goettingen.operation->code, "EPSG:15948");
  // Munich lies in BeTA2007's area but outside this grid: the set for the
  // south of the former West Germany (EPSG:1778) takes it.
  const Result munich = transformer.Transform(ParseSystem("etrs89"), ParseSystem("gk4"), {48.14, 11.58, 0});
  EXPECT_EQ(munich.operation->code, "EPSG:1778");
  // Frankfurt (Oder): in BeTA2007's area, outside the grid and every other area.
  const auto frankfurt = ErrorOf([&] {
    transformer.Transform(ParseSystem("etrs89"), ParseSystem("gk5"), {52.34, 14.55, 0});
  });
  ASSERT_TRUE(frankfurt);
  EXPECT_EQ(frankfurt->Kind(), ErrorKind::OutsideArea);
  EXPECT_EQ(std::string(frankfurt->what()),
            "Der Punkt liegt außerhalb des Gitters der Transformation „Inverse of DHDN to ETRS89 (8)“.");
}
