#include "numbers/number_text.h"

#include <cmath>

#include "numbers/box_number.h"
#include "numbers/characters.h"
#include "numbers/decimal15.h"
#include "numbers/number_scan.h"
#include "geodesy/error.h"

namespace Numbers {

double LeadingNumber(std::string_view text) {
  // Blanks, tabs and line feeds are ignored wherever they stand: the number
  // is read from the text without them.
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (!IsBlank(c) && c != '\n') kept += c;
  }
  const char* const end = kept.data() + kept.size();
  Mantissa m;
  const char* p = ScanMantissa(kept.data(), end, true, TextMark{}, m);
  if (!p) return 0.0;
  long long exponent = 0;
  ScanExponent(p, end, exponent);  // "1e" or "1e+": the number ends before the E
  double value = 0.0;
  if (!MantissaValue(m, exponent, value)) Geodesy::Raise(Geodesy::ErrOverflow);
  return value;
}

int TryNumberText(std::string_view text, double& value) {
  // An input box's number with "." as the only decimal point; its digits
  // go through the same DecimalValue as LeadingNumber's.
  return TryBoxNumber(text, {}, value);
}

std::string NumberText(double value) {
  if (std::isnan(value)) Geodesy::Raise(Geodesy::ErrInvalidArgument);
  if (std::isinf(value)) Geodesy::Raise(Geodesy::ErrOverflow);
  const Numbers::Decimal15 d = Numbers::ToDecimal15(value);
  std::string out;
  if (d.negative && !(d.count == 1 && d.digits[0] == '0')) out += '-';
  Numbers::AppendDecimal(out, d, -4);
  return out;
}

std::string StripNull(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

}  // namespace Numbers
