// Reading a route text file: one route per file, the route name after the
// first "=" of line 1, lines 2 to 5 ignored, and from line 6 on one waypoint
// per line with TAB-separated fields (field 3 the description, field 8 the
// coordinate text).  Texts stay the bytes they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace RouteExport {

// Number of lines before the first waypoint line (the name line and four
// lines that are ignored).
inline constexpr std::size_t RouteHeadLines = 5;

// Splits a line at every TAB: k TABs give k + 1 fields (possibly empty).
// Fields[0] is field 1; nothing is trimmed.  Any number of fields.
void Tabs(std::string_view line, std::vector<std::string_view>& Fields, std::size_t& FieldCount);

// The route name of a name line: everything after the first "=", or the
// whole line when it holds none.
std::string_view RouteName(std::string_view nameLine);

// One waypoint line's two fields that count.
struct WaypointFields {
  std::string_view coordinates;  // field 8
  std::string_view description;  // field 3
};

// Whether a line is a waypoint: at least 8 fields and a field 8 that holds
// something other than blanks.  Fills `waypoint` when it is.
bool ReadWaypointLine(std::string_view line, std::vector<std::string_view>& Fields,
                      WaypointFields& waypoint);

}  // namespace RouteExport
