#include "box_value.h"

#include "box_number.h"
#include "platform_ui.h"

namespace Windows {

double BoxValue(const QString& text) {
  return Dialog::BoxNumber(text.toStdString(), DecimalSeparator().toStdString());
}

}  // namespace Windows
