// Plausibility hints: whether an input as the user typed it places the
// point where no one would have meant it, and what was probably meant.
//
// The commonest gross errors are caught, each only where its reading is
// clear, since a wrong hint is worse than none:
//  - Rechts- and Hochwert (Ost- and Nordwert, latitude and longitude)
//    exchanged: the input lies outside Germany, the swapped values inside.
//  - one system's numbers typed as another's: a seven-digit Gauss-Krüger
//    Rechtswert given as a UTM easting, a six-digit UTM easting given as a
//    Gauss-Krüger Rechtswert, a UTM easting with the zone number in front
//    given as one without (or the other way round): the input lies outside
//    Germany, the other system's reading inside.
//  - a Gauss-Krüger point more than MaxMeridianDistance from its zone's
//    central meridian, in or near Germany: the zone is the wrong one.  Not
//    in a state whose land reaches into that zone's own strip: such a state
//    may keep one zone throughout (Bayern and Thüringen keep zone 4 up to
//    3° west of its meridian).
// An input that places a point abroad within NearGermanyBounds, in its
// zone, is taken as meant: a point in Austria or Bohemia given in zone
// 5 reads swapped in Bavaria, and is no swap.
// A point whose input lies in Germany gets no hint but the last; none for
// a point within ReadingTolerance (readings.h) of Germany's outline either,
// and no reading closer than MinReadingSeparation to the input's own place
// counts (near the line where Rechtswert equals Hochwert both are places
// someone may mean).
// A hint never changes a value: it offers the swapped values for the user
// to take over.
//
// How a window uses it (one Checker for the window's life, made once the
// state map is loaded):
//
//   const Plausibility::Checker checker(stateMap);
//   // The input as typed: the official window's source system and its two boxes
//   // (InputOf(SourceSystem(choice, first), first, second), official_input.h; a
//   // UTMREF, one text, has none); the classic windows with zone 0:
//   // GaussKruegerBessel (GK2GPS), GaussKruegerKrassowski (Krass2GK), LatitudeLongitude (GPS2GK).
//   const Plausibility::Input input{Plausibility::Entered::GaussKruegerBessel, 0, 5552000.0, 3477000.0};
//   const Plausibility::Verdict verdict = checker.Check(input);
//   for (const Plausibility::Hint& hint : verdict.hints) {
//     // hint.text: "Rechts- und Hochwert vertauscht? Dann läge der Punkt in Hessen."
//     // hint.swapped: {3477000, 5552000}; a button "Übernehmen" puts them into the two boxes
//     //   (and hint.system, when not empty, names the source to choose, here none);
//     //   no swapped values for the other kinds: the hint names the system to choose.
//   }
//   // verdict.given: the input's own place, DisplayName(verdict.given) under the map.
//
// official_input.h makes an Input of an official source system (gkconv
// transform, the official window).
//
// Cost (measured on the 2-core build machine): Check about 5 µs, most of
// it the state lookup of the input, two more lookups at most for an input
// abroad; MayHintAbroad (the classic conversions' test before anything
// else) 0.04 µs for a Gauss-Krüger point of zone 3 or 4 in Germany, about
// 0.3 µs for others (a lookup follows only where another reading lies in
// Germany's box: a Gauss-Krüger point of zone 5 near the line where
// Rechtswert equals Hochwert, and the implausible inputs).  A Checker only reads its map: it may be used from
// several threads at once.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plausibility/input.h"
#include "plausibility/readings.h"
#include "states/state_map.h"

