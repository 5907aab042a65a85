#include "windows/open_file_dlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "numbers/number_text.h"
#include "windows/open_file_filter.h"
#include "windows/text.h"

namespace Windows {

QString DefaultOpenFileFilter() { return Windows::FromUtf8(DefaultFileFilter); }

QString OpenFileDlg(const QString& filter, const std::optional<QString>& initialFolder,
                    const std::optional<QString>& title, bool multiple) {
  QFileDialog dialog(QApplication::activeWindow());
  SetUpOpenFileDlg(dialog, filter, initialFolder, title, multiple);
  dialog.exec();
  return ChosenPath(dialog);
}

void SetUpOpenFileDlg(QFileDialog& dialog, const QString& filter, const std::optional<QString>& initialFolder,
                      const std::optional<QString>& title, bool multiple) {
  // The entries of the filter list; "*.txt" alone is an entry whose label is
  // *.txt and whose pattern is empty.  For such an entry we list the files
  // that the label names (our choice), so that the export's dialog shows
  // the *.txt files.
  QStringList nameFilters;
  for (const FilterEntry& entry : FilterEntries(ConvertFilter(Windows::ToUtf8(filter)))) {
    nameFilters << Windows::FromUtf8(NameFilterText(entry));
  }

  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // the list shows each entry's label as written; the patterns stay behind it
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!nameFilters.isEmpty()) {
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.first());
  }
  dialog.setDirectory(initialFolder ? *initialFolder : QDir::currentPath());
  if (title) dialog.setWindowTitle(*title);
}

void SetUpSaveFileDlg(QFileDialog& dialog, const SaveChoice& choice) {
  QStringList nameFilters;
  for (const FilterEntry& entry : FilterEntries(ConvertFilter(Windows::ToUtf8(choice.filter)))) {
    nameFilters << Windows::FromUtf8(NameFilterText(entry));
  }
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
  const QFileInfo proposed(choice.proposed);
  dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
  dialog.setWindowTitle(choice.title);
}

QString ChosenPath(const QFileDialog& dialog) {
  if (dialog.result() != QDialog::Accepted) return QString();

  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return QString();
  // Several files picked: the path list starts with their folder, and the
  // result is the text up to the first NUL of that list, the folder alone.
  const QString path = files.size() > 1 ? dialog.directory().absolutePath() : files.first();
  // the path up to its first NUL, as the old dialog's file buffer held it
  return Windows::FromUtf8(Numbers::StripNull(Windows::ToUtf8(QDir::toNativeSeparators(path))));
}

}  // namespace Windows
