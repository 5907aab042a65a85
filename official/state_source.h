// The state boundaries for the official transformations: loaded once for
// all transformers that share the source (one per process for the program),
// on a thread of their own while PROJ prepares the operations, and read by
// all of them at once afterwards.
//
// The file (germany_states_simplify200.geojson) comes from the program's data
// folders; missing or damaged, it is an error that names the file and the
// package that brings it: the area of DHDN, S42/83 and RD/83 is never guessed
// from a bounding box instead.
#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "official/state_lookup.h"

namespace Official {

class StateSource {
 public:
  explicit StateSource(std::vector<std::string> dataFolders);
  StateSource(const StateSource&) = delete;
  StateSource& operator=(const StateSource&) = delete;

  // Starts loading the map on a thread of its own, unless it has started.
  void StartLoading();

  // The map, loaded; waits for the loading.  Throws Error(MissingData) when
  // the file is missing or damaged, each time it is asked.
  const StateLookup& Lookup();

  // The source of the process, on the data folders of files/data_files.h for
  // the running program.
  static std::shared_ptr<StateSource> ForProcess();

 private:
  std::vector<std::string> dataFolders_;
  std::mutex mutex_;
  std::shared_future<std::shared_ptr<const StateLookup>> map_;
};

}  // namespace Official
