#include "official/state_source.h"

#include <filesystem>
#include <system_error>

#include "files/data_files.h"
#include "files/platform_files.h"
#include "official/official_error.h"
#include "official/proj_context.h"
#include "states/default_file.h"
#include "states/error.h"

namespace Official {

namespace {

std::string Joined(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) text += (text.empty() ? "" : ", ") + folder;
  return text;
}

std::string WhatToInstall() {
  return std::string(" Die amtlichen Transformationen mit DHDN, S42/83 und RD/83 brauchen sie für das Gebiet "
                     "jedes Punktes. Bitte das Paket ") +
         ProgramPackage + " neu installieren, das sie mitbringt (in share/gk-wandler).";
}

std::shared_ptr<const StateLookup> Load(const std::vector<std::string>& folders) {
  std::string path;
  for (const std::string& folder : folders) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / States::StatesFileName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      path = candidate.lexically_normal().string();
      break;
    }
  }
  if (path.empty()) {
    throw Error(ErrorKind::MissingData, "Die Ländergrenzen (" + std::string(States::StatesFileName) +
                                            ") fehlen: in keinem der Datenordner (" + Joined(folders) + ")." +
                                            WhatToInstall());
  }
  try {
    return std::make_shared<const StateLookup>(States::LoadStateMap(path));
  } catch (const States::Error& e) {
    throw Error(ErrorKind::MissingData, std::string(e.what()) + "." + WhatToInstall());
  }
}

}  // namespace

StateSource::StateSource(std::vector<std::string> dataFolders) : dataFolders_(std::move(dataFolders)) {}

void StateSource::StartLoading() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!map_.valid()) map_ = std::async(std::launch::async, Load, dataFolders_).share();
}

const StateLookup& StateSource::Lookup() {
  StartLoading();
  return *map_.get();
}

std::shared_ptr<StateSource> StateSource::ForProcess() {
  static const std::shared_ptr<StateSource> source =
      std::make_shared<StateSource>(Files::DataFolders(Files::platform::ProgramFolder()));
  return source;
}

}  // namespace Official
