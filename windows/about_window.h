// Über GK-Wandler: the program's name and version, its licence (MIT, the
// file LICENSE) and the notice with the licences and credits of what the
// program uses and ships (NOTICE, among them every shipped data set), both
// read from the package's documentation folder or the project.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace Windows {

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(const std::string& programFolder, QWidget* parent = nullptr);

 private:
  void CreateControls();

  QLabel* title_ = nullptr;
  QLabel* summary_ = nullptr;
  QPlainTextEdit* notice_ = nullptr;
  QPlainTextEdit* licence_ = nullptr;
};

}  // namespace Windows
