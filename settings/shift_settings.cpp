#include "shift_settings.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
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

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::string ProfileFileIn(const std::string& folder) {
  const std::string exact = folder + platform::PathSeparator() + IniFileName;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  // A file copied from Windows, where names are matched without regard to
  // case, may be "gps.ini" or "Gps.Ini"; the first in order is taken.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (SameNameIgnoringCase(name, IniFileName) && entry.is_regular_file(ec)) names.push_back(name);
  }
  if (names.empty()) return exact;
  std::sort(names.begin(), names.end());
  return folder + platform::PathSeparator() + names.front();
}

void LoadShiftParams(ShiftSettings& settings) {
  settings.IniPath = ProfileFileIn(settings.programFolder);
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
