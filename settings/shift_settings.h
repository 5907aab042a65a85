// The user's datum-shift parameters Bessel -> WGS84 for one run of the
// program, and the profile file "GPS.ini" that keeps them between runs
// (beside the program or in the user's configuration folder, see
// file_locations.h).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "geodesy/constants.h"
#include "settings/shift_value_problems.h"

namespace Settings {

// Section and keys of the parameters, in the order of the ShiftParameters
// fields, with their default texts.  The defaults are a set of the program's
// own (no EPSG transformation has these values; a historic fit of unknown
// origin for all of Germany, in the coordinate frame convention of
// Helmert7).  It is the preset "BRD gesamt 2" of the parameter window
// (windows/shift_presets.h, with dm = 9.82 there): against BeTA2007 it is
// off by 2.36 m on average and up to 6.01 m at 14 towns over Germany, good
// in the south and poor in the north (tests/official/shift_presets_test.cpp).
inline constexpr const char* IniSection = "GPS";
inline constexpr const char* IniFileName = "GPS.ini";
struct ShiftKey {
  const char* key;
  const char* defaultText;
  double Geodesy::ShiftParameters::*field;
};
extern const std::array<ShiftKey, 7> ShiftKeys;

// The parameters that a profile file gives, and the values of it that are
// not taken (their keys hold the built-in values), in the order of
// ShiftKeys.
struct ShiftParamsReading {
  Geodesy::ShiftParameters params{};
  std::vector<ShiftValueProblem> problems;
};

// What the windows share for one run: the program's folder, the profile
// files and the user's parameter set.  The program holds one; every window
// that converts with the user's set or edits it is handed it.
struct ShiftSettings {
  explicit ShiftSettings(std::string folder) : programFolder(std::move(folder)) {}

  std::string programFolder;             // the folder that holds the program file
  std::string readPath;                  // the profile file the set was loaded from; set by LoadShiftParams
  std::string IniPath;                   // the profile file storing writes; set by LoadShiftParams
  Geodesy::ShiftParameters ShiftParams{};  // the user's set, zero until loaded
  // The values of readPath that the last load did not take; their keys hold
  // the built-in values until storing writes a whole set.
  std::vector<ShiftValueProblem> problems;
  // The problems the user has been told of (windows/load_error.h), so that
  // each is told once, however many windows load them.
  std::vector<ShiftValueProblem> reportedProblems;
};

// The one reader of the parameters: each key of ShiftKeys from the profile
// file at path, its default text where the file, the section or the key is
// missing.  A value that is not one number (ReadShiftValue) is not taken:
// its key gets the default and the value is listed among the problems.
// Nothing is raised for what the file holds.
ShiftParamsReading ReadShiftParams(const std::string& path);

// Names the two profile files of LocateProfile(programFolder), readPath and
// IniPath, and reads ShiftParams and problems from readPath
// (ReadShiftParams).
void LoadShiftParams(ShiftSettings& settings);

// Writes all seven keys of a parameter set into the file at IniPath in one
// replacement of the file (creating its folder when it is missing), then
// takes the set over into ShiftParams; the problems of the last load are
// gone with it, as the file that the next load reads holds the whole set.
// A failed write raises error 75 naming the file and changes nothing,
// neither the file nor the settings.
void StoreShiftParams(ShiftSettings& settings, const Geodesy::ShiftParameters& params);

// The value of key in section of the profile file at IniPath, or
// `fallback`; at most 511 characters.
std::string IniRead(const std::string& IniPath, const std::string& section, const std::string& key,
                    const std::string& fallback);

// Sets key in section of the profile file at IniPath, creating its folder
// when it is missing.  A failed write raises error 75 naming the file.
void IniWrite(const std::string& IniPath, const std::string& section, const std::string& key,
              const std::string& value);

}  // namespace Settings
