#include "windows/load_error.h"

#include <QStringList>

#include "windows/text.h"

namespace Windows {
namespace {

// "dx=591.28, dz=396.39": the built-in values of the keys of the problems.
QString BuiltInValues(const std::vector<Settings::ShiftValueProblem>& problems) {
  QStringList values;
  for (const Settings::ShiftValueProblem& p : problems) {
    for (const Settings::ShiftKey& k : Settings::ShiftKeys) {
      if (p.key == k.key) values << QStringLiteral("%1=%2").arg(QLatin1String(k.key), QLatin1String(k.defaultText));
    }
  }
  return values.join(QStringLiteral(", "));
}

}  // namespace

QString ShiftProblemsMessage(const std::string& path, const std::vector<Settings::ShiftValueProblem>& problems) {
  QString text = FromUtf8(Settings::ShiftProblemsText(ToUtf8(FromFilePath(path)), problems));
  text += QStringLiteral("\nFür %1 gilt der eingebaute Wert: %2.\n")
              .arg(problems.size() == 1 ? QStringLiteral("diesen Parameter") : QStringLiteral("diese Parameter"),
                   BuiltInValues(problems));
  text += QStringLiteral(
      "Speichern Sie die Parameter im Parameterfenster (in GK2GPS oder GPS2GK) mit "
      "„neue Werte übernehmen“; das berichtigt die Datei.");
  return text;
}

void ReportShiftProblems(Ui& ui, Settings::ShiftSettings& settings) {
  if (settings.problems.empty()) {
    settings.reportedProblems.clear();  // a later fault is news again
    return;
  }
  if (settings.problems == settings.reportedProblems) return;
  settings.reportedProblems = settings.problems;
  ui.ShowMessage(ShiftProblemsMessage(settings.readPath, settings.problems));
}

}  // namespace Windows
