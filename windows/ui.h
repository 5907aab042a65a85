// What the windows ask of the user outside their own controls: a message
// box, the modal display of a dialog and the choice of a file.  The program
// hands every window the platform's own (PlatformUi, platform_ui.h) as it
// hands them the shift settings; a test hands in a scripted user instead,
// who answers at once, so that nothing blocks.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QDialog;

namespace Windows {

// What a window asks of the file-open dialog: the arguments of OpenFileDlg
// (open_file_dlg.h); a missing folder or title as OpenFileDlg supplies it.
struct FileChoice {
  QString filter;
  std::optional<QString> initialFolder;
  std::optional<QString> title;
  bool multiple = false;
};

// What a window asks of the save dialog: its caption, the file proposed
// (folder and name) and the filter as OpenFileDlg takes it.
struct SaveChoice {
  QString title;
  QString proposed;
  QString filter;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // A message box with a single OK button and no icon, captioned with the
  // application's title, modal for the whole program; returns when the
  // user has closed it.
  virtual void ShowMessage(const QString& text) = 0;

  // Shows a loaded dialog, modal as the caller set it, and returns when it
  // has been closed, with its result code (QDialog::Accepted or
  // QDialog::Rejected).
  virtual int ShowModal(QDialog& dialog) = 0;

  // The path of the file the user picks in the file-open dialog, or the
  // empty text when the user cancels.
  virtual QString ChooseFile(const FileChoice& choice) = 0;

  // The paths of the files the user picks in the file-open dialog, several
  // at once when choice.multiple; none when the user cancels.
  virtual QStringList ChooseFiles(const FileChoice& choice) = 0;

  // The path the user names in the save dialog, or the empty text when the
  // user cancels.  The dialog asks before it names an existing file.
  virtual QString ChooseSaveFile(const SaveChoice& choice) = 0;

 protected:
  Ui() = default;
  Ui(const Ui&) = default;
  Ui& operator=(const Ui&) = default;
};

}  // namespace Windows
