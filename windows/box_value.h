// Reading the number in an input box of a conversion window.
#pragma once

#include <QString>

namespace Windows {

// The number of a box text: the regional decimal separator or "." as
// decimal point, an optional sign and exponent, surrounding blanks.  Any
// other text raises error 13, a value beyond the range of a double error 6.
double BoxValue(const QString& text);

}  // namespace Windows
