#include "plausibility/hints.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "numbers/decimal_text.h"

namespace Plausibility {

namespace {

// Germany's box is widened by this on every side [degrees]: the datum left
// aside and ReadingTolerance, with room to spare.
constexpr double kBoxMargin = 0.1;
constexpr double kEarthRadius = 6371000.0;  // mean radius [m], for the rough separation of two readings
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// An easting with a two-digit zone number in front (32500000) [m].
constexpr double kZonePrefixedEasting = 10.0 * ZoneDigitWeight;

// Another reading of the input: what the hint names and where it would put the point.
struct Reading {
  HintKind kind;
  std::optional<Position> at;
  std::optional<std::array<double, 2>> swapped;
  std::string system;  // the system the numbers look like; empty: the input's own
  int zone = 0;        // the zone the reading takes, for the text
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

std::string GaussKruegerName(Entered entered, int zone) {
  return (entered == Entered::GaussKruegerKrassowski ? "s42gk" : "gk") + std::to_string(zone);
}

std::string UtmName(int zone, bool prefixed) { return "utm" + std::to_string(zone) + (prefixed ? "z" : ""); }

// A Gauss-Krüger input in the zone the user named, else in the zone its
// millions name.  Zone 0 (central meridian 0°) is no zone of any German
// survey: an easting below a million places no Gauss-Krüger point.
std::optional<Position> GaussKruegerAt(Entered entered, int zone, double easting, double northing) {
  const int own = zone != 0 ? zone : ZoneDigits(easting);
  if (own <= 0) return std::nullopt;
  return GaussKruegerReading(entered == Entered::GaussKruegerKrassowski, own, easting, northing);
}

// A UTM easting with the zone number in front, in that zone (which must be
// `zone` where the user named one).
std::optional<Position> UtmPrefixedAt(int zone, double easting, double northing) {
  const int own = ZoneDigits(easting);
  if (own < FirstUtmZone || (zone != 0 && own != zone)) return std::nullopt;
  return UtmReading(own, easting - own * ZoneDigitWeight, northing);
}

// Where the input as given lies.
std::optional<Position> GivenAt(const Input& in) {
  switch (in.entered) {
    case Entered::GaussKruegerBessel:
    case Entered::GaussKruegerKrassowski: return GaussKruegerAt(in.entered, in.zone, in.first, in.second);
    case Entered::Utm: return UtmReading(in.zone, in.first, in.second);
    case Entered::UtmZonePrefix: return UtmPrefixedAt(in.zone, in.first, in.second);
    case Entered::LatitudeLongitude: return GeographicReading(in.first, in.second);
  }
  return std::nullopt;
}

// The readings of a Gauss-Krüger Rechtswert as a UTM easting: six digits
// in each of Germany's zones, eight with the zone in front.
void AddUtmReadingsOfEasting(double easting, double northing, HintKind kind, Readings& r) {
  if (easting >= kZonePrefixedEasting) {
    const int zone = ZoneDigits(easting);
    r.Add({kind, UtmPrefixedAt(0, easting, northing), std::nullopt, UtmName(zone, true), zone});
  } else if (easting < ZoneDigitWeight) {
    for (int zone : {32, 33}) r.Add({kind, UtmReading(zone, easting, northing), std::nullopt, UtmName(zone, false), zone});
  }
}

// The readings other than the given one that a hint may name.
Readings OtherReadings(const Input& in) {
  Readings r;
  const double first = in.first, second = in.second;
  const std::array<double, 2> swapped{second, first};
  switch (in.entered) {
    case Entered::GaussKruegerBessel:
    case Entered::GaussKruegerKrassowski: {
      // The swapped values in the zone their own millions name, which the
      // hint names when the user named another.
      const int zone = ZoneDigits(second);
      r.Add({HintKind::Swapped, GaussKruegerAt(in.entered, 0, second, first), swapped,
             in.zone != 0 && zone != in.zone ? GaussKruegerName(in.entered, zone) : "", zone});
      AddUtmReadingsOfEasting(first, second, HintKind::LooksLikeUtm, r);
      break;
    }
    case Entered::Utm:
      r.Add({HintKind::Swapped, UtmReading(in.zone, second, first), swapped, "", in.zone});
      if (first >= kZonePrefixedEasting) {
        const int zone = ZoneDigits(first);
        r.Add({HintKind::LooksLikeUtmZonePrefix, UtmPrefixedAt(0, first, second), std::nullopt, UtmName(zone, true),
               zone});
      } else if (first >= ZoneDigitWeight) {
        const int zone = ZoneDigits(first);
        r.Add({HintKind::LooksLikeGaussKrueger, GaussKruegerAt(Entered::GaussKruegerBessel, 0, first, second),
               std::nullopt, GaussKruegerName(Entered::GaussKruegerBessel, zone), zone});
      }
      break;
    case Entered::UtmZonePrefix:
      r.Add({HintKind::Swapped, UtmPrefixedAt(in.zone, second, first), swapped, "", in.zone});
      if (first < ZoneDigitWeight) {
        for (int zone : {32, 33}) {
          if (in.zone == 0 || in.zone == zone) {
            r.Add({HintKind::LooksLikeUtmWithoutZone, UtmReading(zone, first, second), std::nullopt,
                   UtmName(zone, false), zone});
          }
        }
      } else if (first < kZonePrefixedEasting) {
        const int zone = ZoneDigits(first);
        r.Add({HintKind::LooksLikeGaussKrueger, GaussKruegerAt(Entered::GaussKruegerBessel, 0, first, second),
               std::nullopt, GaussKruegerName(Entered::GaussKruegerBessel, zone), zone});
      }
      break;
    case Entered::LatitudeLongitude:
      r.Add({HintKind::LatitudeLongitudeSwapped, GeographicReading(second, first), swapped, "", 0});
      break;
  }
  return r;
}

bool InBox(const States::LonLatBox& box, const Position& p) {
  return p.latitude >= box.min.latitude && p.latitude <= box.max.latitude && p.longitude >= box.min.longitude &&
         p.longitude <= box.max.longitude;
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
std::string ReadingText(const Input& in, const Reading& r, const std::string& state) {
  const std::string there = "Dann läge der Punkt in " + state;
  switch (r.kind) {
    case HintKind::Swapped:
      if (IsGaussKrueger(in.entered)) {
        return "Rechts- und Hochwert vertauscht? " + there +
               (r.system.empty() ? "" : " (Zone " + std::to_string(r.zone) + ", " + r.system + ")") + ".";
      }
      return "Ost- und Nordwert vertauscht? " + there + ".";
    case HintKind::LatitudeLongitudeSwapped: return "Breite und Länge vertauscht? " + there + ".";
    case HintKind::LooksLikeGaussKrueger:
      return "Der Ostwert sieht aus wie ein Gauß-Krüger-Rechtswert der Zone " + std::to_string(r.zone) + " (" +
             r.system + "). " + there + ".";
    case HintKind::LooksLikeUtm:
      if (r.system.back() == 'z') {
        return "Der Rechtswert sieht aus wie ein UTM-Ostwert mit der Zonennummer " + std::to_string(r.zone) +
               " vorn (" + r.system + "). " + there + ".";
      }
      return "Der Rechtswert sieht aus wie ein UTM-Ostwert der Zone " + std::to_string(r.zone) + " (" + r.system +
             "). " + there + ".";
    case HintKind::LooksLikeUtmZonePrefix:
      return "Der Ostwert trägt vorn die Zonennummer " + std::to_string(r.zone) + " (" + r.system + "). " + there +
             ".";
    case HintKind::LooksLikeUtmWithoutZone:
      return "Der Ostwert trägt keine Zonennummer vorn (" + r.system + "). " + there + ".";
    case HintKind::FarFromMeridian: break;
  }
  return there + ".";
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
  return MeridianOffset{zone, std::remainder(at.longitude - GaussKruegerMeridian(zone), 360.0)};
}

Hint FarFromMeridianHint(const Input& in, const MeridianOffset& offset, const Position& at,
                         const States::Place& place) {
  const int right = static_cast<int>(std::lround(at.longitude / GaussKruegerZoneWidth));
  Hint hint;
  hint.kind = HintKind::FarFromMeridian;
  hint.system = GaussKruegerName(in.entered, right);
  hint.state = place.state;
  hint.text = "Der Punkt liegt " + Numbers::DecimalText(std::abs(offset.degrees), 1) + "° " +
              (offset.degrees > 0 ? "östlich" : "westlich") + " des Mittelmeridians der Zone " +
              std::to_string(offset.zone) + " (" + Numbers::ShortDecimalText(GaussKruegerMeridian(offset.zone)) +
              "° Ost), weiter als eine Gauß-Krüger-Zone reicht: er gehört in Zone " + std::to_string(right) + " (" +
              hint.system + ", " + std::string(States::DisplayName(place)) + ").";
  return hint;
}

bool FarFromMeridian(const std::optional<MeridianOffset>& offset) {
  return offset && std::abs(offset->degrees) > MaxMeridianDistance;
}

}  // namespace

Checker::Checker(const States::StateMap& map) : map_(map), box_(map.GermanyBox()) {
  box_.min.longitude -= kBoxMargin;
  box_.min.latitude -= kBoxMargin;
  box_.max.longitude += kBoxMargin;
  box_.max.latitude += kBoxMargin;
}

Verdict Checker::Check(const Input& in) const {
  Verdict v;
  const std::optional<Position> given = GivenAt(in);
  if (given) v.given = map_.Find(given->latitude, given->longitude);
  v.abroad = Abroad(given, v.given);
  if (v.abroad) {
    const Readings readings = OtherReadings(in);
    for (int i = 0; i < readings.count; ++i) {
      const Reading& r = readings.list[static_cast<std::size_t>(i)];
      if (!r.at || !InBox(box_, *r.at)) continue;
      if (given && RoughDistance(*given, *r.at) < MinReadingSeparation) continue;
      const States::Place place = map_.Find(r.at->latitude, r.at->longitude);
      if (place.state == States::Outside) continue;
      v.hints.push_back({r.kind, ReadingText(in, r, std::string(place.name)), r.swapped, r.system, place.state});
    }
  }
  // The zone of a point in or near Germany, unless another reading explains the input.
  if (given && v.hints.empty() && InBox(box_, *given)) {
    const std::optional<MeridianOffset> offset = OffsetFromMeridian(in, *given);
    if (FarFromMeridian(offset)) v.hints.push_back(FarFromMeridianHint(in, *offset, *given, v.given));
  }
  return v;
}

std::vector<Hint> Checker::HintsAbroad(const Input& in) const {
  const std::optional<Position> given = GivenAt(in);
  if (given && InBox(box_, *given) && !FarFromMeridian(OffsetFromMeridian(in, *given))) {
    // Only another reading inside the box could lie in Germany.
    const Readings readings = OtherReadings(in);
    bool any = false;
    for (int i = 0; i < readings.count && !any; ++i) {
      const Reading& r = readings.list[static_cast<std::size_t>(i)];
      any = r.at && InBox(box_, *r.at);
    }
    if (!any) return {};
  }
  Verdict v = Check(in);
  if (!v.abroad) return {};
  return std::move(v.hints);
}

}  // namespace Plausibility
