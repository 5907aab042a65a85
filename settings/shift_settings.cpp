#include "settings/shift_settings.h"

#include <optional>

#include "geodesy/error.h"
#include "settings/file_locations.h"
#include "numbers/number_text.h"
#include "files/platform_files.h"
#include "settings/profile_file.h"
#include "files/replacing_file.h"

namespace Settings {

const std::array<ShiftKey, 7> ShiftKeys = {{
    {"dx", "591.28", &Geodesy::ShiftParameters::dx},
    {"dy", "81.35", &Geodesy::ShiftParameters::dy},
    {"dz", "396.39", &Geodesy::ShiftParameters::dz},
    {"dm", "9.822", &Geodesy::ShiftParameters::dm},
    {"rotx", "-1.477", &Geodesy::ShiftParameters::rotx},
    {"roty", "0.0736", &Geodesy::ShiftParameters::roty},
    {"rotz", "1.458", &Geodesy::ShiftParameters::rotz},
}};

ShiftParamsReading ReadShiftParams(const std::string& path) {
  ShiftParamsReading reading;
  for (const ShiftKey& k : ShiftKeys) {
    const std::string text = IniRead(path, IniSection, k.key, k.defaultText);
    double value = 0;
    if (const std::optional<ShiftValueFault> fault = ReadShiftValue(text, value)) {
      reading.problems.push_back({k.key, text, *fault});
      value = Numbers::LeadingNumber(k.defaultText);
    }
    reading.params.*k.field = value;
  }
  return reading;
}

void LoadShiftParams(ShiftSettings& settings) {
  const ProfileFiles files = LocateProfile(settings.programFolder);
  settings.readPath = files.read;
  settings.IniPath = files.store;
  ShiftParamsReading reading = ReadShiftParams(settings.readPath);
  settings.ShiftParams = reading.params;
  settings.problems = std::move(reading.problems);
}

void StoreShiftParams(ShiftSettings& settings, const Geodesy::ShiftParameters& params) {
  ProfileEntries entries;
  for (const ShiftKey& k : ShiftKeys) entries.emplace_back(k.key, Numbers::NumberText(params.*k.field));
  // The user's configuration folder may not exist yet.
  if (!CreateFolderOf(settings.IniPath)) Files::RaiseWriteError(settings.IniPath);
  ProfileWrite(settings.IniPath, IniSection, entries);
  settings.ShiftParams = params;
  settings.problems.clear();
  settings.reportedProblems.clear();
}

std::string IniRead(const std::string& IniPath, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  return ProfileRead(IniPath, section, key, fallback);
}

void IniWrite(const std::string& IniPath, const std::string& section, const std::string& key,
              const std::string& value) {
  if (!CreateFolderOf(IniPath)) Files::RaiseWriteError(IniPath);
  ProfileWrite(IniPath, section, {{key, value}});
}

}  // namespace Settings
