// The file-open dialog of the program: the user picks one existing file.
// Filters are written as "|"-separated label and pattern pairs, as the
// dialog record of the old common dialog took them.
#pragma once

#include <optional>

#include <QString>

#include "windows/ui.h"

class QFileDialog;

namespace Windows {

// The filter every caller gets when it names none.
QString DefaultOpenFileFilter();

// Shows a modal file-open dialog owned by the active window and returns
// the chosen file's path, or the empty text when the user cancels.
//   filter         label|pattern|label|pattern..., the first entry selected
//   initialFolder  the folder shown first; missing: the current folder
//   title          the caption; missing: the dialog's own caption
//   multiple       lets the user pick several files; the result is then
//                  the folder alone when more than one was picked
QString OpenFileDlg(const QString& filter = DefaultOpenFileFilter(),
                    const std::optional<QString>& initialFolder = std::nullopt,
                    const std::optional<QString>& title = std::nullopt, bool multiple = false);

// The two halves of OpenFileDlg around the user's answer.  SetUpOpenFileDlg
// sets up a dialog, not yet shown, for the arguments of OpenFileDlg;
// ChosenPath is OpenFileDlg's result for the dialog once it has been
// accepted or rejected.
void SetUpOpenFileDlg(QFileDialog& dialog, const QString& filter, const std::optional<QString>& initialFolder,
                      const std::optional<QString>& title, bool multiple);
QString ChosenPath(const QFileDialog& dialog);

// Sets up a save dialog, not yet shown: the proposed file's folder and
// name, the filter entries as for the open dialog.
void SetUpSaveFileDlg(QFileDialog& dialog, const SaveChoice& choice);

}  // namespace Windows
