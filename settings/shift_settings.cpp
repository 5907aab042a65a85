#include "shift_settings.h"

#include <utility>
#include <vector>

#include "error.h"
#include "number_text.h"
#include "platform_files.h"
#include "profile_file.h"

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
  settings.IniPath = settings.programFolder + platform::PathSeparator() + IniFileName;
  // Field by field, so that an overflow leaves the fields before it loaded.
  for (const ShiftKey& k : ShiftKeys) {
    settings.ShiftParams.*k.field = LeadingNumber(IniRead(settings.IniPath, IniSection, k.key, k.defaultText));
  }
}

void StoreShiftParams(ShiftSettings& settings, const Geoid::ShiftParameters& params) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const ShiftKey& k : ShiftKeys) entries.emplace_back(k.key, NumberText(params.*k.field));
  ProfileWrite(settings.IniPath, IniSection, entries);
  settings.ShiftParams = params;
}

std::string IniRead(const std::string& IniPath, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  return ProfileRead(IniPath, section, key, fallback);
}

void IniWrite(const std::string& IniPath, const std::string& section, const std::string& key,
              const std::string& value) {
  ProfileWrite(IniPath, section, {{key, value}});
}

}  // namespace Dialog
