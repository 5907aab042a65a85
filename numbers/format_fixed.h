// Fixed-width text of a number: the integer part right-aligned in W
// characters (sign position included), "." and D decimals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Numbers {

// W + D + 1 characters when D >= 1, W characters when D <= 0: an integer
// text longer than W is cut on the left (the two-digit route number relies
// on the cut), a value above 1e13 gives blanks.
std::string FormatFixed(double value, std::int16_t W, std::int16_t D);

// The same, appended to out (no allocation once out has room).
void AppendFormatFixed(std::string& out, double value, std::int16_t W, std::int16_t D);

// The text of a result that a user reads (a window label, an output
// field): FormatFixed(value, W, D) whenever its W places hold the integer
// text with its sign, and otherwise the value whole, with the same D
// decimals and the same rounding, neither padded nor cut.  So the minus
// sign and the leading digits that FormatFixed would drop stay:
// FormatFixedWhole(-12345.678, 5, 3) is "-12345.678" where FormatFixed gives
// "12345.678", and a value above 1e13, which FormatFixed shows as blanks, is
// written with its digits.  Errors as FormatFixed raises them (an overflow
// where |value| 10^D is beyond the range of a double).
std::string FormatFixedWhole(double value, std::int16_t W, std::int16_t D);

// The same, appended to out.
void AppendFormatFixedWhole(std::string& out, double value, std::int16_t W, std::int16_t D);

// The room that WriteFormatFixed uses at dst at least: it stores the blanks
// in front of the usual texts in whole words, and the bytes behind a short
// text are then undefined.
inline constexpr std::size_t FixedTextRoom = 32;

// The same written to dst, which has room for the whole text and for at
// least FixedTextRoom bytes; returns the end of the text.
char* WriteFormatFixed(char* dst, double value, std::int16_t W, std::int16_t D);

}  // namespace Numbers
