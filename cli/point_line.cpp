#include "point_line.h"

#include <cstdint>

#include "box_number.h"
#include "error.h"

namespace gkconv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Exact powers of ten as doubles (10^22 is the largest one that is exact).
constexpr double ExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common shape of a coordinate, [sign] digits [point digits], read
// without building a text: when the digits form a whole number m of at most
// 2^53 and there are at most 22 of them behind the point, m and 10^k are
// exact doubles and their quotient is the correctly rounded value of the
// decimal, the same double that Dialog::TryBoxNumber returns.
//
// Reads from p as far as the shape goes and returns where it stopped, or
// nullptr when the text there does not have the shape or has more digits
// than the exact quotient allows (or more than 19); the caller checks that the field ends
// where the number stopped.  `decimal` is the second decimal separator
// besides "." ('\0' for none).
const char* PlainNumber(const char* p, const char* end, char decimal, double& value) {
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* const digitsBegin = p;
  std::uint64_t m = 0;
  for (; p != end; ++p) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
    if (d > 9) break;
    m = m * 10 + d;
  }
  int digits = static_cast<int>(p - digitsBegin), fraction = 0;
  if (p != end && (*p == '.' || (*p == decimal && decimal != '\0'))) {
    const char* const fractionBegin = ++p;
    for (; p != end; ++p) {
      const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
      if (d > 9) break;
      m = m * 10 + d;
    }
    fraction = static_cast<int>(p - fractionBegin);
    digits += fraction;
  }
  // m has not wrapped around when there are at most 19 digits (longer
  // numbers, leading zeros and all, are left to the general reading).
  if (digits == 0 || digits > 19 || m > (std::uint64_t{1} << 53) || fraction > 22) {
    return nullptr;
  }
  const double v = fraction ? static_cast<double>(m) / ExactPow10[fraction] : static_cast<double>(m);
  value = negative ? -v : v;
  return p;
}

// A field as Dialog::TryBoxNumber reads it, with "." or the given decimal
// separator (one character or none).
int ReadNumber(std::string_view field, std::string_view decimal, double& value) {
  if (decimal.size() <= 1) {
    const char* const end = field.data() + field.size();
    double v;
    if (PlainNumber(field.data(), end, decimal.empty() ? '\0' : decimal[0], v) == end) {
      value = v;
      return 0;
    }
  }
  return Dialog::TryBoxNumber(field, decimal, value);
}

// The fields of a line, split at one kind of separator.
class Fields {
 public:
  Fields(std::string_view line, char sep, char decimal) : line_(line), sep_(sep), decimal_(decimal) {}

  // Next field [begin, end) from pos; false at the end of the line.  With
  // blanks as separators a field of the common number shape is read on the
  // way (parsed true, its value in value).
  bool Next(std::size_t& begin, std::size_t& end, bool& parsed, double& value) {
    parsed = false;
    if (sep_ == ' ') {
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) return false;
      begin = pos_;
      const char* const lineEnd = line_.data() + line_.size();
      const char* const stop = PlainNumber(line_.data() + pos_, lineEnd, decimal_, value);
      if (stop && (stop == lineEnd || IsBlank(*stop))) {
        parsed = true;
        pos_ = static_cast<std::size_t>(stop - line_.data());
      } else {
        while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
      }
      end = pos_;
      return true;
    }
    if (pos_ > line_.size()) return false;
    begin = pos_;
    const std::size_t s = line_.find(sep_, pos_);
    end = s == std::string_view::npos ? line_.size() : s;
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view line_;
  char sep_;
  char decimal_;  // second decimal separator besides "." ('\0' for none)
  std::size_t pos_ = 0;
};

// Looks for three consecutive number fields with the given separator and
// decimal separator.
LineKind Scan(std::string_view line, char sep, std::string_view decimal, PointFields& point) {
  Fields fields(line, sep, decimal.size() == 1 ? decimal[0] : '\0');
  std::size_t begin[3], end[3];
  int run = 0;
  bool overflow = false;
  std::size_t b, e;
  bool parsed;
  double v;
  while (fields.Next(b, e, parsed, v)) {
    const int error = parsed ? 0 : ReadNumber(line.substr(b, e - b), decimal, v);
    if (error == Geoid::ErrTypeMismatch) {
      run = 0;
      overflow = false;
      continue;
    }
    if (error) overflow = true;
    begin[run] = b;
    end[run] = e;
    point.values[run] = v;
    if (++run == 3) {
      if (overflow) return LineKind::Overflow;
      point.begin = begin[0];
      point.end = end[2];
      return LineKind::Point;
    }
  }
  return LineKind::NoPoint;
}

}  // namespace

LineKind FindPoint(std::string_view line, PointFields& point) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == '#') return LineKind::PassThrough;

  if (line.find(';') != std::string_view::npos) return Scan(line, ';', ",", point);
  const LineKind byBlanks = Scan(line, ' ', ",", point);
  if (byBlanks != LineKind::NoPoint || line.find(',') == std::string_view::npos) return byBlanks;
  return Scan(line, ',', "", point);
}

}  // namespace gkconv
