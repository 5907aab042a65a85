// The conversion choice of the file window: one of the three classic
// conversions with its options (the target strip or the point's own strip;
// the parameters of "GPS.ini", named with their file) or the official
// transformation between two systems of `gkconv transform --list`; the
// angle output and full precision.  Below it, the gkconv command that does
// the same, selectable, so that the job can be scripted.
#pragma once

#include <QGroupBox>
#include <string>

#include "windows/file_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Windows {

class FileJobPanel : public QGroupBox {
  Q_OBJECT

 public:
  // `programFolder`: where the program looks for "GPS.ini" (settings/file_locations.h).
  explicit FileJobPanel(std::string programFolder, QWidget* parent = nullptr);

  // The job as the controls set it; the parameter file as it is found now.
  FileJob Job() const;
  // Shows the equivalent command line.
  void ShowCommand(const QString& command);
  // Looks for the parameter file again (the parameter window may have stored one).
  void RefreshParams();

 signals:
  void Changed();

 private:
  void CreateControls();
  // Shows the options that go with the chosen conversion.
  void ShowOptions();
  QString SystemName(const QComboBox* list, const QSpinBox* epsg) const;

  std::string programFolder_;
  std::string iniPath_;  // the parameter file found, empty: the built-in values
  QComboBox* conversion_ = nullptr;
  QLabel* stripLabel_ = nullptr;
  QComboBox* strip_ = nullptr;
  QCheckBox* ownStrip_ = nullptr;
  QLabel* params_ = nullptr;
  QLabel* fromLabel_ = nullptr;
  QComboBox* from_ = nullptr;
  QSpinBox* fromEpsg_ = nullptr;
  QLabel* toLabel_ = nullptr;
  QComboBox* to_ = nullptr;
  QSpinBox* toEpsg_ = nullptr;
  QLabel* anglesLabel_ = nullptr;
  QComboBox* angles_ = nullptr;
  QCheckBox* full_ = nullptr;
  QLineEdit* command_ = nullptr;
};

}  // namespace Windows
