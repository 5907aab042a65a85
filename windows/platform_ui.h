// The program's thin layer over Qt for what the windows need of the
// platform: the application's title, the message box with one OK button and
// the screen-wide mouse pointer.  Tests replace the message box through a
// hook so that nothing blocks.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace Ui {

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

}  // namespace Ui
