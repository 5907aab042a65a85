// The state grids and the heights against PROJ's cct running the same grid
// in a pipeline written out (PROJ_DATA: the program's data/, then PROJ's own
// folder), within 1 mm; and which state decides what for a table of places.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/command_run.h"
#include "common/official_test_support.h"
#include "common/temp_dir.h"
#include "official/state_source.h"
#include "official/transformer.h"
#include "states/state_numbers.h"

using namespace Official;
using official_test::GeographicDistance;
using official_test::GridDistance;
using testing_support::Contains;
using testing_support::TempDir;

namespace {

constexpr double kMillimetre = 0.001;

using Triple = std::array<double, 3>;

// Gauss-Krüger zone 3 on the Bessel ellipsoid, as PROJ defines EPSG:31467.
const std::string kGk3 = "+proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +y_0=0 +ellps=bessel";

std::string CctProgram() { return (std::filesystem::path(CS2CS_PROGRAM).parent_path() / "cct").string(); }

// cct over the points with the pipeline; a point cct cannot convert comes
// back as NaN.
std::vector<Triple> Cct(const std::string& pipeline, const std::vector<Triple>& points) {
  TempDir dir;
  const std::string in = dir.File("in.txt"), out = dir.File("out.txt");
  {
    std::ofstream file(in);
    file.precision(17);
    for (const Triple& p : points) file << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
  }
  const std::string command = "PROJ_DATA='" + std::string(GKW_TEST_DATA_DIR) + ":" + official_test::ProjDataDir() +
                              "' '" + CctProgram() + "' -d 10 " + pipeline + " < '" + in + "' > '" + out + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<Triple> results;
  std::ifstream file(out);
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("# Record", 0) == 0) {
      results.push_back({NAN, NAN, NAN});
      std::getline(file, line);  // the reason, on a line of its own
      continue;
    }
    std::istringstream fields(line);
    Triple t;
    if (fields >> t[0] >> t[1] >> t[2]) results.push_back(t);
  }
  EXPECT_EQ(results.size(), points.size()) << command;
  return results;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Latitude, longitude over an n x n lattice of a box [degrees], off round numbers.
std::vector<std::pair<double, double>> Lattice(double south, double north, double west, double east, int n) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      points.emplace_back(south + (north - south) * (i + 0.5 + 0.13 * ((i + j) % 3 - 1)) / n,
                          west + (east - west) * (j + 0.5 + 0.17 * ((i * j) % 3 - 1)) / n);
    }
  }
  return points;
}

class StateGrids : public official_test::SharedTransformer {};

}  // namespace

