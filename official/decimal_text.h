// Numbers in German texts: a decimal comma, independent of the C locale.
#pragma once

#include <string>

namespace Official {

// value with the given number of decimals, e.g. DecimalText(0.9, 2) == "0,90".
std::string DecimalText(double value, int decimals);

// value with a decimal point, as other programs read a copied number:
// DecimalPointText(0.9, 2) == "0.90"; a value too long for fixed decimals
// with its exponent: "1e+300".
std::string DecimalPointText(double value, int decimals);

// value with as few decimals as show it exactly up to 6 places: 0.9 -> "0,9", 3 -> "3".
std::string ShortDecimalText(double value);

}  // namespace Official
