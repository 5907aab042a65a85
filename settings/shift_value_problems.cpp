#include "settings/shift_value_problems.h"

#include "geodesy/error.h"
#include "numbers/number_text.h"
#include "settings/profile_file.h"

namespace Settings {
namespace {

// A value text in the message: at most this many characters of it.
constexpr std::size_t ShownCharacters = 40;

// The first `count` characters of UTF-8 text, "…" behind a cut.
std::string Shortened(const std::string& text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && characters++ == count) return text.substr(0, i) + "…";
  }
  return text;
}

std::string Why(const ShiftValueProblem& p) {
  switch (p.fault) {
    case ShiftValueFault::Overflow: return "Zahl zu groß";
    case ShiftValueFault::TooLong: return "zu lang, " + std::to_string(ProfileValueMax) + " Zeichen oder mehr";
    case ShiftValueFault::NotANumber: break;
  }
  if (p.text.empty()) return "leer";
  if (p.text.find(',') != std::string::npos) return "keine Zahl: Dezimaltrenner ist der Punkt \".\"";
  return "keine Zahl";
}

}  // namespace

std::optional<ShiftValueFault> ReadShiftValue(std::string_view text, double& value) {
  // A value as long as a read value can be may have lost its end.
  if (text.size() >= ProfileValueMax) return ShiftValueFault::TooLong;
  switch (Numbers::TryNumberText(text, value)) {
    case 0: return std::nullopt;
    case Geodesy::ErrOverflow: return ShiftValueFault::Overflow;
    default: return ShiftValueFault::NotANumber;
  }
}

std::string ShiftProblemsText(const std::string& path, const std::vector<ShiftValueProblem>& problems) {
  std::string text = "Die Datei \"" + path + "\" enthält Datum-Shift-Parameter, die nicht gelesen werden können:\n";
  for (const ShiftValueProblem& p : problems) {
    text += "  " + p.key + "=" + Shortened(p.text, ShownCharacters) + "  (" + Why(p) + ")\n";
  }
  return text;
}

}  // namespace Settings
