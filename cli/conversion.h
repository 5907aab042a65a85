// A conversion of gkconv as the user chose it, and how its results are
// written.
#pragma once

#include <cstdint>
#include <string>

#include "constants.h"
#include "conversion_kind.h"
#include "pipelines.h"

namespace gkconv {

struct Conversion {
  const Geoid::ConversionKind* kind = &Geoid::Krass2BesselKind;
  std::int16_t strip = Geoid::Krass2BesselKind.defaultStrip;  // target strip of krass2bessel and wgs2gk
  bool ownStrip = false;             // krass2bessel: the input's own strip
  Geoid::ShiftParameters params{};   // gk2wgs84
  bool full = false;                 // 17 significant digits instead of the windows' texts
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
