/*
 * Loads the state map lazily, once for all threads, and builds a plausibility checker on it. Both
 * hint queries go through Checker() and give empty text when loading failed. A failure's message
 * is kept in problem_ and published through failed_, so TakeNote can hand it out once.
 */
#include "pointfile/point_hints.h"

#include <utility>

#include "states/default_file.h"
#include "states/error.h"

namespace PointFile {

PointHints::PointHints(const std::string& programFolder)
    : load_([programFolder] { return States::LoadDefaultStateMap(programFolder); }) {}

const Plausibility::Checker* PointHints::Checker() {
  // The catch is inside the once-lambda, so a failed load still completes the call_once and is
  // never retried.
  std::call_once(loaded_, [this] {
    try {
      map_.emplace(load_());
      // The checker is built on the map held in map_, so the map must be emplaced first and stays
      // alive as long as the checker.
      checker_.emplace(*map_);
    } catch (const States::Error& e) {
      problem_ = e.what();
      // The release store comes after problem_ is written and pairs with the acquire load in
      // TakeNote, which then sees the whole message.
      failed_.store(true, std::memory_order_release);
    }
  });
  return checker_ ? &*checker_ : nullptr;
}

std::string PointHints::Hints(const Plausibility::Input& input) {
  const Plausibility::Checker* checker = Checker();
  return checker ? JoinHints(checker->Check(input).hints) : std::string();
}

std::string PointHints::HintsAbroad(const Plausibility::Input& input) {
  // The cheap test comes first, so the map is loaded only when an input may get a hint.
  if (!Plausibility::MayHintAbroad(input)) return {};
  const Plausibility::Checker* checker = Checker();
  return checker ? JoinHints(checker->HintsAbroad(input)) : std::string();
}

bool PointHints::TakeNote(std::string& note) {
  // The exchange lets only the first caller after a failure get the note.
  if (!failed_.load(std::memory_order_acquire) || noteTaken_.exchange(true)) return false;
  note = "Hinweise zu unplausiblen Punkten entfallen: " + problem_;
  return true;
}

std::string JoinHints(const std::vector<Plausibility::Hint>& hints) {
  std::string text;
  // Hints "a" and "b" give "a b".
  for (const Plausibility::Hint& hint : hints) text += (text.empty() ? "" : " ") + hint.text;
  return text;
}

}  // namespace PointFile
