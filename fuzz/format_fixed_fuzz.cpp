// FormatFixed on any double, with the widths and decimals the program uses
// and with any other 16-bit W and D.
//
// Properties for the program's (W, D) = (9,3), (4,1), (4,10), (5,3), (2,0):
// - the result has W + D + 1 characters when D >= 1 and W when D <= 0, or
//   the call raises Geodesy::Error 5 (NaN) or 6 (overflow); nothing else;
// - it holds only blanks, digits, "-" and, for D >= 1, one "." at place W + 1;
// - a value above 1e13 gives blanks only; a "-" stands only in front of the
//   digits, for a negative value (down to -1e15, below which only the
//   length is settled);
// - where the integer part fits the field, the text read back as a number
//   lies within one unit of the last decimal (plus the nudge) of the value.
// For any other W and D: the same length, only digits, blanks, signs, the
// point and exponent letters, or Geodesy::Error 5 or 6.
// FormatFixedWhole, for the program's (W, D): FormatFixed's text whenever it
// is as long as that; otherwise longer, without a leading blank, only
// digits, "-" (for a negative value, in front) and the point, and (up to
// 1e13 in magnitude) FormatFixed's text in a field as wide as its integer
// text.
// Wherever the number text needs no exponent (magnitudes below 1e15), the
// result is also compared with a plain string-by-string reading of the
// documented steps, so that the fast paths must give the same characters.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/format_fixed.h"
#include "fuzz_support.h"

