// Module Dialog, non-window part: the profile file "GPS.ini" (beside the
// program or in the user's configuration folder, see file_locations.h) and
// the loading of the user's datum-shift parameters.
#pragma once

#include <array>
#include <string>

#include "constants.h"

namespace Dialog {

// Full path of the profile file that storing writes; set by LoadShiftParams.
extern std::string IniPath;

// Section and keys of the parameters, in the order of the ShiftParameters
// fields, with their default texts.
inline constexpr const char* IniSection = "GPS";
inline constexpr const char* IniFileName = "GPS.ini";
struct ShiftKey {
  const char* key;
  const char* defaultText;
  double Geoid::ShiftParameters::*field;
};
extern const std::array<ShiftKey, 7> ShiftKeys;

// Fills Geoid::ShiftParams key by key from the profile file that
// LocateProfile(ProgramFolder()) names to read, with the default texts for
// whatever is missing, and sets IniPath to the file that storing writes.
// An overflowing value raises error 6 with IniPath naming the file read.
void LoadShiftParams();

// The parameters that a given profile file holds (defaults where missing);
// raises error 6 for an overflowing value.
Geoid::ShiftParameters ReadShiftParams(const std::string& path);

// Writes all seven keys of a parameter set into the file at IniPath.
void StoreShiftParams(const Geoid::ShiftParameters& params);

// The value of key in section of the file at IniPath, or `fallback`; at most
// 511 characters.
std::string IniRead(const std::string& section, const std::string& key, const std::string& fallback);

// Sets key in section of the file at IniPath, creating its folder when it
// is missing.  A failed write raises error 75 naming the file.
void IniWrite(const std::string& section, const std::string& key, const std::string& value);

// The folder LoadShiftParams takes as the program's folder.  Tests and the
// command-line converter may set another; empty means the folder of the
// running program.
void SetProgramFolder(const std::string& folder);
std::string ProgramFolder();

}  // namespace Dialog
