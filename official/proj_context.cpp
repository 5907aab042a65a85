#include "official/proj_context.h"

#include <filesystem>
#include <system_error>

#include "official/official_error.h"

namespace Official {

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
#else
constexpr char kPathSeparator = ':';
#endif

// PROJ's own search paths, as PROJ would search them without paths of ours:
// the user's folder, then PROJ_DATA or PROJ's installed data.  PROJ reads
// its environment once per process; so does this.
const std::vector<std::string>& ProjOwnSearchPaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> list;
    const char* text = proj_info().searchpath;
    const std::string all = text ? text : "";
    for (std::size_t start = 0; start <= all.size();) {
      const std::size_t end = std::min(all.find(kPathSeparator, start), all.size());
      if (end > start) list.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return list;
  }();
  return paths;
}

}  // namespace

ProjContext::ProjContext(const std::vector<std::string>& dataFolders, const std::string& projDataDirectory)
    : ctx_(proj_context_create()), searchPaths_(dataFolders) {
  if (!ctx_) throw Error(ErrorKind::ProjFailure, "PROJ konnte nicht gestartet werden (kein Speicher?).");
  proj_log_func(ctx_.get(), this, &ProjContext::KeepMessage);
  // Grids come from the disk only: a download would make results depend on the network.
  proj_context_set_enable_network(ctx_.get(), 0);
  if (projDataDirectory.empty()) {
    const std::vector<std::string>& own = ProjOwnSearchPaths();
    searchPaths_.insert(searchPaths_.end(), own.begin(), own.end());
  } else {
    searchPaths_.push_back(projDataDirectory);
  }
  std::vector<const char*> paths;
  for (const std::string& path : searchPaths_) paths.push_back(path.c_str());
  proj_context_set_search_paths(ctx_.get(), static_cast<int>(paths.size()), paths.data());
}

void ProjContext::KeepMessage(void* self, int /*level*/, const char* message) {
  if (message) static_cast<ProjContext*>(self)->lastMessage_ = message;
}

void ProjContext::RequireDatabase() {
  if (databaseFound_) return;
  if (proj_context_get_database_path(ctx_.get()) == nullptr) {
    throw Error(ErrorKind::MissingDatabase, "Die PROJ-Datenbank proj.db wurde nicht gefunden (gesucht in: " +
                                                SearchPathText() + "). Bitte die Debian-Pakete " +
                                                DatabasePackages + " installieren.");
  }
  databaseFound_ = true;
}

std::string ProjContext::SearchPathText() const {
  std::string text;
  for (const std::string& path : searchPaths_) text += (text.empty() ? "" : ", ") + path;
  return text.empty() ? "den Suchpfaden von PROJ" : text;
}

std::string ProjContext::FindFile(std::string_view name) const {
  for (const std::string& folder : searchPaths_) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / std::filesystem::path(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace Official
