#include "conversion.h"

#include <array>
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

// The three texts written side by side, then appended at once.  The widths
// of the windows' texts are at most 16 characters, a full number at most 24.
void AppendFields(const Conversion& c, const std::array<double, 3>& values, std::string& out) {
  char line[3 * 32];
  char* p = line;
  for (int i = 0; i < 3; ++i) {
    if (i) *p++ = '\t';
    if (c.full) {
      p = WriteFull(p, line + sizeof line, values[i]);
    } else {
      const Geoid::TextFormat f = c.kind->results[i];
      p = Geoid::WriteFormatFixed(p, values[i], f.W, f.D);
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
  const std::int16_t strip = c.ownStrip ? Geoid::StripOf(in[0]) : c.strip;
  std::array<double, 3> results;
  Geoid::Convert(*c.kind, shift, strip, {in[0], in[1], in[2]}, results);
  AppendFields(c, results, out);
}

}  // namespace gkconv
