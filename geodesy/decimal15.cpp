#include "decimal15.h"

#include <charconv>

namespace Geoid {

Decimal15 ToDecimal15(double x) {
  Decimal15 d;
  d.negative = x < 0;
  if (x == 0) return d;
  // Correctly rounded, locale-independent: "d.dddddddddddddde+XX"
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, x < 0 ? -x : x, std::chars_format::scientific, 14);
  const char* p = buf;
  int n = 0;
  for (; p != res.ptr && *p != 'e'; ++p) {
    if (*p != '.') d.digits[n++] = *p;
  }
  while (n > 1 && d.digits[n - 1] == '0') --n;
  d.count = n;
  // The exponent ends where to_chars stopped writing: the buffer holds no
  // terminating NUL.
  if (*(p + 1) == '+') ++p;
  std::from_chars(p + 1, res.ptr, d.exponent);
  return d;
}

void AppendDecimal(std::string& out, const Decimal15& d, int minFixedExponent) {
  const int e = d.exponent;
  if (d.count == 1 && d.digits[0] == '0') {
    out += '0';
  } else if (e >= 15 || e < minFixedExponent) {
    out += d.digits[0];
    if (d.count > 1) {
      out += '.';
      out.append(d.digits + 1, d.count - 1);
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    if (a < 10) out += '0';
    out += std::to_string(a);
  } else if (e >= 0) {
    // integer digits, filled with zeros where the significant digits end
    const int intDigits = e + 1;
    if (d.count <= intDigits) {
      out.append(d.digits, d.count);
      out.append(intDigits - d.count, '0');
    } else {
      out.append(d.digits, intDigits);
      out += '.';
      out.append(d.digits + intDigits, d.count - intDigits);
    }
  } else {
    out += "0.";
    out.append(-e - 1, '0');
    out.append(d.digits, d.count);
  }
}

}  // namespace Geoid
