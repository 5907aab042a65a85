// The point lines of gkconv transform --from utmref: a UTMREF is one text,
// not two numbers, and is found in a line by its own rules.
//
// The separator of an input is settled by its first line that is neither
// empty nor a "#" line: ";" when it holds one, else TAB, else ",", else
// blanks.  With ";", TAB or "," the UTMREF is the first field that reads as
// one (blanks inside it do not count: "32U NV 12345 67890" and
// "32UNV1234567890" alike); the field behind it, when it is a number, is the
// height.  In a blank-separated line the UTMREF begins with the first word
// that starts with the zone number and the latitude band ("32U", "32UNV",
// "32UNV1234567890") and takes in the words that follow as its parts: the
// 100-km square (two letters, alone or with the digits), then the digits,
// either one word with both halves or two words of equal length, easting
// and northing ("12345 67890"; "1234 5678" are two halves too).  A number
// word behind it is the height.  What stands in front (a point name) and
// behind passes through.
//
// The converted line holds the two results in place of the UTMREF,
// separated by the input's separator (TAB in a blank-separated line),
// with the input's decimal mark in a ";" line (a comma) and a point
// elsewhere; the height passes through as it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pointfile/line_fields.h"

namespace PointFile {

// The separator of an input whose first point line is `line`.
Separator UtmrefSeparator(std::string_view line);

// Where the UTMREF of a line stands, and its height.
struct UtmrefField {
  std::size_t begin = 0, end = 0;  // in the line
  std::string text;                // as written, blanks between its parts
  std::optional<double> height;
};

// The UTMREF of a line read with `separator`; nothing when the line holds none.
std::optional<UtmrefField> FindUtmref(std::string_view line, Separator separator);

}  // namespace PointFile
