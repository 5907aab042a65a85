// The character classes that the readers of numbers, angles and point lines
// share: plain ASCII, whatever the locale.
#pragma once

namespace Dialog {

// A blank around or between the parts of a text: space or TAB.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal digit.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace Dialog
