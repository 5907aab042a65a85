// Finding the point in a line of a point file.
//
// A line holds three numbers, possibly behind a point name and before some
// trailing text.  Fields are separated by ";" (a German spreadsheet's CSV,
// decimal comma or point), by blanks and TABs (decimal point or comma), or
// by "," (an English CSV, decimal point).  The first three consecutive
// fields that are numbers are the point; everything before and after them
// passes through unchanged.
#pragma once

#include <cstddef>
#include <string_view>

namespace gkconv {

struct PointFields {
  double values[3];
  std::size_t begin;  // offset of the first number's field in the line
  std::size_t end;    // offset just behind the third number's field
};

enum class LineKind {
  PassThrough,  // empty, or a comment starting with "#"
  Point,        // three numbers found
  NoPoint,      // no three consecutive numbers
  Overflow,     // three numbers, one of them beyond the range of a double
};

// The line without its line end.
LineKind FindPoint(std::string_view line, PointFields& point);

}  // namespace gkconv
