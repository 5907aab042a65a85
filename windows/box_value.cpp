#include "box_value.h"

#include "box_number.h"
#include "platform_ui.h"
#include "text.h"

namespace Windows {

double BoxValue(const QString& text) {
  return Dialog::BoxNumber(ToUtf8(text), ToUtf8(DecimalSeparator()));
}

double AngleBoxValue(const QString& text, Dialog::AngleAxis axis) {
  return Dialog::AngleValue(ToUtf8(text), ToUtf8(DecimalSeparator()), axis);
}

}  // namespace Windows