// Around Hessen and the Saarland, both ways between ETRS89 and DHDN zone 3:
// each point with the grid that the transformer names for it, against cct
// with that grid; and the state decides the grid: HeTA2010 in Hessen,
// SeTa2016 in the Saarland, BeTA2007 in the states around them.
TEST_F(StateGrids, AgainstCctWithTheSameGrid) {
  struct Converted {
    double lat, lon, east, north;
  };
  std::map<std::string, std::vector<Converted>> byGrid;
  int refused = 0;
  for (const auto& [lat, lon] : Lattice(49.05, 51.7, 6.3, 10.3, 16)) {
    SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(lon));
    Result toGk;
    try {
      toGk = Convert("etrs89", "gk3", {lat, lon, 0.0});
    } catch (const Error& e) {
      EXPECT_TRUE(Contains(e.what(), "liegt nicht in Deutschland")) << e.what();
      ++refused;
      continue;
    }
    ASSERT_EQ(toGk.operation->grids.size(), 1u);
    const std::string grid = FileName(toGk.operation->grids[0]);
    if (!toGk.nearBorder) {
      const char* expected = toGk.state == States::Hessen     ? "de_hvbg_hessen_HeTA2010.tif"
                             : toGk.state == States::Saarland ? "de_lgvl_saarland_SeTa2016.tif"
                                                              : "BETA2007.gsb";
      EXPECT_EQ(grid, expected) << "state " << toGk.state;
    }
    // Back from the Gauss-Krüger point: the same grid.
    const Result back = Convert("gk3", "etrs89", {toGk.point.first, toGk.point.second, 0.0});
    EXPECT_EQ(FileName(back.operation->grids[0]), grid);
    EXPECT_LT(GeographicDistance(back.point.first, back.point.second, lat, lon), kMillimetre);
    byGrid[grid].push_back({lat, lon, toGk.point.first, toGk.point.second});
  }
  EXPECT_GE(byGrid["de_hvbg_hessen_HeTA2010.tif"].size(), 20u);
  EXPECT_GE(byGrid["de_lgvl_saarland_SeTa2016.tif"].size(), 2u);
  EXPECT_GE(byGrid["BETA2007.gsb"].size(), 40u);
  EXPECT_GT(refused, 0);  // France, Luxembourg, Belgium

  for (const auto& [grid, points] : byGrid) {
    SCOPED_TRACE(grid);
    std::vector<Triple> geographic, gk;
    for (const Converted& p : points) {
      geographic.push_back({p.lon, p.lat, 0.0});
      gk.push_back({p.east, p.north, 0.0});
    }
    const std::vector<Triple> toGk = Cct("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
                                         "+step +inv +proj=hgridshift +grids=" + grid + " +step " + kGk3,
                                         geographic);
    const std::vector<Triple> toEtrs = Cct("+proj=pipeline +step +inv " + kGk3 + " +step +proj=hgridshift +grids=" +
                                               grid + " +step +proj=unitconvert +xy_in=rad +xy_out=deg",
                                           gk);
    ASSERT_EQ(toGk.size(), points.size());
    ASSERT_EQ(toEtrs.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_LT(GridDistance(points[i].east, points[i].north, toGk[i][0], toGk[i][1]), kMillimetre)
          << points[i].lat << ' ' << points[i].lon;
      // The transformer's way back from its own Gauss-Krüger point, against cct's.
      const Result back = Convert("gk3", "etrs89", {points[i].east, points[i].north, 0.0});
      EXPECT_LT(GeographicDistance(back.point.first, back.point.second, toEtrs[i][1], toEtrs[i][0]), kMillimetre);
    }
  }
}

// The grid asked for nationwide everywhere: BeTA2007 in Hessen too, as
// earlier results were made, and the result says so.
TEST_F(StateGrids, NationwideGridWhenAskedFor) {
  const System etrs = ParseSystem("etrs89"), gk3 = ParseSystem("gk3");
  const Result own = transformer_->Transform(etrs, gk3, {50.082, 8.24, 0.0});
  const Result nationwide = transformer_->Transform(etrs, gk3, {50.082, 8.24, 0.0}, GridChoice::Beta2007);
  EXPECT_EQ(own.operation->code, "EPSG:9940");
  EXPECT_EQ(own.fallback, GridFallback::None);
  EXPECT_EQ(nationwide.operation->code, "EPSG:15948");
  EXPECT_EQ(nationwide.fallback, GridFallback::Forced);
  ASSERT_NE(nationwide.stateGrid, nullptr);
  EXPECT_STREQ(nationwide.stateGrid->name, "HeTA2010");
  // Wiesbaden: the two grids a centimetre or so apart, well within BeTA2007's stated 0.9 m.
  const double apart = GridDistance(own.point.first, own.point.second, nationwide.point.first, nationwide.point.second);
  EXPECT_GT(apart, 0.002);
  EXPECT_LT(apart, 0.9);
}

