#include "box_number.h"

#include <string>

#include "decimal_value.h"
#include "error.h"

namespace Dialog {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber() { Geoid::Raise(Geoid::ErrTypeMismatch); }

}  // namespace

double BoxNumber(std::string_view text, std::string_view decimalSeparator) {
  std::size_t i = 0, end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  const std::string_view t = text.substr(i, end - i);

  std::string number;  // digits and "." of the mantissa
  number.reserve(t.size());
  std::size_t p = 0;
  bool negative = false;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
    negative = t[p] == '-';
    ++p;
  }
  std::size_t digits = 0;
  while (p < t.size() && IsDigit(t[p])) number += t[p++], ++digits;
  if (p < t.size()) {
    std::size_t sepLength = 0;
    if (t[p] == '.') {
      sepLength = 1;
    } else if (!decimalSeparator.empty() && t.substr(p, decimalSeparator.size()) == decimalSeparator) {
      sepLength = decimalSeparator.size();
    }
    if (sepLength) {
      p += sepLength;
      number += '.';
      while (p < t.size() && IsDigit(t[p])) number += t[p++], ++digits;
    }
  }
  if (digits == 0) NotANumber();
  long long exponent = 0;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    ++p;
    bool expNegative = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) expNegative = t[p++] == '-';
    if (p == t.size() || !IsDigit(t[p])) NotANumber();
    while (p < t.size() && IsDigit(t[p])) {
      if (exponent < 100000000) exponent = exponent * 10 + (t[p] - '0');
      ++p;
    }
    if (expNegative) exponent = -exponent;
  }
  if (p != t.size()) NotANumber();

  const double value = DecimalValue(number, exponent);
  return negative ? -value : value;
}

}  // namespace Dialog
