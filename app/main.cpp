// GK-Wandler: loads and shows the start window; the program ends when the
// start window is closed.  Given files (gkwandler FILE..., as a file manager
// opens them with the program), it shows the window "Dateien umrechnen" with
// those files instead, and ends when that window is closed.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "windows/file_window.h"
#include "windows/krass2gk.h"
#include "windows/pictures.h"
#include "files/platform_files.h"
#include "windows/platform_ui.h"
#include "settings/shift_settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(Windows::AppTitle());
  // The program speaks German whatever the system's language: Qt's own texts
  // (the file dialog's caption and buttons) too, where the translation exists.
  QTranslator qtGerman;
  if (qtGerman.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtGerman);
  }
  Windows::Pictures::Load();
  QApplication::setWindowIcon(QIcon(Windows::Pictures::AppIcon));

  // The datum-shift parameters and the profile file of this run, and the
  // user's message boxes, modal windows and file dialogs, shared by every
  // window.
  Settings::ShiftSettings settings{Files::platform::ProgramFolder()};
  Windows::PlatformUi ui;
  const QStringList files = QApplication::arguments().mid(1);
  if (!files.isEmpty()) {
    // Opened from the desktop with point files: the file window alone.
    Windows::FileWindow window(settings, ui);
    window.show();
    window.AddFiles(files);
    return QApplication::exec();
  }
  Windows::Krass2GK start(settings, ui);
  start.show();
  return QApplication::exec();
}
