#include "route_text.h"

#include <cstdio>

namespace RouteExport {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(text.substr(start));  // last line without a line end
      break;
    }
    std::string_view line = text.substr(start, lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = lf + 1;
  }
  return lines;
}

void Tabs(std::string_view line, std::vector<std::string_view>& Fields, std::size_t& FieldCount) {
  Fields.clear();
  FieldCount = 0;
  for (;;) {
    const std::size_t tab = line.find('\t');
    ++FieldCount;
    if (tab == std::string_view::npos) {
      Fields.push_back(line);
      return;
    }
    Fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
}

std::string_view RouteName(std::string_view nameLine) {
  const std::size_t eq = nameLine.find('=');
  return eq == std::string_view::npos ? nameLine : nameLine.substr(eq + 1);
}

bool ReadWaypointLine(std::string_view line, std::vector<std::string_view>& Fields,
                      WaypointFields& waypoint) {
  std::size_t FieldCount = 0;
  Tabs(line, Fields, FieldCount);
  if (FieldCount < 8) return false;
  // "blank" is the space character alone: a field 8 of TAB-free blanks is empty
  if (Fields[7].find_first_not_of(' ') == std::string_view::npos) return false;
  waypoint.coordinates = Fields[7];
  waypoint.description = Fields[2];
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    content.append(buffer, n);
    if (n < sizeof buffer) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

}  // namespace RouteExport