// h -> H and back with GCG2016, and h -> EGM96, against cct over Germany;
// the sign at 50° N 10° E, where the height anomaly is 47.81 m.
TEST_F(StateGrids, HeightsAgainstCctWithGcg2016AndEgm96) {
  const double zeta = 100.0 - Convert("etrs89", "etrs89+nhn", {50.0, 10.0, 100.0}).point.height;
  EXPECT_NEAR(zeta, 47.81, 0.005);
  EXPECT_NEAR(Convert("etrs89+nhn", "etrs89", {50.0, 10.0, 100.0 - zeta}).point.height, 100.0, 1e-9);

  std::vector<Triple> points;
  std::mt19937 random(20161);
  std::uniform_real_distribution<double> height(-20.0, 2900.0);
  for (const auto& [lat, lon] : Lattice(47.4, 54.9, 6.0, 15.0, 9)) points.push_back({lon, lat, height(random)});

  struct Case {
    const char* from;
    const char* to;
    std::string grid;
    bool inverse;  // +inv: h to the height above the surface
  };
  const Case cases[] = {
      {"etrs89", "etrs89+nhn", "de_bkg_gcg2016.tif", true},
      {"etrs89+nhn", "etrs89", "de_bkg_gcg2016.tif", false},
      {"etrs89", "etrs89+egm96", "egm96_15.gtx", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::vector<Triple> theirs =
        Cct(std::string("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step ") +
                (c.inverse ? "+inv " : "") + "+proj=vgridshift +grids=" + c.grid + " +multiplier=1",
            points);
    ASSERT_EQ(theirs.size(), points.size());
    int compared = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Triple& p = points[i];
      try {
        const Result r = Convert(c.from, c.to, {p[1], p[0], p[2]});
        EXPECT_NEAR(r.point.height, theirs[i][2], kMillimetre) << p[1] << ' ' << p[0];
        EXPECT_EQ(r.point.first, p[1]);  // no datum change: the position stays
        ++compared;
      } catch (const Error& e) {
        // Beyond GCG2016 a height is an error, never passed through; cct has no value there either.
        EXPECT_EQ(e.Kind(), ErrorKind::OutsideArea) << e.what();
        EXPECT_TRUE(std::isnan(theirs[i][2]) || theirs[i][2] == HUGE_VAL) << p[1] << ' ' << p[0] << ' ' << e.what();
      }
    }
    EXPECT_GT(compared, 60);
  }
}

// Gauss-Krüger with NHN to UTM with ellipsoidal heights, in Hessen: HeTA2010
// for the position, then GCG2016 at the ETRS89 position, as one cct pipeline.
TEST_F(StateGrids, GaussKruegerNhnToUtmEllipsoidalAsOnePipeline) {
  const std::vector<Triple> points = {
      {3445679.255, 5549804.388, 115.2}, {3533520.734, 5686543.326, 250.0}, {3548319.640, 5602452.858, 480.5}};
  const std::vector<Triple> theirs =
      Cct("+proj=pipeline +step +inv " + kGk3 +
              " +step +proj=hgridshift +grids=de_hvbg_hessen_HeTA2010.tif"
              " +step +proj=vgridshift +grids=de_bkg_gcg2016.tif +multiplier=1"
              " +step +proj=utm +zone=32 +ellps=GRS80",
          points);
  ASSERT_EQ(theirs.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Result r = Convert("gk3+nhn", "utm32", {points[i][0], points[i][1], points[i][2]});
    EXPECT_EQ(r.operation->code, "EPSG:9940");
    EXPECT_LT(GridDistance(r.point.first, r.point.second, theirs[i][0], theirs[i][1]), kMillimetre);
    EXPECT_NEAR(r.point.height, theirs[i][2], kMillimetre);
    // The same as compound EPSG codes, read as PROJ reads them (DHDN zone 3
    // northing first, with DHHN2016 heights; ETRS89 3D, latitude first).
    const Result compound = Convert("EPSG:31467+7837", "EPSG:4937", {points[i][1], points[i][0], points[i][2]});
    const Result named = Convert("gk3+nhn", "etrs89", {points[i][0], points[i][1], points[i][2]});
    EXPECT_EQ(compound.point.first, named.point.first);
    EXPECT_EQ(compound.point.second, named.point.second);
    EXPECT_EQ(compound.point.height, named.point.height);
    EXPECT_NEAR(named.point.height, theirs[i][2], kMillimetre);
    // NHN on both sides: the height stays as it was.
    EXPECT_EQ(Convert("gk3+nhn", "utm32+nhn", {points[i][0], points[i][1], points[i][2]}).point.height,
              points[i][2]);
  }
}

