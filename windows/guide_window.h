// Anleitung: the German user guide (docs/anleitung.md, installed into the
// package's documentation folder) shown with Qt's own Markdown rendering.
// When the guide cannot be found, the window says where it looked.
#pragma once

#include <QWidget>
#include <string>

class QTextBrowser;

namespace Windows {

// Where the project keeps the guide; installed by its file name.
inline constexpr const char* GuideSourcePath = "docs/anleitung.md";

class GuideWindow : public QWidget {
  Q_OBJECT

 public:
  // `programFolder`: the folder of the running program, from which an
  // installed guide is found (Files::FindDocumentFile).
  explicit GuideWindow(const std::string& programFolder, QWidget* parent = nullptr);

 private:
  void CreateControls();
  void ShowGuide(const std::string& programFolder);

  QTextBrowser* text_ = nullptr;
};

}  // namespace Windows
