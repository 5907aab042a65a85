// What must fail clearly instead of falling back to a metre-level set: a
// point outside every official operation, a missing database, a missing grid;
// and transformers on two threads side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_dir.h"
#include "common/command_run.h"
#include "common/official_test_support.h"
#include "transformer.h"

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
  };
  const Case cases[] = {
      {"Paris", "etrs89", "gk", {48.8566, 2.3522, 0}},
      {"North Sea west of the German Bight", "etrs89", "gk3", {55.5, 5.0, 0}},
      {"Paris, DHDN zone 2", "gk2", "utm32", {2232000.0, 5414000.0, 0}},
      {"Munich, outside the S42/83 area", "etrs89", "s42gk", {48.14, 11.58, 0}},
      {"Munich, UTM to S42/83", "utm32", "s42gk4", {691000.0, 5335000.0, 0}},
      {"Hamburg, outside the RD/83 area (Saxony)", "etrs89", "rd83gk4", {53.55, 10.0, 0}},
  };
  Transformer transformer(official_test::ProjDataDir());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    const auto error = ErrorOf([&] { transformer.Transform(ParseSystem(c.from), ParseSystem(c.to), c.p); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::OutsideArea);
    EXPECT_TRUE(Contains(error->what(), "außerhalb")) << error->what();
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
  // Points over Germany in all four zones, made from ETRS89 latitudes and longitudes.
  std::vector<Point> points;
  std::vector<Point> alone;
  {
    Transformer transformer(data);
    for (int i = 0; i < 400; ++i) {
      const Point geographic{47.6 + 0.0175 * i, 6.2 + (i * 37 % 400) * 0.0215, 0};
      points.push_back(transformer.Transform(ParseSystem("etrs89"), from, geographic).point);
    }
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
