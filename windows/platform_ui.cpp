#include "windows/platform_ui.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

#include "windows/open_file_dlg.h"

namespace Windows {

QString AppTitle() { return QStringLiteral("GK-Wandler"); }

void PlatformUi::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int PlatformUi::ShowModal(QDialog& dialog) { return dialog.exec(); }

QString PlatformUi::ChooseFile(const FileChoice& choice) {
  return OpenFileDlg(choice.filter, choice.initialFolder, choice.title, choice.multiple);
}

QStringList PlatformUi::ChooseFiles(const FileChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow());
  SetUpOpenFileDlg(dialog, choice.filter, choice.initialFolder, choice.title, choice.multiple);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString PlatformUi::ChooseSaveFile(const SaveChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow());
  SetUpSaveFileDlg(dialog, choice);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                : QString();
}

void RestoreNormalPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

QString DecimalSeparator() { return QLocale().decimalPoint(); }

}  // namespace Windows
