// UTMREF against GeographicLib's GeoConvert on points across Germany, in
// both directions, and the forms a UTMREF is read in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "official/official_error.h"
#include "official/utmref.h"

using namespace Official;

namespace {

// GeoConvert (the program at GEOCONVERT_PROGRAM) with `options` over the
// lines; its output lines, or none when it failed.
std::vector<std::string> GeoConvert(const std::string& options, const std::vector<std::string>& lines) {
  testing_support::TempDir dir;
  const std::string in = dir.File("in.txt"), out = dir.File("out.txt");
  {
    std::ofstream file(in);
    for (const std::string& line : lines) file << line << '\n';
  }
  const std::string command =
      std::string("\"") + GEOCONVERT_PROGRAM + "\" " + options + " < \"" + in + "\" > \"" + out + "\"";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> results;
  std::ifstream file(out);
  for (std::string line; std::getline(file, line);) results.push_back(line);
  return results;
}

std::string Compact(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A lattice over Germany and its borders: 20 x 20 points.
std::vector<std::pair<double, double>> Points() {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) points.emplace_back(47.0 + i * 8.4 / 19, 5.5 + j * 10.0 / 19);
  }
  return points;
}

TEST(Utmref, WrittenAsGeoConvertWritesIt) {
  std::vector<std::string> lines;
  for (const auto& [lat, lon] : Points()) {
    std::ostringstream line;
    line.precision(17);
    line << lat << ' ' << lon;
    lines.push_back(line.str());
  }
  const std::vector<std::string> expected = GeoConvert("-m -p 0", lines);
  ASSERT_EQ(expected.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = UtmrefText(Points()[i].first, Points()[i].second);
    EXPECT_EQ(Compact(text), expected[i]) << lines[i];
    // The spaced form: zone and band, square, five digits each.
    ASSERT_EQ(text.size(), std::string("32U NV 12345 67890").size()) << text;
    EXPECT_EQ(text[3], ' ');
    EXPECT_EQ(text[6], ' ');
    EXPECT_EQ(text[12], ' ');
  }
}

TEST(Utmref, ReadAsGeoConvertReadsIt) {
  // Every even number of digits, spaced and compact, upper and lower case.
  std::vector<std::string> texts;
  int k = 0;
  for (const auto& [lat, lon] : Points()) {
    const std::string full = Compact(UtmrefText(lat, lon));  // 5 + 5 digits
    const int digits = (k++ % 6);                             // 0 … 5 digits each
    const std::size_t square = full.size() - 10;
    texts.push_back(full.substr(0, square) + full.substr(square, digits) + full.substr(square + 5, digits));
  }
  const std::vector<std::string> expected = GeoConvert("-p 9", texts);
  ASSERT_EQ(expected.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::istringstream fields(expected[i]);
    double lat = 0.0, lon = 0.0;
    ASSERT_TRUE(fields >> lat >> lon) << expected[i];
    std::string spaced = texts[i];
    spaced.insert(3, " ");
    spaced.insert(6, " ");
    std::string lower = texts[i];
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& form : {texts[i], spaced, lower}) {
      const UtmrefPosition p = ReadUtmref(form);
      EXPECT_NEAR(p.latitude, lat, 1e-9) << form;
      EXPECT_NEAR(p.longitude, lon, 1e-9) << form;
    }
  }
}

TEST(Utmref, RoundTripWithinTheSquare) {
  for (const auto& [lat, lon] : Points()) {
    const UtmrefPosition p = ReadUtmref(UtmrefText(lat, lon));
    // The centre of the 1-m square: within 0.71 m, 1e-5° is about a metre.
    EXPECT_NEAR(p.latitude, lat, 1e-5);
    EXPECT_NEAR(p.longitude, lon, 1.5e-5);
  }
}

TEST(Utmref, PositionsWithout) {
  const double nan = std::nan(""), infinity = HUGE_VAL;
  for (const auto& [lat, lon] : {std::pair{nan, 8.0}, std::pair{50.0, infinity}, std::pair{95.0, 8.0}}) {
    try {
      UtmrefText(lat, lon);
      ADD_FAILURE() << lat << " " << lon;
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::InvalidPoint);
    }
  }
}

TEST(Utmref, TextsThatAreNone) {
  for (const char* text : {"", "32U", "32U NV 1234 567", "32UNV123", "32U XX 12345 67890", "99U NV 12345 67890",
                           "Hessen", "32U NV 12345 6789O"}) {
    try {
      ReadUtmref(text);
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::InvalidPoint);
      EXPECT_NE(std::string(e.what()).find("keine UTMREF-Angabe"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
