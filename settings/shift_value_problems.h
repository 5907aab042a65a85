// The values of "GPS.ini" that are not taken as parameters: a value must be
// one number as the program writes it, or its key keeps the built-in value.
// A decimal comma ("591,28"), a word, an empty value or a number beyond the
// range of a double would otherwise give a parameter metres or seconds off
// without a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Settings {

// Why a value is not taken.
enum class ShiftValueFault {
  NotANumber,  // empty, a word, a decimal comma, a number with more behind it
  Overflow,    // a number beyond the range of a double
  TooLong,     // as long as a value read can be: it may have been cut
};

// A value of the profile file that is not taken: its key and its text as
// the file holds it.
struct ShiftValueProblem {
  std::string key;
  std::string text;
  ShiftValueFault fault = ShiftValueFault::NotANumber;
  bool operator==(const ShiftValueProblem&) const = default;
};

// The number of a value text: one number in the forms that NumberText
// writes and LeadingNumber reads (Numbers::TryNumberText), and no longer
// than a value read can be.  Sets value and returns nothing, or returns the
// fault and leaves value alone.
std::optional<ShiftValueFault> ReadShiftValue(std::string_view text, double& value);

// The lines that name the file and each value not taken, with its key, its
// text (a long one shortened) and why, in German, each line ended by "\n":
//   Die Datei "/pfad/GPS.ini" enthält Datum-Shift-Parameter, die nicht gelesen werden können:
//     dx=591,28  (keine Zahl: Dezimaltrenner ist der Punkt ".")
std::string ShiftProblemsText(const std::string& path, const std::vector<ShiftValueProblem>& problems);

}  // namespace Settings
