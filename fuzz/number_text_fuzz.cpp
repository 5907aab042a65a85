// LeadingNumber and NumberText on any text.
//
// Properties:
// - LeadingNumber raises nothing but the overflow error 6, and its value is
//   finite.
// - NumberText writes [-]digits[.digits][E+-digits] with no trailing zero
//   behind the point, at most 15 significant digits, "." as the point.
// - A text whose number has at most 15 significant digits comes back as the
//   same double through NumberText and LeadingNumber.
// - Any other value comes back as a double that NumberText writes the same
//   way (the 15-digit text is stable), or, only beyond 1.79769313486231e308
//   where the 15-digit text exceeds the largest double, as error 6.
// - TryNumberText gives 0, 13 or 6; where it takes the whole text as one
//   number, LeadingNumber reads the same double to the last bit, and where
//   it finds an overflow, LeadingNumber raises one too.  Every text that
//   NumberText writes is one whole number for it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "numbers/number_text.h"

namespace {

bool Ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of the mantissa that LeadingNumber reads: the
// digits before and behind the point without leading and trailing zeros.
std::size_t SignificantDigits(std::string_view text) {
  std::string digits;
  std::size_t i = 0;
  const auto skip = [&] {
    while (i < text.size() && Ignored(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
    skip();
  }
  bool point = false;
  while (i < text.size()) {
    if (Digit(text[i])) {
      digits += text[i];
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
    skip();
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::size_t last = digits.find_last_not_of('0');
  return last - first + 1;
}

// The shape NumberText promises.
bool WellFormed(const std::string& t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < t.size() && Digit(t[i])) ++i;
  if (i == intStart) return false;
  std::size_t significant = 0;
  for (std::size_t k = intStart; k < i; ++k) significant += t[k] != '0' || significant > 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    const std::size_t fracStart = i;
    while (i < t.size() && Digit(t[i])) ++i;
    if (i == fracStart || t[i - 1] == '0') return false;  // no trailing zero, no bare point
    for (std::size_t k = fracStart; k < i; ++k) significant += t[k] != '0' || significant > 0;
  }
  if (significant > 15) return false;
  if (i < t.size() && t[i] == 'E') {
    ++i;
    if (i == t.size() || (t[i] != '+' && t[i] != '-')) return false;
    ++i;
    const std::size_t expStart = i;
    while (i < t.size() && Digit(t[i])) ++i;
    if (i == expStart) return false;
  }
  return i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  double value = 0;
  const int error = fuzz::ErrorNumberOf([&] { value = Numbers::LeadingNumber(text); }, fuzz::Shown(text));
  FUZZ_CHECK(error == 0 || error == Geodesy::ErrOverflow, "error " + std::to_string(error) + " for " + fuzz::Shown(text));

  double whole = 0;
  const int wholeError = Numbers::TryNumberText(text, whole);
  FUZZ_CHECK(wholeError == 0 || wholeError == Geodesy::ErrTypeMismatch || wholeError == Geodesy::ErrOverflow,
             "TryNumberText " + std::to_string(wholeError) + " for " + fuzz::Shown(text));
  if (wholeError == 0) {
    FUZZ_CHECK(error == 0 && std::memcmp(&whole, &value, sizeof whole) == 0,
               "TryNumberText " + fuzz::Shown(whole) + " for " + fuzz::Shown(text));
  }
  if (wholeError == Geodesy::ErrOverflow) FUZZ_CHECK(error == Geodesy::ErrOverflow, fuzz::Shown(text));
  if (error) return 0;
  FUZZ_CHECK(std::isfinite(value), fuzz::Shown(text));

  std::string written;
  FUZZ_CHECK(fuzz::ErrorNumberOf([&] { written = Numbers::NumberText(value); }, fuzz::Shown(value)) == 0,
             "NumberText raised for " + fuzz::Shown(value));
  FUZZ_CHECK(WellFormed(written), fuzz::Shown(written) + " for " + fuzz::Shown(value));

  double back = 0;
  const int backError = fuzz::ErrorNumberOf([&] { back = Numbers::LeadingNumber(written); }, written);
  double wholeBack = 0;
  const int wholeBackError = Numbers::TryNumberText(written, wholeBack);
  FUZZ_CHECK(wholeBackError == backError, written + " TryNumberText " + std::to_string(wholeBackError));
  if (backError == 0) FUZZ_CHECK(std::memcmp(&wholeBack, &back, sizeof back) == 0, written);
  if (SignificantDigits(text) <= 15) {
    FUZZ_CHECK(backError == 0 && back == value,
               fuzz::Shown(text) + " -> " + fuzz::Shown(value) + " -> " + written + " -> " + fuzz::Shown(back));
    return 0;
  }
  if (backError != 0) {
    FUZZ_CHECK(backError == Geodesy::ErrOverflow && std::fabs(value) > 1.79769313486231e308,
               written + " raised " + std::to_string(backError));
    return 0;
  }
  FUZZ_CHECK(Numbers::NumberText(back) == written,
             fuzz::Shown(value) + " -> " + written + " -> " + fuzz::Shown(back) + " -> " + Numbers::NumberText(back));
  return 0;
}
