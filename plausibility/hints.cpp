#include "plausibility/hints.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "numbers/decimal_text.h"

namespace Plausibility {

namespace {

constexpr double kEarthRadius = 6371000.0;  // mean radius [m], for the rough separation of two readings
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A northing below this lies south of GermanyBounds in every reading [m]:
// its footpoint latitude, which no point of the reading exceeds, is about
// 46.95° on Bessel's, Krassowski's and (UTM) the GRS80 ellipsoid.  Rough
// readings leave such points out at once.
constexpr double kSouthOfGermany = 5200000.0;
// An easting with a two-digit zone number in front (32500000) [m].
constexpr double kZonePrefixedEasting = 10.0 * ZoneDigitWeight;

// The system a reading takes the numbers in, where it is not the input's own.
enum class Named { Own, GaussKruegerBessel, GaussKruegerKrassowski, Utm, UtmZonePrefix };

// Another reading of the input: what the hint names and where it would put the point.
struct Reading {
  HintKind kind = HintKind::Swapped;
  std::optional<Position> at;
  bool swapped = false;  // the input's two numbers exchanged
  Named named = Named::Own;
  int zone = 0;  // the zone the reading takes
};

// Up to four other readings; which ones depends on the system.
struct Readings {
  std::array<Reading, 4> list;
  int count = 0;
  void Add(Reading reading) { list[static_cast<std::size_t>(count++)] = std::move(reading); }
};

bool IsGaussKrueger(Entered entered) {
  return entered == Entered::GaussKruegerBessel || entered == Entered::GaussKruegerKrassowski;
}

Named GaussKruegerNamed(Entered entered) {
  return entered == Entered::GaussKruegerKrassowski ? Named::GaussKruegerKrassowski : Named::GaussKruegerBessel;
}

// The name of gkconv transform for a system and zone: "gk3", "s42gk4", "utm32", "utm33z".
std::string SystemName(Named named, int zone) {
  const std::string z = std::to_string(zone);
  switch (named) {
    case Named::GaussKruegerBessel: return "gk" + z;
    case Named::GaussKruegerKrassowski: return "s42gk" + z;
    case Named::Utm: return "utm" + z;
    case Named::UtmZonePrefix: return "utm" + z + "z";
    case Named::Own: break;
  }
  return "";
}

// A Gauss-Krüger input in the zone the user named, else in the zone its
// millions name.  Zone 0 (central meridian 0°) is no zone of any German
// survey: an easting below a million places no Gauss-Krüger point.
// Whether a rough reading may leave the point out: it lies south of Germany.
bool FarSouth(double northing, Accuracy a) { return a == Accuracy::Rough && northing < kSouthOfGermany; }

std::optional<Position> GaussKruegerAt(Entered entered, int zone, double easting, double northing, Accuracy a) {
  const int own = zone != 0 ? zone : ZoneDigits(easting);
  if (own <= 0 || FarSouth(northing, a)) return std::nullopt;
  return GaussKruegerReading(entered == Entered::GaussKruegerKrassowski, own, easting, northing, a);
}

// A UTM easting with the zone number in front, in that zone (which must be
// `zone` where the user named one).
std::optional<Position> UtmPrefixedAt(int zone, double easting, double northing, Accuracy a) {
  const int own = ZoneDigits(easting);
  if (own < FirstUtmZone || (zone != 0 && own != zone) || FarSouth(northing, a)) return std::nullopt;
  return UtmReading(own, easting - own * ZoneDigitWeight, northing, a);
}

std::optional<Position> UtmAt(int zone, double easting, double northing, Accuracy a) {
  if (FarSouth(northing, a)) return std::nullopt;
  return UtmReading(zone, easting, northing, a);
}

// Where the input as given lies.
std::optional<Position> GivenAt(const Input& in, Accuracy a) {
  switch (in.entered) {
    case Entered::GaussKruegerBessel:
    case Entered::GaussKruegerKrassowski: return GaussKruegerAt(in.entered, in.zone, in.first, in.second, a);
    case Entered::Utm: return UtmAt(in.zone, in.first, in.second, a);
    case Entered::UtmZonePrefix: return UtmPrefixedAt(in.zone, in.first, in.second, a);
    case Entered::LatitudeLongitude: return GeographicReading(in.first, in.second);
  }
  return std::nullopt;
}

// The readings of a Gauss-Krüger Rechtswert as a UTM easting: six digits
// in each of Germany's zones, eight with the zone in front.
void AddUtmReadingsOfEasting(double easting, double northing, Accuracy a, Readings& r) {
  if (easting >= kZonePrefixedEasting) {
    r.Add({HintKind::LooksLikeUtm, UtmPrefixedAt(0, easting, northing, a), false, Named::UtmZonePrefix,
           ZoneDigits(easting)});
  } else if (easting < ZoneDigitWeight) {
    for (int zone : {32, 33}) {
      r.Add({HintKind::LooksLikeUtm, UtmAt(zone, easting, northing, a), false, Named::Utm, zone});
    }
  }
}

// The reading of a UTM easting of a million metres or more: with the zone
// in front (eight digits), else a Gauss-Krüger Rechtswert (seven).
void AddReadingsOfLongEasting(double easting, double northing, HintKind prefixed, Accuracy a, Readings& r) {
  const int zone = ZoneDigits(easting);
  if (easting >= kZonePrefixedEasting) {
    r.Add({prefixed, UtmPrefixedAt(0, easting, northing, a), false, Named::UtmZonePrefix, zone});
  } else if (easting >= ZoneDigitWeight) {
    r.Add({HintKind::LooksLikeGaussKrueger, GaussKruegerAt(Entered::GaussKruegerBessel, 0, easting, northing, a),
           false, Named::GaussKruegerBessel, zone});
  }
}

// The readings other than the given one that a hint may name.
Readings OtherReadings(const Input& in, Accuracy a) {
  Readings r;
  const double first = in.first, second = in.second;
  switch (in.entered) {
    case Entered::GaussKruegerBessel:
    case Entered::GaussKruegerKrassowski: {
      // The swapped values in the zone their own millions name, which the
      // hint names when the user named another.
      const int zone = ZoneDigits(second);
      r.Add({HintKind::Swapped, GaussKruegerAt(in.entered, 0, second, first, a), true,
             in.zone != 0 && zone != in.zone ? GaussKruegerNamed(in.entered) : Named::Own, zone});
      AddUtmReadingsOfEasting(first, second, a, r);
      break;
    }
    case Entered::Utm:
      r.Add({HintKind::Swapped, UtmAt(in.zone, second, first, a), true, Named::Own, in.zone});
      AddReadingsOfLongEasting(first, second, HintKind::LooksLikeUtmZonePrefix, a, r);
      break;
    case Entered::UtmZonePrefix:
      r.Add({HintKind::Swapped, UtmPrefixedAt(in.zone, second, first, a), true, Named::Own, in.zone});
      if (first < ZoneDigitWeight) {
        for (int zone : {32, 33}) {
          if (in.zone == 0 || in.zone == zone) {
            r.Add({HintKind::LooksLikeUtmWithoutZone, UtmAt(zone, first, second, a), false, Named::Utm, zone});
          }
        }
      } else if (first < kZonePrefixedEasting) {
        AddReadingsOfLongEasting(first, second, HintKind::LooksLikeUtmZonePrefix, a, r);
      }
      break;
    case Entered::LatitudeLongitude:
      r.Add({HintKind::LatitudeLongitudeSwapped, GeographicReading(second, first), true, Named::Own, 0});
      break;
  }
  return r;
}

bool InBox(const States::LonLatBox& box, const Position& p) {
  return p.latitude >= box.min.latitude && p.latitude <= box.max.latitude && p.longitude >= box.min.longitude &&
         p.longitude <= box.max.longitude;
}

// A box widened on every side [degrees]; a negative margin narrows it.
constexpr States::LonLatBox Widened(const States::LonLatBox& box, double margin) {
  return {{box.min.longitude - margin, box.min.latitude - margin},
          {box.max.longitude + margin, box.max.latitude + margin}};
}

// The distance of two readings on a sphere [m]; enough to tell 50 km from
// hundreds.
double RoughDistance(const Position& a, const Position& b) {
  const double meanLatitude = 0.5 * (a.latitude + b.latitude) * kRadiansPerDegree;
  const double dx = std::remainder(b.longitude - a.longitude, 360.0) * kRadiansPerDegree * std::cos(meanLatitude);
  const double dy = (b.latitude - a.latitude) * kRadiansPerDegree;
  return kEarthRadius * std::hypot(dx, dy);
}

bool Abroad(const std::optional<Position>& given, const States::Place& place) {
  return !given || (place.state == States::Outside && place.borderDistance > ReadingTolerance);
}

// The German text of a reading that places the point in `state`.
std::string ReadingText(const Input& in, const Reading& r, const std::string& system, const std::string& state) {
  const std::string there = "Dann läge der Punkt in " + state;
  switch (r.kind) {
    case HintKind::Swapped:
      if (IsGaussKrueger(in.entered)) {
        return "Rechts- und Hochwert vertauscht? " + there +
               (system.empty() ? "" : " (Zone " + std::to_string(r.zone) + ", " + system + ")") + ".";
      }
      return "Ost- und Nordwert vertauscht? " + there + ".";
    case HintKind::LatitudeLongitudeSwapped: return "Breite und Länge vertauscht? " + there + ".";
    case HintKind::LooksLikeGaussKrueger:
      return "Der Ostwert sieht aus wie ein Gauß-Krüger-Rechtswert der Zone " + std::to_string(r.zone) + " (" +
             system + "). " + there + ".";
    case HintKind::LooksLikeUtm:
      if (r.named == Named::UtmZonePrefix) {
        return "Der Rechtswert sieht aus wie ein UTM-Ostwert mit der Zonennummer " + std::to_string(r.zone) +
               " vorn (" + system + "). " + there + ".";
      }
      return "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone " + std::to_string(r.zone) + " (" + system +
             "). " + there + ".";
    case HintKind::LooksLikeUtmZonePrefix:
      return "Der Ostwert trägt vorn die Zonennummer " + std::to_string(r.zone) + " (" + system + "). " + there +
             ".";
    case HintKind::LooksLikeUtmWithoutZone:
      return "Der Ostwert trägt keine Zonennummer vorn (" + system + "). " + there + ".";
    case HintKind::FarFromMeridian: break;
  }
  return there + ".";
}

// How far a position lies east of a Gauss-Krüger zone's central meridian [degrees].
double OffsetOf(const Position& at, int zone) {
  return std::remainder(at.longitude - GaussKruegerMeridian(zone), 360.0);
}

// The zone a Gauss-Krüger input names, and how far its point lies from that
// zone's central meridian [degrees, east positive]; nothing for another input.
struct MeridianOffset {
  int zone = 0;
  double degrees = 0.0;
};

std::optional<MeridianOffset> OffsetFromMeridian(const Input& in, const Position& at) {
  if (!IsGaussKrueger(in.entered)) return std::nullopt;
  const int zone = in.zone != 0 ? in.zone : ZoneDigits(in.first);
  return MeridianOffset{zone, OffsetOf(at, zone)};
}

Hint FarFromMeridianHint(const Input& in, const MeridianOffset& offset, const Position& at,
                         const States::Place& place) {
  const int right = static_cast<int>(std::lround(at.longitude / GaussKruegerZoneWidth));
  Hint hint;
  hint.kind = HintKind::FarFromMeridian;
  hint.system = SystemName(GaussKruegerNamed(in.entered), right);
  hint.state = place.state;
  hint.text = "Der Punkt liegt " + Numbers::DecimalText(std::abs(offset.degrees), 1) + "° " +
              (offset.degrees > 0 ? "östlich" : "westlich") + " des Mittelmeridians der Zone " +
              std::to_string(offset.zone) + " (" + Numbers::ShortDecimalText(GaussKruegerMeridian(offset.zone)) +
              "° Ost), weiter als eine Gauß-Krüger-Zone reicht: er gehört in Zone " + std::to_string(right) + " (" +
              hint.system + ", " + std::string(States::DisplayName(place)) + ").";
  return hint;
}

// Whether a reading takes the numbers as Gauss-Krüger values.
bool IsGaussKruegerReading(const Input& in, const Reading& r) {
  return r.named == Named::GaussKruegerBessel || r.named == Named::GaussKruegerKrassowski ||
         (r.kind == HintKind::Swapped && IsGaussKrueger(in.entered));
}

bool FarFromMeridian(const std::optional<MeridianOffset>& offset) {
  return offset && std::abs(offset->degrees) > MaxMeridianDistance;
}

}  // namespace

bool MayHintAbroad(const Input& in) {
  // Another reading must lie in the box, and the input must not be a place
  // of its own near Germany, by rough readings RoughError clear of the
  // boxes' edges and of the zone's limit.
  const std::optional<Position> given = GivenAt(in, Accuracy::Rough);
  if (given && InBox(Widened(NearGermanyBounds, -RoughError), *given)) {
    const std::optional<MeridianOffset> offset = OffsetFromMeridian(in, *given);
    if (!offset || std::abs(offset->degrees) <= MaxMeridianDistance - RoughError) return false;
  }
  const States::LonLatBox outer = Widened(GermanyBounds, RoughError);
  const Readings readings = OtherReadings(in, Accuracy::Rough);
  for (int i = 0; i < readings.count; ++i) {
    const Reading& r = readings.list[static_cast<std::size_t>(i)];
    if (r.at && InBox(outer, *r.at)) return true;
  }
  return false;
}

Checker::Checker(const States::StateMap& map) : map_(map) {
  for (auto& range : landLongitudes_) range = {360.0, -360.0};
  for (const States::StateArea& area : map.Areas()) {
    if (area.ground != States::Ground::Land || !States::IsState(area.state)) continue;
    auto& range = landLongitudes_[static_cast<std::size_t>(area.state)];
    for (const States::Polygon& polygon : area.polygons) {
      for (const States::LonLat& corner : polygon.front()) {
        range[0] = std::min(range[0], corner.longitude);
        range[1] = std::max(range[1], corner.longitude);
      }
    }
  }
}

bool Checker::StateReachesZone(int state, int zone) const {
  if (!States::IsState(state)) return false;
  const auto& range = landLongitudes_[static_cast<std::size_t>(state)];
  const double meridian = GaussKruegerMeridian(zone), half = GaussKruegerZoneWidth / 2;
  return range[0] <= meridian + half && range[1] >= meridian - half;
}

Verdict Checker::Check(const Input& in) const { return Evaluate(in, true); }

Verdict Checker::Evaluate(const Input& in, bool placeGiven) const {
  Verdict v;
  const std::optional<Position> given = GivenAt(in, Accuracy::Exact);
  if (given && (placeGiven || InBox(GermanyBounds, *given))) {
    v.given = map_.Find(given->latitude, given->longitude);
    v.abroad = Abroad(given, v.given);
  } else {
    v.abroad = true;  // nowhere, or outside the box: abroad, its distance left unmeasured
  }
  const std::optional<MeridianOffset> offset = given ? OffsetFromMeridian(in, *given) : std::nullopt;
  // A point abroad near Germany, in its zone, is a place of its own.
  const bool ownPlace = given && InBox(NearGermanyBounds, *given) && !FarFromMeridian(offset);
  if (v.abroad && !ownPlace) {
    const Readings readings = OtherReadings(in, Accuracy::Exact);
    for (int i = 0; i < readings.count; ++i) {
      const Reading& r = readings.list[static_cast<std::size_t>(i)];
      if (!r.at || !InBox(GermanyBounds, *r.at)) continue;
      if (given && RoughDistance(*given, *r.at) < MinReadingSeparation) continue;
      const States::Place place = map_.Find(r.at->latitude, r.at->longitude);
      if (place.state == States::Outside) continue;
      if (IsGaussKruegerReading(in, r) && FarFromMeridian(MeridianOffset{r.zone, OffsetOf(*r.at, r.zone)}) &&
          !StateReachesZone(place.state, r.zone)) {
        continue;  // no zone of that state's survey
      }
      Hint hint{r.kind, "", std::nullopt, SystemName(r.named, r.zone), place.state};
      hint.text = ReadingText(in, r, hint.system, std::string(place.name));
      if (r.swapped) hint.swapped = std::array{in.second, in.first};
      v.hints.push_back(std::move(hint));
    }
  }
  // The zone of a point in or near Germany, unless another reading explains the input.
  if (given && v.hints.empty() && InBox(GermanyBounds, *given) && FarFromMeridian(offset) &&
      !StateReachesZone(v.given.state, offset->zone)) {
    v.hints.push_back(FarFromMeridianHint(in, *offset, *given, v.given));
  }
  return v;
}

std::vector<Hint> Checker::HintsAbroad(const Input& in) const {
  if (!MayHintAbroad(in)) return {};
  Verdict v = Evaluate(in, false);
  if (!v.abroad) return {};
  std::erase_if(v.hints, [](const Hint& h) { return h.kind == HintKind::FarFromMeridian; });
  return std::move(v.hints);
}

}  // namespace Plausibility
