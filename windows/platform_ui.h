// The program's thin layer over Qt for what the windows need of the
// platform: the application's title, the message box with one OK button,
// the modal display of a dialog, the screen-wide mouse pointer and the
// regional decimal separator.  Tests replace the message box and the modal
// display through hooks so that nothing blocks.
#pragma once

#include <functional>

#include <QString>

class QDialog;
class QWidget;

namespace Windows {

// The application's title, caption of every message box.
QString AppTitle();

// A message box with a single OK button and no icon, captioned with the
// application's title, modal for the whole program.
void ShowMessage(const QString& text);

// Replaces the message box (tests): the hook receives caption and text and
// returns at once.  An empty hook restores the real message box.
using MessageHook = std::function<void(const QString& caption, const QString& text)>;
void SetMessageHook(MessageHook hook);

// Sets the screen-wide mouse pointer back to the normal pointer.
void RestoreNormalPointer();

// Shows a dialog modally for the whole program and returns when it has been
// closed, with its result code (QDialog::Accepted or QDialog::Rejected).
int ShowModal(QDialog& dialog);

// Replaces the modal display (tests): the hook receives the dialog, which is
// already loaded, and drives it (clicks, closes) before it returns.  An empty
// hook restores the real modal display.
using ModalHook = std::function<void(QDialog& dialog)>;
void SetModalHook(ModalHook hook);

// The decimal separator of the user's regional settings: that of the
// default locale, which is the system's unless the program sets another.
QString DecimalSeparator();

}  // namespace Windows
