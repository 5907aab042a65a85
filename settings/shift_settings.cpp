#include "shift_settings.h"

#include "error.h"
#include "file_locations.h"
#include "number_text.h"
#include "platform_files.h"
#include "profile_file.h"
#include "replacing_file.h"

namespace Dialog {

const std::array<ShiftKey, 7> ShiftKeys = {{
    {"dx", "591.28", &Geoid::ShiftParameters::dx},
    {"dy", "81.35", &Geoid::ShiftParameters::dy},
    {"dz", "396.39", &Geoid::ShiftParameters::dz},
    {"dm", "9.822", &Geoid::ShiftParameters::dm},
    {"rotx", "-1.477", &Geoid::ShiftParameters::rotx},
    {"roty", "0.0736", &Geoid::ShiftParameters::roty},
    {"rotz", "1.458", &Geoid::ShiftParameters::rotz},
}};

Geoid::ShiftParameters ReadShiftParams(const std::string& path) {
  Geoid::ShiftParameters p{};
  for (const ShiftKey& k : ShiftKeys) {
    p.*k.field = LeadingNumber(ProfileRead(path, IniSection, k.key, k.defaultText));
  }
  return p;
}

void LoadShiftParams(ShiftSettings& settings) {
  const ProfileFiles files = LocateProfile(settings.programFolder);
  // While loading, IniPath names the file read, so that an unreadable value
  // is reported with the file that holds it; afterwards the file to store.
  settings.IniPath = files.read;
  // Field by field, so that an overflow leaves the fields before it loaded.
  for (const ShiftKey& k : ShiftKeys) {
    settings.ShiftParams.*k.field = LeadingNumber(IniRead(settings.IniPath, IniSection, k.key, k.defaultText));
  }
  settings.IniPath = files.store;
}

void StoreShiftParams(ShiftSettings& settings, const Geoid::ShiftParameters& params) {
  ProfileEntries entries;
  for (const ShiftKey& k : ShiftKeys) entries.emplace_back(k.key, NumberText(params.*k.field));
  // The user's configuration folder may not exist yet.
  if (!CreateFolderOf(settings.IniPath)) RaiseWriteError(settings.IniPath);
  ProfileWrite(settings.IniPath, IniSection, entries);
  settings.ShiftParams = params;
}

std::string IniRead(const std::string& IniPath, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  return ProfileRead(IniPath, section, key, fallback);
}

void IniWrite(const std::string& IniPath, const std::string& section, const std::string& key,
              const std::string& value) {
  if (!CreateFolderOf(IniPath)) RaiseWriteError(IniPath);
  ProfileWrite(IniPath, section, {{key, value}});
}

}  // namespace Dialog
