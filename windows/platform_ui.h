// The program's thin layer over Qt for what the windows need of the
// platform: the application's title, the real message box, modal display
// and file-open dialog (PlatformUi), the screen-wide mouse pointer and the
// regional decimal separator.
#pragma once

#include <QString>

#include "windows/ui.h"

namespace Windows {

// The application's title, caption of every message box.
QString AppTitle();

// The user at the screen: Qt's message box, QDialog::exec and the
// file-open dialog of OpenFileDlg.
class PlatformUi : public Ui {
 public:
  void ShowMessage(const QString& text) override;
  int ShowModal(QDialog& dialog) override;
  QString ChooseFile(const FileChoice& choice) override;
  QStringList ChooseFiles(const FileChoice& choice) override;
  QString ChooseSaveFile(const SaveChoice& choice) override;
};

// Sets the screen-wide mouse pointer back to the normal pointer.
void RestoreNormalPointer();

// The decimal separator of the user's regional settings: that of the
// default locale, which is the system's unless the program sets another.
QString DecimalSeparator();

}  // namespace Windows
