// The plausibility hints (plausibility/hints.h) of a conversion's points,
// shared by the converters of all threads: gkconv transform adds them to
// the error line of a point the official operations do not take, the
// classic conversions write them on standard error for a point outside
// Germany ("gkconv: Zeile N: Hinweis: …") and convert it all the same.
//
// The state map is loaded once, by the first point that may need it
// (Plausibility::MayHintAbroad is true, or a transform error line): a file
// of points in Germany in their zones never loads it, and the ~150 ms of
// loading fall on the first suspicious point.  Without the states file the hints are
// left out: TakeNote gives one note for the user, once per run, and every
// conversion goes on as without hints.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plausibility/hints.h"
#include "plausibility/input.h"
#include "states/state_map.h"

namespace PointFile {

class PointHints {
 public:
  // The states file is looked for where the data locator looks for a
  // program in programFolder (states/default_file.h).
  explicit PointHints(const std::string& programFolder);
  // The map as `load` gives it, which throws States::Error when it cannot.
  explicit PointHints(std::function<States::StateMap()> load) : load_(std::move(load)) {}
  PointHints(const PointHints&) = delete;
  PointHints& operator=(const PointHints&) = delete;

  // Every hint for an input (Checker::Check), as one text; empty for none.
  std::string Hints(const Plausibility::Input& input);

  // The hints for an input outside Germany (Checker::HintsAbroad), as one
  // text; empty for none.  For most points no more than a test of a
  // tenth of a microsecond.
  std::string HintsAbroad(const Plausibility::Input& input);

  // The note that the hints are left out, for the first caller after the
  // states file was found missing or damaged; false for every other call.
  bool TakeNote(std::string& note);

 private:
  // The checker, with the map loaded on the first call; null without it.
  const Plausibility::Checker* Checker();

  std::function<States::StateMap()> load_;
  std::once_flag loaded_;
  std::optional<States::StateMap> map_;
  std::optional<Plausibility::Checker> checker_;
  std::string problem_;               // why the map is missing
  std::atomic<bool> failed_{false};   // set after problem_
  std::atomic<bool> noteTaken_{false};
};

// The text of several hints on one line.
std::string JoinHints(const std::vector<Plausibility::Hint>& hints);

}  // namespace PointFile
