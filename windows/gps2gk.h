// GPS2GK: converts a WGS84 point (latitude, longitude, height) into Bessel
// Gauss-Krüger coordinates of strip 4.
#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;

class GPS2GK : public QWidget {
  Q_OBJECT

 public:
  // The window, loaded: the datum-shift parameters are read from "GPS.ini".
  // A value that cannot be read raises its error (Geoid::Error).
  explicit GPS2GK(QWidget* parent = nullptr);

 private:
  void Form_Load();
  // 0 opens the parameter window, 2 closes this window, 4 converts.
  void Cmd_Click(int index);
  void Convert();

  std::array<QLabel*, 3> Label1{};
  std::array<QLineEdit*, 3> Text1{};
  std::array<QLabel*, 3> Label2{};
  std::array<QLabel*, 3> Lb{};
  QButtonGroup* Cmd = nullptr;
};
