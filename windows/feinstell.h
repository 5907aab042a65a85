// FEinstell: the window of the datum-shift parameters Bessel -> WGS84.  It
// shows the parameters in memory, fills its boxes from four regional
// presets, and on acceptance takes the boxes over and stores them in
// "GPS.ini".
#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;

class FEinstell : public QDialog {
  Q_OBJECT

 public:
  // The window, loaded: its boxes hold the parameters in memory.
  explicit FEinstell(QWidget* owner);

  // Opens the window modally over its owner, the calling window, and
  // returns when it has been closed.
  static void Open(QWidget* owner);

 private:
  void Form_Load();
  // 0 accepts the boxes, 1 to 4 fill them from a preset, 9 closes the window
  // without taking anything over.
  void Cmd_Click(int index);
  void ShowPreset(int index);
  void TakeOver();

  QLabel* Label2 = nullptr;
  std::array<QLabel*, 7> Label1{};
  std::array<QLineEdit*, 7> Text1{};
  QButtonGroup* cmd = nullptr;
};
