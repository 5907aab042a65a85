// FormatFixed as the text of a label.
#pragma once

#include <QString>
#include <cstdint>

#include "format_fixed.h"

namespace Windows {

inline QString FixedText(double value, std::int16_t W, std::int16_t D) {
  return QString::fromStdString(Geoid::FormatFixed(value, W, D));
}

}  // namespace Windows