// Which state decides what, for DHDN (Germany), S42/83 (the eastern states)
// and RD/83 (Sachsen), from ETRS89 positions of the places.
TEST_F(StateGrids, PlacesAndTheirStates) {
  struct Place {
    const char* name;
    double lat, lon;
    const char* to;
    int state;          // expected; ignored where refused
    const char* code;   // the operation's code; nullptr: refused
    const char* words;  // in the place text, or in the error
  };
  const Place places[] = {
      {"Kehl", 48.5725, 7.8150, "gk3", States::BadenWuerttemberg, "EPSG:15948", "Baden-Württemberg"},
      {"Strasbourg", 48.5830, 7.7450, "gk3", States::Outside, nullptr, "liegt nicht in Deutschland"},
      {"Mainz", 49.9990, 8.2730, "gk3", States::RheinlandPfalz, "EPSG:15948", "Rheinland-Pfalz"},
      {"Wiesbaden", 50.0820, 8.2400, "gk3", States::Hessen, "EPSG:9940", "Hessen"},
      {"Bremerhaven", 53.5400, 8.5800, "gk3", States::Bremen, "EPSG:15948", "Bremen"},
      {"Konstanz", 47.6600, 9.1750, "gk3", States::BadenWuerttemberg, "EPSG:15948", "Baden-Württemberg"},
      {"Zugspitze", 47.42112, 10.98526, "gk4", States::Bayern, "EPSG:15948", "nahe einer Grenze"},
      {"Sylt", 54.9070, 8.3100, "gk3", States::SchleswigHolstein, "EPSG:15948", "Schleswig-Holstein"},
      {"Berlin", 52.5200, 13.4050, "gk4", States::Berlin, "EPSG:15948", "Berlin"},
      {"Lübeck", 53.8660, 10.6860, "gk4", States::SchleswigHolstein, "EPSG:15948", "Schleswig-Holstein"},
      {"Lübeck S42/83", 53.8660, 10.6860, "s42gk4", States::SchleswigHolstein, nullptr,
       "liegt nicht in den östlichen Bundesländern"},
      {"Schwerin S42/83", 53.6300, 11.4100, "s42gk4", States::MecklenburgVorpommern, "EPSG:1775",
       "Mecklenburg-Vorpommern"},
      {"Dresden RD/83", 51.0500, 13.7400, "rd83gk5", States::Sachsen, "EPSG:15868", "Sachsen"},
      {"Erfurt RD/83", 50.9800, 11.0300, "rd83gk4", States::Thueringen, nullptr, "liegt nicht in Sachsen"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const std::optional<Error> error =
        official_test::ErrorOf([&] { Convert("etrs89", p.to, {p.lat, p.lon, 0.0}); });
    if (!p.code) {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Kind(), ErrorKind::OutsideArea);
      EXPECT_TRUE(Contains(error->what(), p.words)) << error->what();
      EXPECT_FALSE(Contains(error->what(), "Bereich")) << error->what();  // no box named as the area
      continue;
    }
    ASSERT_FALSE(error) << error->what();
    const Result r = Convert("etrs89", p.to, {p.lat, p.lon, 0.0});
    EXPECT_EQ(r.operation->code, p.code);
    EXPECT_EQ(r.state, p.state);
    EXPECT_TRUE(Contains(transformer_->PlaceText(r), p.words)) << transformer_->PlaceText(r);
  }
}
