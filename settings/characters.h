// The classes of characters the program's number and file readers share.
#pragma once

namespace Dialog {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A blank or a TAB.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace Dialog
