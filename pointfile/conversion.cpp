#include "pointfile/conversion.h"

#include <algorithm>
#include <cmath>

#include "numbers/angle_text.h"
#include "numbers/decimal_text.h"
#include "numbers/format_fixed.h"
#include "numbers/powers_of_ten.h"
#include "geodesy/converter.h"
#include "geodesy/error.h"

namespace PointFile {

void ConvertPoint(const Conversion& c, const Geodesy::PreparedShift& shift, const double in[3],
                  std::array<double, 3>& results) {
  const Geodesy::Converter converter(*c.kind, {c.ownStrip, c.strip}, shift);
  converter.Convert({in[0], in[1], in[2]}, results);
}

static_assert(MaxResultText >= Numbers::FixedTextRoom && MaxResultText >= Numbers::FullNumberRoom);

namespace {

// Above it FormatFixed writes blanks.
constexpr double BlankLimit = 1e13;

// Whether FormatFixed's text of the value certainly holds its integer
// digits and sign in W places: below 10^(W - 1) - 1 in magnitude the
// rounding and the nudge keep it under W - 1 digits.  Every coordinate and
// height of a real point passes this test; the others are written through
// FormatFixedWhole, which gives FormatFixed's text where that fits all the
// same.
bool SurelyFits(double value, int W) {
  return W >= 1 && W - 1 < static_cast<int>(Numbers::ExactPow10.size()) && value <= BlankLimit &&
         std::fabs(value) < Numbers::ExactPow10[static_cast<std::size_t>(W - 1)] - 1;
}

}  // namespace

char* WriteWindowsText(char* dst, double value, Geodesy::TextFormat f) {
  if (SurelyFits(value, f.W)) return Numbers::WriteFormatFixed(dst, value, f.W, f.D);
  std::string text;
  Numbers::AppendFormatFixedWhole(text, value, f.W, f.D);
  if (text.size() > MaxResultText) Geodesy::Raise(Geodesy::ErrOverflow);  // not reached: see MaxResultText
  return std::copy(text.begin(), text.end(), dst);
}

std::string_view WriteResult(const Conversion& c, int i, double value, bool bare, char decimalMark, char* dst) {
  const auto text = [](const char* begin, const char* end) {
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
  };
  if (!WindowsText(c, i)) {
    if (c.angles != AngleOutput::Degrees && i < 2 && c.kind->pipeline == Geodesy::Pipeline::GK2WGS84) {
      return text(dst, Numbers::WriteAngleText(dst, value,
                                              i == 0 ? Numbers::AngleAxis::Latitude : Numbers::AngleAxis::Longitude,
                                              c.angles == AngleOutput::Minutes ? Numbers::AngleStyle::Minutes
                                                                               : Numbers::AngleStyle::Seconds,
                                              decimalMark));
    }
    // --full: 17 significant digits (trailing zeros dropped) read back to
    // the same double.
    return text(dst, Numbers::WriteFullNumber(dst, dst + MaxResultText, value, decimalMark));
  }
  const Geodesy::TextFormat f = c.kind->results[i];
  char* const end = WriteWindowsText(dst, value, f);
  // The windows' text has its point D places from its end (when it has
  // decimals).
  if (decimalMark != '.' && f.D >= 1 && end - dst > f.D && end[-f.D - 1] == '.') end[-f.D - 1] = decimalMark;
  const char* begin = dst;
  if (bare) {
    while (begin != end && *begin == ' ') ++begin;
  }
  return text(begin, end);
}

void AppendConverted(const Conversion& c, const double in[3], std::string& out) {
  AppendConverted(c, Geodesy::Prepare(c.params), in, out);
}

void AppendConverted(const Conversion& c, const Geodesy::PreparedShift& shift, const double in[3],
                     std::string& out) {
  std::array<double, 3> results;
  ConvertPoint(c, shift, in, results);
  // The three texts side by side, then appended at once.
  char line[3 * (MaxResultText + 1)];
  char* p = line;
  for (int i = 0; i < 3; ++i) {
    if (i) *p++ = '\t';
    p += WriteResult(c, i, results[i], false, '.', p).size();
  }
  out.append(line, static_cast<std::size_t>(p - line));
}

}  // namespace PointFile
