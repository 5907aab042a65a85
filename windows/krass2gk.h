// Krass2GK: the start window.  Converts a Krassovsky Gauss-Krüger point into
// a Bessel Gauss-Krüger point, in strip 3 or in the input's own strip, and
// shows the differences when the strip stays the same.  Its menu opens the
// program's other windows, its help menu the guide and the window about the
// program; closing it ends the program.
#pragma once

#include <QPointer>

#include "windows/conversion_window.h"

namespace Windows {

class Krass2GK : public ConversionWindow {
  Q_OBJECT

 public:
  // `settings` and `ui` serve every window that the menu opens.
  Krass2GK(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent = nullptr);

 private:
  void CreateMenu();
  // Shows the window that `make` creates in the slot, creating it first when
  // it is not open.  A window whose load fails is not opened: the error is
  // reported as this window's clicks report theirs, and the program goes
  // on.
  template <class Make>
  void OpenWindow(QPointer<QWidget>& slot, Make make);

  Settings::ShiftSettings& settings_;
  Ui& ui_;
  QPointer<QWidget> gk2gps_;
  QPointer<QWidget> gps2gk_;
  QPointer<QWidget> official_;
  QPointer<QWidget> f2garmin_;
  QPointer<QWidget> files_;
  QPointer<QWidget> guide_;
  QPointer<QWidget> about_;
};

}  // namespace Windows
