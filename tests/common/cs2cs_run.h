// PROJ's cs2cs (Debian's proj-bin) run over points, for the comparisons of
// the official transformations.  cs2cs reads and writes each EPSG code in
// PROJ's axis order: northing first for the Gauss-Krüger systems, latitude
// first for ETRS89.
#pragma once

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace testing_support {

using Triple = std::array<double, 3>;

// Latitude, longitude and height over an n x n lattice of a region
// [degrees]; the offsets keep the points off round numbers, the heights
// span the German range.
inline std::vector<Triple> LatticePoints(double south, double north, double west, double east, int n) {
  std::vector<Triple> points;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double lat = south + (north - south) * (i + 0.5 + 0.13 * ((i + j) % 3 - 1)) / n;
      const double lon = west + (east - west) * (j + 0.5 + 0.17 * ((i * j) % 3 - 1)) / n;
      const double height = -50.0 + 137.0 * ((i * n + j) % 17);
      points.push_back({lat, lon, height});
    }
  }
  return points;
}

// Runs cs2cs (the program at `program`) from one EPSG code to another over
// the points; the results in the same order with 10 decimals, or none when
// cs2cs failed on one of them.
inline std::vector<Triple> Cs2cs(const std::string& program, int from, int to, const std::vector<Triple>& points) {
  TempDir dir;
  const std::string in = dir.File("in.txt"), out = dir.File("out.txt");
  {
    std::ofstream file(in);
    file.precision(17);
    for (const auto& p : points) file << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
  }
  const std::string command = "\"" + program + "\" -f %.10f EPSG:" + std::to_string(from) + " EPSG:" +
                              std::to_string(to) + " < \"" + in + "\" > \"" + out + "\"";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<Triple> results;
  std::ifstream file(out);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    Triple t;
    if (!(fields >> t[0] >> t[1] >> t[2])) return {};  // "*" for a point cs2cs could not convert
    results.push_back(t);
  }
  return results.size() == points.size() ? results : std::vector<Triple>();
}

}  // namespace testing_support
