// A conversion window: three input boxes, three result labels and picture
// buttons that convert, close the window and open the parameter window,
// built from one of the forms of conversion_form.h.  Controls that only one
// form has (the strip check box and the difference labels of Krass2GK) come
// with that form.
#pragma once

#include <QMainWindow>
#include <array>

#include "geodesy/strip.h"
#include "windows/conversion_form.h"
#include "settings/shift_settings.h"
#include "windows/ui.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Windows {

class ConversionWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window, loaded, on its background picture.  A form without a task
  // bar button (GK2GPS) makes a dialog window, owned by `parent`, the
  // window that opens it.  The datum-shift parameters are read from the
  // profile file into `settings`, which the window keeps using, as it keeps
  // asking `ui` for messages and the parameter window.  Values of the file
  // that are not one number are named once through `ui` (load_error.h);
  // their keys hold the built-in values.
  ConversionWindow(const ConversionForm& form, Settings::ShiftSettings& settings, Ui& ui,
                   QWidget* parent = nullptr);

 private:
  void CreateControls();
  void Form_Load();
  // The clicks of the buttons of Cmd, each under the window's trap: every
  // error is reported with "QZV".
  void ConvertPoint();         // Cmd(4)
  void CloseWindow();          // Cmd(2)
  void OpenParameterWindow();  // Cmd(0)
  void Convert();
  // The number of box i, read as the window reads that box.
  double BoxNumber(int i) const;
  Geodesy::StripRule TargetStrip() const;

  const ConversionForm& formTable_;
  Settings::ShiftSettings& settings_;
  QWidget* form_ = nullptr;
  std::array<QLineEdit*, 3> inputs_{};       // Text1
  std::array<QLabel*, 3> results_{};         // Lb
  std::array<QLabel*, 3> differences_{};     // Krass2GK's Label1
  QCheckBox* toDefaultStrip_ = nullptr;      // Krass2GK's Check1
  Ui& ui_;
};

}  // namespace Windows
