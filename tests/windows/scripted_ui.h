// The user of the window tests, scripted so that nothing blocks: message
// boxes are recorded instead of shown; a modal window is shown, driven by
// `onModal` and closed through its title bar if it is still open; each
// file-open dialog is set up as the program sets it up (Qt's own dialog, not
// the platform's) and answered by `onFileDialog`, which selects a file and
// accepts or rejects; without it the dialog is cancelled.  A save dialog is
// answered by `onSaveDialog` with the path chosen for the proposed one
// (empty: cancelled).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QStringList>
#include <functional>

#include "windows/open_file_dlg.h"
#include "windows/ui.h"

class ScriptedUi : public Windows::Ui {
 public:
  void ShowMessage(const QString& text) override { messages << text; }

  int ShowModal(QDialog& dialog) override {
    ++modalOpenings;
    dialog.show();
    if (onModal) onModal(dialog);
    if (dialog.isVisible()) dialog.close();
    return dialog.result();
  }

  QString ChooseFile(const Windows::FileChoice& choice) override {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    Windows::SetUpOpenFileDlg(dialog, choice.filter, choice.initialFolder, choice.title, choice.multiple);
    if (onFileDialog) {
      onFileDialog(dialog);
    } else {
      dialog.reject();
    }
    return Windows::ChosenPath(dialog);
  }

  QStringList ChooseFiles(const Windows::FileChoice& choice) override {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    Windows::SetUpOpenFileDlg(dialog, choice.filter, choice.initialFolder, choice.title, choice.multiple);
    fileDialogFolders << dialog.directory().absolutePath();
    if (onFileDialog) {
      onFileDialog(dialog);
    } else {
      dialog.reject();
    }
    return dialog.result() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  }

  QString ChooseSaveFile(const Windows::SaveChoice& choice) override {
    savesProposed << choice.proposed;
    return onSaveDialog ? onSaveDialog(choice.proposed) : QString();
  }

  QStringList messages;
  int modalOpenings = 0;
  std::function<void(QDialog&)> onModal;
  std::function<void(QFileDialog&)> onFileDialog;
  std::function<QString(const QString& proposed)> onSaveDialog;
  QStringList fileDialogFolders;  // the folder each dialog of ChooseFiles opened in
  QStringList savesProposed;      // the file each save dialog proposed
};
