// FEinstell: the window of the datum-shift parameters Bessel -> WGS84.  It
// shows the parameters in memory, fills its boxes from four regional
// presets, and on acceptance takes the boxes over and stores them in
// "GPS.ini", whose path it shows at its foot.
#pragma once

#include <QDialog>
#include <array>

#include "settings/shift_settings.h"
#include "windows/background.h"
#include "windows/shift_presets.h"
#include "windows/ui.h"

class QLineEdit;

namespace Windows {

class FEinstell : public QDialog {
  Q_OBJECT

 public:
  // The window, loaded: its boxes hold the parameters of `settings`, which
  // an acceptance replaces and stores; `ui` shows its error reports.
  FEinstell(QWidget* owner, Settings::ShiftSettings& settings, Ui& ui);

  // Opens the window through `ui`, modal for the whole program, over its
  // owner, the calling window, and returns when it has been closed.
  static void Open(QWidget* owner, Settings::ShiftSettings& settings, Ui& ui);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateControls();
  // A line that names the profile file the parameters are stored in.
  void ShowProfileFile();
  void Form_Load();
  // The clicks of the buttons of cmd, each under the window's trap: every
  // error is reported with "ini".
  void AcceptBoxes();                           // cmd(0)
  void CloseWithoutTakingOver();                // cmd(9)
  void ApplyPreset(const ShiftPreset& preset);  // cmd(1) to cmd(4)
  void TakeOver();
  void ShowParameters(const Geodesy::ShiftParameters& params);

  Settings::ShiftSettings& settings_;
  Ui& ui_;
  std::array<QLineEdit*, 7> boxes_{};  // Text1, in the order of Settings::ShiftKeys
  BackgroundPicture background_;
};

}  // namespace Windows
