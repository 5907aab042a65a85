// The program's thin layer over Qt for what the windows need of the
// platform: the application's title, the real message box, modal display
// and file-open dialog (PlatformUi), the screen-wide mouse pointer and the
// regional decimal separator.
#pragma once

#include <QString>

class QWidget;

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

// Keeps a window that is owned by another (a dialog window with a parent)
// out of the task bar on X11 too: it gets the state
// _NET_WM_STATE_SKIP_TASKBAR, which every task bar honours, besides the
// owner that most of them go by.  Call it before the window is first shown
// (Qt keeps the state when it maps the window).  On other platforms the
// owner alone keeps the window out, and nothing is done.
void KeepOutOfTaskBar(QWidget& window);

// Whether the window carries that state (false where there is no X11).
bool SkipsTaskBar(QWidget& window);

}  // namespace Windows
