#include "decimal_value.h"

#include <charconv>
#include <string>

#include "error.h"

namespace Dialog {

double DecimalValue(std::string_view mantissa, long long exponent) {
  std::string number(mantissa);
  number += 'e';
  number += std::to_string(exponent);
  double value = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec != std::errc::result_out_of_range) return value;

  // Out of range: the position of the first significant digit tells an
  // overflow from an underflow.
  long long lead = 0;  // decimal exponent of the first non-zero digit, plus one
  bool inFraction = false;
  for (const char c : mantissa) {
    if (c == '.') {
      inFraction = true;
    } else if (c != '0') {
      break;
    } else if (inFraction) {
      --lead;
    }
  }
  if (!inFraction) {
    const std::size_t first = mantissa.find_first_not_of('0');
    const std::size_t point = mantissa.find('.');
    const std::size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    lead = first < intEnd ? static_cast<long long>(intEnd - first) : lead;
  }
  if (lead + exponent > 0) Geoid::Raise(Geoid::ErrOverflow);
  return 0.0;
}

}  // namespace Dialog
