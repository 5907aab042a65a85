// Krass2GK: the start window.  Converts a Krassovsky Gauss-Krüger point into
// a Bessel Gauss-Krüger point, in strip 3 or in the input's own strip, and
// shows the differences when the strip stays the same.  Its menu opens the
// program's other windows; closing it ends the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

class Krass2GK : public QMainWindow {
  Q_OBJECT

 public:
  // The window, loaded: the datum-shift parameters are read from "GPS.ini".
  // A value that cannot be read raises its error (Geoid::Error).
  explicit Krass2GK(QWidget* parent = nullptr);

 private:
  void Form_Load();
  void CreateMenu();
  // 0 opens the parameter window, 2 closes this window, 4 converts.
  void Cmd_Click(int index);
  void Convert();

  // Shows the window of the slot, opening it first when it is not open.  A
  // window whose load fails ends the program.
  template <class Window>
  void OpenWindow(QPointer<QWidget>& slot);

  std::array<QLineEdit*, 3> Text1{};
  std::array<QLabel*, 6> Label2{};
  QCheckBox* Check1 = nullptr;
  std::array<QLabel*, 3> Lb{};
  std::array<QLabel*, 3> Label1{};
  QButtonGroup* Cmd = nullptr;

  QPointer<QWidget> gk2gps;
  QPointer<QWidget> gps2gk;
  QPointer<QWidget> f2garmin;
};
