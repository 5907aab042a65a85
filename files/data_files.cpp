#include "files/data_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Files {

std::vector<std::string> DataFolders(const std::string& programFolder) {
  std::vector<std::string> folders;
  if (const char* named = std::getenv(DataFolderVariable); named != nullptr && *named != '\0')
    folders.emplace_back(named);
  if (!programFolder.empty())
    folders.push_back((std::filesystem::path(programFolder) / InstalledRelativeFolder).lexically_normal().string());
  folders.emplace_back(GKW_INSTALL_DATA_DIR);
  folders.emplace_back(GKW_SOURCE_DATA_DIR);
  return folders;
}

std::string FindDataFile(std::string_view fileName, const std::string& programFolder) {
  for (const std::string& folder : DataFolders(programFolder)) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / std::filesystem::path(fileName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
  }
  return {};
}

std::vector<std::string> DocumentPlaces(std::string_view sourcePath, const std::string& programFolder) {
  const std::filesystem::path fileName = std::filesystem::path(sourcePath).filename();
  std::vector<std::string> places;
  if (!programFolder.empty())
    places.push_back(
        (std::filesystem::path(programFolder) / InstalledDocumentFolder / fileName).lexically_normal().string());
  places.push_back((std::filesystem::path(GKW_SOURCE_DIR) / std::filesystem::path(sourcePath)).lexically_normal().string());
  places.push_back((std::filesystem::path(GKW_INSTALL_DOC_DIR) / fileName).lexically_normal().string());
  return places;
}

std::string FindDocumentFile(std::string_view sourcePath, const std::string& programFolder) {
  for (const std::string& place : DocumentPlaces(sourcePath, programFolder)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(place, ec)) return place;
  }
  return {};
}

}  // namespace Files
