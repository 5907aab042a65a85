// The double nearest a decimal number given as digits with at most one "."
// and a decimal exponent.
#pragma once

#include <string_view>

namespace Dialog {

// Correctly rounded and locale-independent.  A magnitude beyond the range of
// a double raises an overflow (error 6); one below it gives zero.
double DecimalValue(std::string_view mantissa, long long exponent);

}  // namespace Dialog
