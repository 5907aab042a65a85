#include "decimal_text.h"

#include <charconv>
#include <cmath>

namespace Official {

std::string DecimalPointText(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-∞" : "∞");
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  // A value too long for fixed decimals (1e300) keeps its exponent.
  if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, value);  // shortest exact form
  return std::string(buf, r.ptr);
}

std::string DecimalText(double value, int decimals) {
  std::string text = DecimalPointText(value, decimals);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

std::string ShortDecimalText(double value) {
  std::string text = DecimalText(value, 6);
  const auto comma = text.find(',');
  if (comma == std::string::npos) return text;
  std::size_t end = text.size();
  while (end > comma + 1 && text[end - 1] == '0') --end;
  if (end == comma + 1) --end;  // no decimals left: no comma either
  text.resize(end);
  return text;
}

}  // namespace Official
