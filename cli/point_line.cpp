#include "point_line.h"

#include "box_number.h"
#include "error.h"

namespace gkconv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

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
    const int error = Dialog::TryBoxNumber(line.substr(b, e - b), decimal, v);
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
