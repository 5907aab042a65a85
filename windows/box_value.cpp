#include "box_value.h"

#include "box_number.h"
#include "platform_ui.h"

namespace Ui {

double BoxValue(const QString& text) {
  return Dialog::BoxNumber(text.toStdString(), DecimalSeparator().toStdString());
}

}  // namespace Ui
