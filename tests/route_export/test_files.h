// Small file helpers for the route export tests.
#pragma once

#include <string>
#include <vector>

#include "common/temp_dir.h"

namespace route_test {

using ScratchDir = testing_support::TempDir;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Lines joined with CR LF after each.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines of a file written with CR LF after each line; empty when a line
// lacks its CR LF (the last one included).
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return {};
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A waypoint line of a route text file: eight TAB-separated fields with the
// description in field 3 and the coordinate text in field 8.
inline std::string WaypointLine(const std::string& description, const std::string& coordinates) {
  return "1\tP\t" + description + "\t4\t5\t6\t7\t" + coordinates;
}

}  // namespace route_test
