#include "gpx_writer.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "pcx5_writer.h"

namespace RouteExport {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; the others equal their Unicode numbers.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 sequence at `pos` into `c` and moves past it; false
// for a malformed sequence, which is passed over by one byte.
bool DecodeNext(std::string_view s, std::size_t& pos, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  ++pos;
  if (b0 < 0x80) {
    c = b0;
    return true;
  }
  std::size_t length;
  char32_t minimum;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  const std::size_t start = pos - 1;
  if (start + length > s.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(start + i);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  pos = start + length;
  return true;
}

bool AllowedInXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void Element(std::string& out, std::string_view indent, std::string_view tag,
             std::string_view utf8Text) {
  out += indent;
  out += '<';
  out += tag;
  out += '>';
  out += XmlText(utf8Text);
  out += "</";
  out += tag;
  out += '>';
  out += LineEnd;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  char32_t c;
  while (pos < bytes.size()) {
    if (!DecodeNext(bytes, pos, c)) return false;
  }
  return true;
}

std::string TextAsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string XmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c;
    if (!DecodeNext(utf8, pos, c)) c = Replacement;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r': out += "&#xD;"; break;  // a bare CR would be read as a line end
      default: AppendUtf8(out, AllowedInXml(c) ? c : Replacement);
    }
  }
  return out;
}

bool DmsDegrees(std::string_view ddmmss, double& degrees) {
  if (ddmmss.size() != 6) return false;
  int value[3];
  for (int i = 0; i < 3; ++i) {
    const char hi = ddmmss[2 * i];
    const char lo = ddmmss[2 * i + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
    value[i] = (hi - '0') * 10 + (lo - '0');
  }
  degrees = value[0] + value[1] / 60.0 + value[2] / 3600.0;
  return true;
}

bool WaypointPosition(std::string_view coordinates, double& latitude, double& longitude) {
  double lat = 0;
  double lon = 0;
  if (!DmsDegrees(Mid(coordinates, 9, 6), lat) || !DmsDegrees(Mid(coordinates, 2, 6), lon)) return false;
  if (lat > 90.0) return false;
  latitude = lat;
  longitude = lon;
  return true;
}

std::string DegreesText(double degrees) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 9);
  return std::string(buffer, result.ptr);
}

void GpxBegin(std::string& out) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  out += LineEnd;
  out +=
      "<gpx version=\"1.1\" creator=\"GK-Wandler\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">";
  out += LineEnd;
}

void GpxRouteBegin(std::string& out, std::string_view routeName) {
  out += "  <rte>";
  out += LineEnd;
  std::string name = TextAsUtf8(routeName);
  // a byte order mark at the start of a file ends up in a name line without "="
  if (name.starts_with("\xEF\xBB\xBF")) name.erase(0, 3);
  if (!name.empty()) Element(out, "    ", "name", name);
}

void GpxRoutePoint(std::string& out, double latitude, double longitude, std::string_view name,
                   std::string_view description) {
  out += "    <rtept lat=\"";
  out += DegreesText(latitude);
  out += "\" lon=\"";
  out += DegreesText(longitude);
  out += "\">";
  out += LineEnd;
  Element(out, "      ", "name", TextAsUtf8(name));
  if (!description.empty()) Element(out, "      ", "desc", TextAsUtf8(description));
  out += "    </rtept>";
  out += LineEnd;
}

void GpxRouteEnd(std::string& out) {
  out += "  </rte>";
  out += LineEnd;
}

void GpxEnd(std::string& out) {
  out += "</gpx>";
  out += LineEnd;
}

}  // namespace RouteExport
