#include "pointfile/bad_lines.h"

#include "pointfile/chunker.h"

namespace PointFile {
namespace {

// The number of values of a point in words.
const char* ValuesInWords(int values) {
  switch (values) {
    case 2: return "zwei";
    case 3: return "drei";
    default: return "zwei oder drei";
  }
}

}  // namespace

std::string ReasonOf(LineKind kind, const PointFields& p, const InputDialect& input) {
  const std::string column = "Spalte " + std::to_string(p.badColumn);
  const char* const values = ValuesInWords(input.Values());
  switch (kind) {
    case LineKind::NoPoint:
      return std::string("keine ") + values + " Zahlen gefunden";
    case LineKind::Ambiguous:
      return std::string("mehr als ") + values +
             " Zahlen hintereinander oder Winkel in gemischter Form: welche der Punkt sind, ist "
             "nicht eindeutig (Spalten mit -c angeben)";
    case LineKind::Overflow:
      return "Zahl außerhalb des Wertebereichs (Überlauf)";
    case LineKind::MissingColumn:
      return column + " fehlt";
    case LineKind::NotAValue:
      return column +
             (input.Shape().angles ? " ist keine Zahl und kein Winkel, wie er dort stehen kann" : " ist keine Zahl");
    case LineKind::BrokenAngle:
      return "Winkel nicht lesbar (Minuten und Sekunden unter 60, Dezimalstellen nur im letzten Teil)";
    case LineKind::SpansColumn:
      return column + ": Grad und Minuten reichen in eine andere gewählte Spalte";
    case LineKind::ThousandsSeparators:
      return column + " ist eine Zahl mit Tausendertrennzeichen (wie 3.477.000,00): die Tausendertrennzeichen entfernen";
    case LineKind::WrongHemisphere:
      return "Himmelsrichtung vertauscht: N oder S gehört zur Breite, E, O oder W zur Länge";
    case LineKind::PassThrough:
    case LineKind::Point:
      break;
  }
  return {};
}

std::string OverlongReason() { return "Zeile länger als " + std::to_string(MaxLineLength) + " Zeichen"; }

void AppendErrorLine(std::string& out, std::uint64_t lineNo, const std::string& reason) {
  out += "# Fehler in Zeile ";
  out += std::to_string(lineNo);
  out += ": ";
  out += reason;
}

void AppendMessageHead(std::string& messages, const std::string& name, std::uint64_t lineNo) {
  messages += "gkconv: ";
  if (!name.empty()) messages += name + ", ";
  messages += "Zeile ";
  messages += std::to_string(lineNo);
  messages += ": ";
}

void AppendNoteHead(std::string& messages, const std::string& name) {
  messages += "gkconv: ";
  if (!name.empty()) messages += name + ": ";
}

}  // namespace PointFile
