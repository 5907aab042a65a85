#include "shift_settings.h"

#include "error.h"
#include "file_locations.h"
#include "number_text.h"
#include "platform_files.h"
#include "profile_file.h"
#include "replacing_file.h"

namespace Dialog {

std::string IniPath;

const std::array<ShiftKey, 7> ShiftKeys = {{
    {"dx", "591.28", &Geoid::ShiftParameters::dx},
    {"dy", "81.35", &Geoid::ShiftParameters::dy},
    {"dz", "396.39", &Geoid::ShiftParameters::dz},
    {"dm", "9.822", &Geoid::ShiftParameters::dm},
    {"rotx", "-1.477", &Geoid::ShiftParameters::rotx},
    {"roty", "0.0736", &Geoid::ShiftParameters::roty},
    {"rotz", "1.458", &Geoid::ShiftParameters::rotz},
}};

namespace {
std::string programFolderOverride;
}

void SetProgramFolder(const std::string& folder) { programFolderOverride = folder; }

std::string ProgramFolder() {
  return programFolderOverride.empty() ? platform::ProgramFolder() : programFolderOverride;
}

Geoid::ShiftParameters ReadShiftParams(const std::string& path) {
  Geoid::ShiftParameters p{};
  for (const ShiftKey& k : ShiftKeys) {
    p.*k.field = LeadingNumber(ProfileRead(path, IniSection, k.key, k.defaultText));
  }
  return p;
}

void LoadShiftParams() {
  const ProfileFiles files = LocateProfile(ProgramFolder());
  // While loading, IniPath names the file read, so that an unreadable value
  // is reported with the file that holds it; afterwards the file to store.
  IniPath = files.read;
  // Field by field, so that an overflow leaves the fields before it loaded.
  for (const ShiftKey& k : ShiftKeys) {
    Geoid::ShiftParams.*k.field = LeadingNumber(IniRead(IniSection, k.key, k.defaultText));
  }
  IniPath = files.store;
}

void StoreShiftParams(const Geoid::ShiftParameters& params) {
  for (const ShiftKey& k : ShiftKeys) IniWrite(IniSection, k.key, NumberText(params.*k.field));
}

std::string IniRead(const std::string& section, const std::string& key, const std::string& fallback) {
  return ProfileRead(IniPath, section, key, fallback);
}

void IniWrite(const std::string& section, const std::string& key, const std::string& value) {
  // The user's configuration folder may not exist yet.
  if (!CreateFolderOf(IniPath)) RaiseWriteError(IniPath);
  ProfileWrite(IniPath, section, key, value);
}

}  // namespace Dialog
