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
// decimal, the same double that Dialog::TryBoxNumber returns.  Anything else
// (blanks, an exponent, more digits) returns false and is left to it.
bool TryPlainNumber(std::string_view t, char decimal, double& value) {
  std::size_t p = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) p = 1;
  std::uint64_t m = 0;
  int all = 0, digits = 0, fraction = 0;  // all digits, significant ones, those behind the point
  bool point = false;
  for (; p < t.size(); ++p) {
    const char c = t[p];
    if (c >= '0' && c <= '9') {
      ++all;
      if (m != 0 || c != '0') ++digits;  // leading zeros do not count
      if (digits > 19) return false;
      m = m * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++fraction;
    } else if (!point && (c == '.' || (c == decimal && decimal != 0))) {
      point = true;
    } else {
      return false;
    }
  }
  if (all == 0 || m > (std::uint64_t{1} << 53) || fraction > 22) return false;
  const double v = fraction ? static_cast<double>(m) / ExactPow10[fraction] : static_cast<double>(m);
  value = negative ? -v : v;
  return true;
}

// A field as Dialog::TryBoxNumber reads it, with "." or the given decimal
// separator (one character or none).
int ReadNumber(std::string_view field, std::string_view decimal, double& value) {
  if (decimal.size() <= 1 && TryPlainNumber(field, decimal.empty() ? '\0' : decimal[0], value)) return 0;
  return Dialog::TryBoxNumber(field, decimal, value);
}

// The fields of a line, split at one kind of separator.
class Fields {
 public:
  Fields(std::string_view line, char sep) : line_(line), sep_(sep) {}

  // Next field [begin, end) from pos; false at the end of the line.
  bool Next(std::size_t& begin, std::size_t& end) {
    if (sep_ == ' ') {
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) return false;
      begin = pos_;
      while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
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
  std::size_t pos_ = 0;
};

// Looks for three consecutive number fields with the given separator and
// decimal separator.
LineKind Scan(std::string_view line, char sep, std::string_view decimal, PointFields& point) {
  Fields fields(line, sep);
  std::size_t begin[3], end[3];
  int run = 0;
  bool overflow = false;
  std::size_t b, e;
  while (fields.Next(b, e)) {
    double v;
    const int error = ReadNumber(line.substr(b, e - b), decimal, v);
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
