// GK2GPS: converts a Bessel Gauss-Krüger point into WGS84 latitude,
// longitude and height with the user's datum-shift parameters.
#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;

class GK2GPS : public QWidget {
  Q_OBJECT

 public:
  // The window, loaded: the datum-shift parameters are read from "GPS.ini".
  // A value that cannot be read raises its error (Geoid::Error).
  explicit GK2GPS(QWidget* parent = nullptr);

 private:
  void Form_Load();
  // 0 opens the parameter window, 2 closes this window, 4 converts.
  void Cmd_Click(int index);
  void Convert();

  std::array<QLabel*, 3> Label2{};
  std::array<QLineEdit*, 3> Text1{};
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 3> Lb{};
  QButtonGroup* Cmd = nullptr;
};