namespace {

struct Field {
  std::int16_t W, D;
};
constexpr Field ProgramFields[] = {{9, 3}, {4, 1}, {4, 10}, {5, 3}, {2, 0}};

// The number text N(x): sign position, |x| with 15 significant digits,
// no exponent, no trailing zeros; nothing when it would need an exponent.
std::optional<std::string> N(double x) {
  std::string out = x < 0 ? "-" : " ";
  if (x == 0) return out + "0";
  char buf[48];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  std::string digits;
  const char* p = buf;
  for (; p != res.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int e = std::atoi(std::string(p + 1, static_cast<const char*>(res.ptr)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (e >= 15) return std::nullopt;
  if (e >= 0) {
    const std::size_t whole = static_cast<std::size_t>(e) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return out + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
}

// The documented steps, text by text.
std::optional<std::string> Reference(double value, int W, int D) {
  const double s = value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0);
  if (value > 1e13) return std::string(static_cast<std::size_t>(W + D + (D > 0 ? 1 : 0)), ' ');
  const std::string blanks(static_cast<std::size_t>(W), ' ');
  if (D <= 0) {
    const auto t = N(std::trunc(value + s * 0.4999));
    if (!t) return std::nullopt;
    const std::string T = blanks + *t;
    return T.substr(T.size() - static_cast<std::size_t>(W));
  }
  const double P = std::pow(10.0, D);
  const double v = value + (s * 0.4999) / P;
  std::string T;
  if (std::fabs(v) >= 1) {
    const auto n = N(std::trunc(v * P) / P + s * 1e-9);
    if (!n) return std::nullopt;
    T = blanks + *n;
  } else {
    const auto r = N(std::trunc(v * P));
    if (!r) return std::nullopt;
    const int L = static_cast<int>(r->size());
    T = blanks + (*r)[0] + "0." + std::string(static_cast<std::size_t>(std::abs(D - L + 1)), '0') + r->substr(1);
  }
  std::size_t p = T.find('.');  // from 0 here
  if (p == std::string::npos) {
    T += '.';
    p = T.size() - 1;
  }
  T += std::string(static_cast<std::size_t>(D), '0');
  return T.substr(p - static_cast<std::size_t>(W), static_cast<std::size_t>(W + D + 1));
}

std::size_t LengthFor(int W, int D) { return static_cast<std::size_t>(D >= 1 ? W + D + 1 : W); }

std::string Context(double v, int W, int D) {
  return "FormatFixed(" + fuzz::Shown(v) + ", " + std::to_string(W) + ", " + std::to_string(D) + ")";
}

void CheckProgramField(double value, Field f) {
  std::string text;
  const int error = fuzz::ErrorNumberOf([&] { text = Numbers::FormatFixed(value, f.W, f.D); }, Context(value, f.W, f.D));
  const std::string ctx = Context(value, f.W, f.D) + " = " + fuzz::Shown(text);
  if (std::isnan(value)) {
    FUZZ_CHECK(error == Geodesy::ErrInvalidArgument, ctx + " error " + std::to_string(error));
    return;
  }
  FUZZ_CHECK(error == 0 || error == Geodesy::ErrOverflow, ctx + " error " + std::to_string(error));
  if (error) {
    // Only magnitudes far beyond any coordinate overflow.
    FUZZ_CHECK(std::fabs(value) * std::pow(10.0, f.D) > 1e300 || std::isinf(value), ctx);
    return;
  }
  FUZZ_CHECK(text.size() == LengthFor(f.W, f.D), ctx);
  if (const auto ref = Reference(value, f.W, f.D)) FUZZ_CHECK(text == *ref, ctx + " expected " + fuzz::Shown(*ref));

  if (value > 1e13) {
    FUZZ_CHECK(text.find_first_not_of(' ') == std::string::npos, ctx);
    return;
  }
  // How digits of a magnitude of 1e15 or more are written is left open
  // (only values below -1e15 get there); the length is all that counts.
  if (value <= -9.99999999999999e14) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (f.D >= 1 && i == static_cast<std::size_t>(f.W)) {
      FUZZ_CHECK(c == '.', ctx);
    } else {
      FUZZ_CHECK(c == ' ' || c == '-' || (c >= '0' && c <= '9'), ctx);
    }
  }
  // Blanks, then at most one "-" right before the first digit, then digits.
  const std::size_t firstNonBlank = text.find_first_not_of(' ');
  FUZZ_CHECK(firstNonBlank != std::string::npos, ctx);
  const std::size_t minus = text.find('-');
  if (minus != std::string::npos) {
    FUZZ_CHECK(minus == firstNonBlank && value < 0, ctx);
    FUZZ_CHECK(text.find('-', minus + 1) == std::string::npos, ctx);
  }
  FUZZ_CHECK(text.find(' ', firstNonBlank) == std::string::npos, ctx);

  // The shown number is the value rounded to D decimals when it fits.
  const double unit = std::pow(10.0, -std::max<int>(f.D, 0));
  if (std::fabs(value) < std::pow(10.0, f.W - 1) - 1) {
    const double shown = std::strtod(text.c_str(), nullptr);
    const double tolerance = 0.5001 * unit + 2e-9 + std::fabs(value) * 1e-14;
    FUZZ_CHECK(std::fabs(shown - value) <= tolerance, ctx + " reads " + fuzz::Shown(shown));
  }
}

void CheckWholeField(double value, Field f) {
  std::string whole;
  const std::string ctx0 = "FormatFixedWhole" + Context(value, f.W, f.D).substr(11);
  const int error = fuzz::ErrorNumberOf([&] { whole = Numbers::FormatFixedWhole(value, f.W, f.D); }, ctx0);
  const std::string ctx = ctx0 + " = " + fuzz::Shown(whole);
  if (std::isnan(value)) {
    FUZZ_CHECK(error == Geodesy::ErrInvalidArgument, ctx + " error " + std::to_string(error));
    return;
  }
  FUZZ_CHECK(error == 0 || error == Geodesy::ErrOverflow, ctx + " error " + std::to_string(error));
  if (error) {
    FUZZ_CHECK(std::fabs(value) * std::pow(10.0, f.D) > 1e300 || std::isinf(value), ctx);
    return;
  }
  if (whole.size() == LengthFor(f.W, f.D) && value <= 1e13) {
    FUZZ_CHECK(whole == Numbers::FormatFixed(value, f.W, f.D), ctx);
    return;
  }
  FUZZ_CHECK(whole.size() >= LengthFor(f.W, f.D), ctx);
  FUZZ_CHECK(whole.find_first_not_of("-0123456789.") == std::string::npos, ctx);
  FUZZ_CHECK(whole.rfind('-') == (value < 0 ? 0 : std::string::npos), ctx);
  const std::size_t integerLength = f.D >= 1 ? whole.find('.') : whole.size();
  FUZZ_CHECK(integerLength != std::string::npos && integerLength > static_cast<std::size_t>(f.W), ctx);
  if (f.D >= 1) FUZZ_CHECK(whole.size() == integerLength + 1 + static_cast<std::size_t>(f.D), ctx);
  if (std::fabs(value) <= 1e13) {
    const std::string wide = Numbers::FormatFixed(value, static_cast<std::int16_t>(integerLength), f.D);
    FUZZ_CHECK(whole == wide, ctx + " expected " + fuzz::Shown(wide));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  double value = in.Double();
  // Some inputs scale the value into the range of coordinates, where the
  // digits matter most.
  if (mode & 0x80) value = std::fmod(value, 1e8);
  if (std::isnan(value) && !(mode & 0x40)) value = 0.5;

  if (!(mode & 0x20)) {
    for (const Field f : ProgramFields) {
      CheckProgramField(value, f);
      CheckWholeField(value, f);
    }
    return 0;
  }

  // Any W and D: the length, or the program's error.
  const auto W = static_cast<std::int16_t>(in.U16());
  const auto D = static_cast<std::int16_t>(in.U16() % 800 - 100);
  std::string text;
  const int error = fuzz::ErrorNumberOf([&] { text = Numbers::FormatFixed(value, W, D); }, Context(value, W, D));
  FUZZ_CHECK(error == 0 || error == Geodesy::ErrInvalidArgument || error == Geodesy::ErrOverflow,
             Context(value, W, D) + " error " + std::to_string(error));
  if (error == 0) {
    const std::string ctx = Context(value, W, D) + " = " + fuzz::Shown(text);
    // Blanks for a value above 1e13 are W + D of them (plus the point's
    // place when D >= 1), which for a negative D is fewer than W.
    const std::size_t length = value > 1e13 && D < 0 ? static_cast<std::size_t>(W + D) : LengthFor(W, D);
    FUZZ_CHECK(W >= 0 && text.size() == length, ctx);
    // Digits (in exponent form for huge magnitudes), never the text of an
    // infinity or NaN.
    FUZZ_CHECK(text.find_first_not_of(" -0123456789.E+") == std::string::npos, ctx);
    if (D >= 1 && value <= 1e13) FUZZ_CHECK(text[W] == '.', ctx);
    if (W <= 100 && D <= 330) {
      if (const auto ref = Reference(value, W, D)) FUZZ_CHECK(text == *ref, ctx + " expected " + fuzz::Shown(*ref));
    }
  }
  return 0;
}