namespace Plausibility {

// The farthest a Gauss-Krüger point lies from its zone's central meridian
// before the zone counts as the wrong one [degrees]: the German zones are
// used up to about 1.7° from it.
inline constexpr double MaxMeridianDistance = 2.0;

// The least distance between the input's own place and another reading for
// a hint [m]: a real swap or mix-up moves a German point by hundreds of
// kilometres.
inline constexpr double MinReadingSeparation = 50000.0;

// Germany's box, widened by 0.1° for the datum and ReadingTolerance
// [degrees]: every state area of the map lies inside (the map's own box is
// 5.867° to 15.042° E, 47.270° to 55.099° N).  A reading outside it lies
// outside Germany.
inline constexpr States::LonLatBox GermanyBounds{{5.76, 47.17}, {15.15, 55.20}};

// Where a point abroad may lie and still be a plausible input of its own
// [degrees]: GermanyBounds widened by 1.5° (some 100 to 170 km).  A swapped
// German point lands much farther (its Hochwert taken for a Rechtswert puts
// it 140 km or more east of its zone's meridian, beyond 2° there, or a
// Rechtswert taken for a Hochwert south of 45° N).
inline constexpr double NearGermanyMargin = 1.5;
inline constexpr States::LonLatBox NearGermanyBounds{
    {GermanyBounds.min.longitude - NearGermanyMargin, GermanyBounds.min.latitude - NearGermanyMargin},
    {GermanyBounds.max.longitude + NearGermanyMargin, GermanyBounds.max.latitude + NearGermanyMargin}};

enum class HintKind {
  Swapped,                  // Rechts- and Hochwert, or Ost- and Nordwert, exchanged
  LatitudeLongitudeSwapped, // latitude and longitude exchanged
  FarFromMeridian,          // Gauss-Krüger point in the wrong zone
  LooksLikeGaussKrueger,    // a UTM input that reads as Gauss-Krüger
  LooksLikeUtm,             // a Gauss-Krüger input that reads as UTM (with or without the zone in front)
  LooksLikeUtmZonePrefix,   // a UTM input without the zone in front that reads with it
  LooksLikeUtmWithoutZone,  // a UTM input with the zone in front that reads without it
};

struct Hint {
  HintKind kind = HintKind::Swapped;
  // German, one or two sentences: "Rechts- und Hochwert vertauscht? Dann läge
  // der Punkt in Niedersachsen."
  std::string text;
  // The values to take over, in the order of the input's boxes: the
  // swapped input for Swapped and LatitudeLongitudeSwapped, else nothing.
  std::optional<std::array<double, 2>> swapped;
  // The system the numbers look like, by the names of gkconv transform
  // ("gk3", "utm32", "utm33z"): the source to choose; empty where the input's
  // own system stays.
  std::string system;
  // The state (states/state_numbers.h) the meant point lies in; Outside
  // when unknown.
  int state = States::Outside;
};

struct Verdict {
  // Where the input as given lies; state Outside and borderDistance NaN
  // when it places no point at all (an easting in no zone).
  States::Place given;
  // The input lies outside Germany beyond ReadingTolerance, or nowhere.
  bool abroad = false;
  std::vector<Hint> hints;
};

class Checker {
 public:
  // The map must outlive the checker.
  explicit Checker(const States::StateMap& map);

  // Every hint for the input, with the input's own place.
  Verdict Check(const Input& input) const;

  // The hints for an input outside Germany only (the classic conversions,
  // which convert any point): the hints of another reading that Check gives
  // when the verdict is abroad, else none; no lookup where MayHintAbroad
  // says no.  Not the zone's hint (FarFromMeridian): it would need a lookup
  // for every point of a file in a zone stretched beyond 2°, in Germany
  // nearly all of them.
  std::vector<Hint> HintsAbroad(const Input& input) const;

 private:
  // Check; without placeGiven an input outside GermanyBounds is abroad
  // without a lookup (its place and distance stay unknown).
  Verdict Evaluate(const Input& input, bool placeGiven) const;

  // Whether the land of a state (or nothing abroad) reaches into the strip
  // of a Gauss-Krüger zone, 1.5° either side of its meridian.
  bool StateReachesZone(int state, int zone) const;

  const States::StateMap& map_;
  // Each state's land from west to east [degrees], by state number.
  std::array<std::array<double, 2>, States::StateCount + 1> landLongitudes_{};
};

// Whether HintsAbroad may give a hint for the input, without the map: false
// when every other reading lies well outside GermanyBounds.  For most points
// of a file a conversion then needs neither a lookup nor the map (rough
// readings: a tenth of a microsecond or so).
bool MayHintAbroad(const Input& input);

}  // namespace Plausibility
