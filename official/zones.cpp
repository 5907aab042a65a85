#include "zones.h"

#include <cmath>
#include <string>

#include "number_text.h"
#include "official_error.h"

namespace Official {

namespace {

std::string ZoneList(Family family) {
  const ZoneRange z = Zones(family);
  return std::to_string(z.first) + "–" + std::to_string(z.last);
}

[[noreturn]] void RaiseWrongZone(const System& system, double easting, int digits) {
  System own = system;
  own.zone = digits;
  std::string hint = HasAutoZone(system.family) ? SystemName(own) + " oder " + SystemName({system.family, 0, 0})
                                                : SystemName(own);
  throw Error(ErrorKind::InvalidPoint, "Der Rechtswert " + DecimalText(easting, 3) + " gehört zu Zone " +
                                           std::to_string(digits) + ", nicht zu " + SystemName(system) +
                                           ": bitte " + hint + " angeben.");
}

int GaussKrueger(const System& system, double easting) {
  const ZoneRange range = Zones(system.family);
  const int digits = ZoneDigits(easting);
  if (digits < range.first || digits > range.last) {
    throw Error(ErrorKind::InvalidPoint,
                "Der Rechtswert " + DecimalText(easting, 3) + " passt zu keiner Zone von " +
                    SystemName(system) + " (" + ZoneList(system.family) +
                    "): die Millionenstelle des Rechtswerts ist die Zonennummer.");
  }
  if (system.zone != 0 && digits != system.zone) RaiseWrongZone(system, easting, digits);
  return digits;
}

int UtmWithPrefix(const System& system, double easting) {
  const int digits = ZoneDigits(easting);
  if (digits != system.zone) {
    const ZoneRange range = Zones(system.family);
    if (digits >= range.first && digits <= range.last) RaiseWrongZone(system, easting, digits);
    throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + DecimalText(easting, 3) + " trägt nicht die Zone " +
                                             std::to_string(system.zone) + " vorn (" +
                                             std::to_string(system.zone) + "xxxxxx), wie " +
                                             SystemName(system) + " sie verlangt.");
  }
  return digits;
}

int PlainUtm(const System& system, double easting) {
  if (system.zone == 0) {
    throw Error(ErrorKind::UnsupportedSystem,
                "„utm“ geht nur als Ziel: ein UTM-Ostwert nennt seine Zone nicht. Bitte utm32 oder utm33 "
                "angeben (oder utm32z, utm33z für Ostwerte mit der Zonennummer vorn).");
  }
  if (easting >= ZoneDigitWeight) {
    throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + DecimalText(easting, 3) +
                                             " hat die Zonennummer vorn: bitte utm" + std::to_string(system.zone) +
                                             "z statt " + SystemName(system) + " angeben.");
  }
  return system.zone;
}

}  // namespace

int ZoneDigits(double easting) {
  const double digits = std::floor(easting / ZoneDigitWeight);
  // Far outside every zone also before the number could overflow an int.
  return digits >= 0.0 && digits < 1000.0 ? static_cast<int>(digits) : -1;
}

int SourceZone(const System& system, double easting) {
  switch (system.family) {
    case Family::DhdnGaussKrueger:
    case Family::Pulkovo83GaussKrueger:
    case Family::Rd83GaussKrueger: return GaussKrueger(system, easting);
    case Family::Etrs89UtmZonePrefix: return UtmWithPrefix(system, easting);
    case Family::Etrs89Utm: return PlainUtm(system, easting);
    case Family::Etrs89Geographic:
    case Family::Epsg: break;
  }
  return 0;
}

int TargetZone(const System& system, double longitude) {
  if (system.zone != 0 || !HasAutoZone(system.family)) return system.zone;
  const ZoneRange range = Zones(system.family);
  double zone = 0.0;
  if (system.family == Family::Etrs89Utm) {
    // UTM zone n spans 6n - 186° to 6n - 180° east.
    zone = std::floor((longitude + 180.0) / UtmZoneWidth) + 1.0;
  } else {
    // Gauss-Krüger zone k has its central meridian at 3k° east.
    zone = std::floor(longitude / GaussKruegerZoneWidth + 0.5);
  }
  if (!(zone >= range.first)) return range.first;  // also for a longitude that is not a number
  if (zone > range.last) return range.last;
  return static_cast<int>(zone);
}

}  // namespace Official
