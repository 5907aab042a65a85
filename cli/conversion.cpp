#include "conversion.h"

#include <charconv>

#include "format_fixed.h"
#include "pipelines.h"
#include "strip.h"

namespace gkconv {
namespace {

// A number with 17 significant digits (trailing zeros dropped), which reads
// back to the same double.
char* WriteFull(char* dst, char* end, double v) {
  return std::to_chars(dst, end, v, std::chars_format::general, 17).ptr;
}

struct Field {
  double value;
  std::int16_t W, D;  // width and decimals of the windows' text
};

// The three texts written side by side, then appended at once.  The widths
// of the windows' texts are at most 16 characters, a full number at most 24.
void AppendFields(const Conversion& c, const Field (&f)[3], std::string& out) {
  char line[3 * 32];
  char* p = line;
  for (int i = 0; i < 3; ++i) {
    if (i) *p++ = '\t';
    if (c.full) {
      p = WriteFull(p, line + sizeof line, f[i].value);
    } else {
      p = Geoid::WriteFormatFixed(p, f[i].value, f[i].W, f[i].D);
    }
  }
  out.append(line, static_cast<std::size_t>(p - line));
}

}  // namespace

void AppendConverted(const Conversion& c, const double in[3], std::string& out) {
  AppendConverted(c, Geoid::Prepare(c.params), in, out);
}

void AppendConverted(const Conversion& c, const Geoid::PreparedShift& shift, const double in[3],
                     std::string& out) {
  const std::size_t mark = out.size();
  try {
    switch (c.direction) {
      case Direction::Krass2Bessel: {
        const std::int16_t k = c.ownStrip ? Geoid::StripOf(in[0]) : c.strip;
        double E, N, Hb;
        Geoid::Krass2Bessel(in[0], in[1], in[2], E, N, Hb, k);
        AppendFields(c, {{E, 9, 3}, {N, 9, 3}, {Hb, 9, 3}}, out);
        break;
      }
      case Direction::WGS2GK: {
        double E, N, Hb;
        Geoid::WGS2GK(in[0] / Geoid::DegPerRad, in[1] / Geoid::DegPerRad, in[2], E, N, Hb, c.strip);
        AppendFields(c, {{E, 9, 3}, {N, 9, 3}, {Hb, 9, 3}}, out);
        break;
      }
      case Direction::GK2WGS84: {
        double lat, lon, h;
        Geoid::GK2WGS84(shift, in[0], in[1], in[2], lat, lon, h);
        AppendFields(c, {{lat * Geoid::DegPerRad, 4, 10}, {lon * Geoid::DegPerRad, 4, 10}, {h, 5, 3}},
                     out);
        break;
      }
    }
  } catch (...) {
    out.resize(mark);
    throw;
  }
}

}  // namespace gkconv
