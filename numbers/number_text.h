// Number texts of the parameter file and the parameter window: "." is the
// decimal point whatever the user's regional settings.
#pragma once

#include <string>
#include <string_view>

namespace Numbers {

// The number at the start of a text: blanks, tabs and line feeds are ignored
// wherever they stand; an optional sign, digits, "." and digits, and an
// exponent E/e with optional sign and digits; reading stops at the first
// character that cannot continue the number.  No leading number gives 0.
// A value beyond the range of a double raises an overflow (error 6).
double LeadingNumber(std::string_view text);

// The whole text as one number in the forms that NumberText writes and
// LeadingNumber reads: blanks and tabs around it, an optional sign, digits
// with an optional "." and decimals (one digit at least), an optional
// exponent E/e with optional sign and digits, and nothing else.  Returns 0
// and sets value to what LeadingNumber reads from the same text, or returns
// 13 (no such number) or 6 (beyond the range of a double).
int TryNumberText(std::string_view text, double& value);

// The number with at most 15 significant digits, "." as decimal point, no
// trailing zeros; the exponent form d.dddE+XX below 1e-4 and from 1e15 on.
// LeadingNumber reads every such text back to the same value.
std::string NumberText(double value);

// The part of a text before its first NUL character.
std::string StripNull(std::string_view text);

}  // namespace Numbers
