// Window F2Garmin: one button, Wandel, that turns route text files chosen
// one after another into the route file "routen.rte" (PCX5, for Garmin
// receivers) and "routen.gpx", beside the program when its folder takes
// files, otherwise beside the first chosen route text file; a line under
// the button says what the last export wrote and where.
#pragma once

#include <QWidget>
#include <string>

#include "windows/background.h"
#include "windows/ui.h"

class QLabel;
class QPushButton;

namespace Windows {

class F2Garmin : public QWidget {
  Q_OBJECT

 public:
  // `programFolder`: the folder that holds the program file; `ui` asks the
  // user for the route text files and shows the export's messages.
  F2Garmin(std::string programFolder, Ui& ui, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The click of Wandel: runs one whole export, asking for route text files
  // until the user cancels the dialog, then puts both route files in place.
  void ExportRouteFiles();

  std::string programFolder_;
  Ui& ui_;
  QPushButton* exportButton_ = nullptr;  // Wandel
  QLabel* summary_ = nullptr;            // Meldung: what the last export wrote
  BackgroundPicture background_;
};

}  // namespace Windows
