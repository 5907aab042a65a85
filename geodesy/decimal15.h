// A double rounded to 15 significant decimal digits, the precision in which
// the program writes every number as text.
#pragma once

#include <string>

namespace Geoid {

struct Decimal15 {
  bool negative = false;  // below zero
  char digits[16] = {'0'};   // significant digits, no trailing zeros ("0" for zero)
  int count = 1;          // number of digits
  int exponent = 0;       // value = d1.d2d3... * 10^exponent
};

// |x| rounded to 15 significant digits (x finite).
Decimal15 ToDecimal15(double x);

// Appends the digits of |x| without sign: fixed notation (no trailing zeros,
// no point without decimals) when exponent lies in [minFixedExponent, 15),
// otherwise the exponent form d.dddE+XX.
void AppendDecimal(std::string& out, const Decimal15& d, int minFixedExponent);

}  // namespace Geoid
