#include "load_error.h"

#include "current_error.h"
#include "number_text.h"
#include "error.h"
#include "platform_ui.h"
#include "text.h"

namespace Windows {

QString LoadErrorText(const QString& description, int number, const QString& path,
                      const QString& key) {
  QString text = QStringLiteral("Die Datum-Shift-Parameter konnten nicht geladen werden.\n\n");
  text += QStringLiteral("Fehler %1: %2\n").arg(number).arg(description);
  text += QStringLiteral("Datei: %1\n").arg(path);
  if (!key.isEmpty()) {
    text += QStringLiteral("Abschnitt [%1], Schlüssel \"%2\"\n")
                .arg(QString::fromLatin1(Dialog::IniSection), key);
  }
  text += QStringLiteral("\nBitte berichtigen Sie den Wert in der Datei. Das Programm wird beendet.");
  return text;
}

QString UnreadableShiftKey(const std::string& IniPath) {
  for (const Dialog::ShiftKey& k : Dialog::ShiftKeys) {
    try {
      Dialog::LeadingNumber(Dialog::IniRead(IniPath, Dialog::IniSection, k.key, k.defaultText));
    } catch (const Geoid::Error&) {
      return QString::fromLatin1(k.key);
    }
  }
  return {};
}

int ReportLoadError(const Dialog::ShiftSettings& settings) {
  const CurrentError error = TakeCurrentError();
  ShowMessage(LoadErrorText(error.description, error.number, FromFilePath(settings.IniPath),
                            UnreadableShiftKey(settings.IniPath)));
  RestoreNormalPointer();
  return LoadFailureExitCode;
}

}  // namespace Windows
