// FormatFixed rounds with a bias of 0.4999 units of the last kept digit and
// truncation, writes the rounded number with 15 significant digits, and, for
// numbers of magnitude 1 or more, adds a nudge of 1e-9 away from zero before
// the digits are written.  The rounding, the nudge and the cutting of long
// integer parts are all visible in the result labels.

#include "format_fixed.h"

#include <cmath>

#include "decimal15.h"
#include "error.h"
#include "strip.h"

namespace Geoid {
namespace {

constexpr double BlankLimit = 1e13;      // values above it are shown as blanks
constexpr double RoundingBias = 0.4999;  // in units of the last kept digit
constexpr double Nudge = 1e-9;           // added away from zero before writing

// The number text N(x): sign position ("-" or a blank), then |x| with 15
// significant digits, "." as decimal point, no trailing zeros.
void AppendNumberText(std::string& out, double x) {
  const Decimal15 d = ToDecimal15(x);
  out += d.negative ? '-' : ' ';
  AppendDecimal(out, d, -1000);
}

double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

double Truncated(double v) {
  if (std::isinf(v)) Raise(ErrOverflow);
  return std::trunc(v);
}

}  // namespace

void AppendFormatFixed(std::string& out, double value, std::int16_t W, std::int16_t D) {
  if (std::isnan(value)) Raise(ErrInvalidArgument);
  const std::int16_t length = AddInt16(AddInt16(W, D), D > 0 ? 1 : 0);
  if (W < 0 || length < 0) Raise(ErrInvalidArgument);
  const double s = Sign(value);

  // 1. Blank result for large positive values.
  if (value > BlankLimit) {
    out.append(length, ' ');
    return;
  }

  // The text T of the algorithm is W blanks followed by the number text; the
  // result is the W characters in front of its first ".", the point and the
  // first D characters behind it, filled with zeros.
  // Reused per thread: formatting allocates nothing once warmed up.
  thread_local std::string number, r;
  number.clear();

  if (D <= 0) {
    // 2. Whole number: rounded, right-aligned in W characters.
    AppendNumberText(number, Truncated(value + s * RoundingBias));
    if (number.size() >= static_cast<std::size_t>(W)) {
      out.append(number, number.size() - W, W);
    } else {
      out.append(W - number.size(), ' ');
      out += number;
    }
    return;
  }

  // 3. Decimals.
  const double P = std::pow(10.0, D);
  const double v = value + (s * RoundingBias) / P;
  if (std::fabs(v) >= 1) {
    const double n = Truncated(v * P) / P + s * Nudge;
    AppendNumberText(number, n);
  } else {
    // A fraction: exactly D digits behind a leading zero, no nudge.
    r.clear();
    AppendNumberText(r, Truncated(v * P));
    const int L = static_cast<int>(r.size());
    number += r[0];
    number += "0.";
    number.append(std::abs(D - L + 1), '0');
    number.append(r, 1, std::string::npos);
  }

  const std::size_t point = number.find('.');
  const std::size_t intLen = point == std::string::npos ? number.size() : point;
  if (intLen >= static_cast<std::size_t>(W)) {
    out.append(number, intLen - W, W);
  } else {
    out.append(W - intLen, ' ');
    out.append(number, 0, intLen);
  }
  out += '.';
  std::size_t decimals = 0;
  if (point != std::string::npos) {
    decimals = std::min<std::size_t>(D, number.size() - point - 1);
    out.append(number, point + 1, decimals);
  }
  out.append(D - decimals, '0');
}

std::string FormatFixed(double value, std::int16_t W, std::int16_t D) {
  std::string out;
  AppendFormatFixed(out, value, W, D);
  return out;
}

}  // namespace Geoid
