// The three conversions of gkconv and how their results are written.
#pragma once

#include <cstdint>
#include <string>

#include "constants.h"
#include "pipelines.h"

namespace gkconv {

enum class Direction { Krass2Bessel, WGS2GK, GK2WGS84 };

struct Conversion {
  Direction direction = Direction::Krass2Bessel;
  std::int16_t strip = 3;       // target strip of krass2bessel and wgs2gk
  bool ownStrip = false;        // krass2bessel: the input's own strip
  Geoid::ShiftParameters params{};  // gk2wgs84
  bool full = false;            // 17 significant digits instead of the windows' texts
};

// Converts one point given in the windows' input order (krass2bessel and
// gk2wgs84: easting, northing, height; wgs2gk: latitude, longitude in
// degrees, height) and appends the three results, separated by TAB.
// Raises Geoid::Error; on an error nothing is appended.
void AppendConverted(const Conversion& c, const double in[3], std::string& out);

// The same with the parameter set of c prepared once beforehand
// (Geoid::Prepare(c.params)), for converting many points.
void AppendConverted(const Conversion& c, const Geoid::PreparedShift& shift, const double in[3],
                     std::string& out);

}  // namespace gkconv
