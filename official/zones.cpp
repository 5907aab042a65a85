#include "official/zones.h"

#include <cmath>
#include <string>

#include "numbers/decimal_text.h"
#include "official/official_error.h"

namespace Official {

namespace {

std::string ZoneList(Family family, const SystemWording& wording) {
  const ZoneRange z = Zones(family);
  return "Zone " + std::to_string(z.first) + wording.through + std::to_string(z.last);
}

std::string Metres(double easting) { return Numbers::DecimalText(easting, 3); }

// "33xxxxxx": how a UTM easting carries its zone in front.
std::string ZoneInFront(int zone) { return std::to_string(zone) + "xxxxxx"; }

[[noreturn]] void RaiseWrongZone(const System& system, double easting, int digits, const SystemWording& wording) {
  System own = system;
  own.zone = digits;
  std::string hint = HasAutoZone(system.family)
                         ? wording.name(own) + " oder " + wording.name({system.family, 0, 0})
                         : wording.name(own);
  throw Error(ErrorKind::InvalidPoint,
              "Der Rechtswert " + Metres(easting) + " gehört zu Zone " + std::to_string(digits) + ", nicht zu " +
                  wording.name(system),
              ": bitte " + hint + " " + wording.request + ".");
}

int GaussKrueger(const System& system, double easting, const SystemWording& wording) {
  const ZoneRange range = Zones(system.family);
  const int digits = ZoneDigits(easting);
  if (digits < range.first || digits > range.last) {
    throw Error(ErrorKind::InvalidPoint,
                "Der Rechtswert " + Metres(easting) + " passt zu keiner Zone von " + wording.name(system) + " (" +
                    ZoneList(system.family, wording) + "): die Millionenstelle des Rechtswerts ist die Zonennummer.");
  }
  if (system.zone != 0 && digits != system.zone) RaiseWrongZone(system, easting, digits, wording);
  return digits;
}

int UtmWithPrefix(const System& system, double easting, const SystemWording& wording) {
  const int digits = ZoneDigits(easting);
  if (digits == system.zone) return digits;
  const ZoneRange range = Zones(system.family);
  if (digits >= range.first && digits <= range.last) {
    throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + Metres(easting) + " trägt die Zone " +
                                             std::to_string(digits) + " vorn: bitte " +
                                             wording.name({system.family, digits, 0}) + " " + wording.request + ".");
  }
  if (digits == 0) {
    throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + Metres(easting) + " trägt keine Zonennummer vorn (" +
                                             ZoneInFront(system.zone) + "), wie " + wording.name(system) +
                                             " sie verlangt: bitte " +
                                             wording.name({Family::Etrs89Utm, system.zone, 0}) + " " +
                                             wording.request + ".");
  }
  throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + Metres(easting) + " passt nicht zu " + wording.name(system) +
                                           ": ein UTM-Ostwert liegt unter 1000000 m oder trägt die Zonennummer "
                                           "vorn (" + ZoneInFront(system.zone) + ").");
}

int PlainUtm(const System& system, double easting, const SystemWording& wording) {
  if (system.zone == 0) {
    throw Error(ErrorKind::UnsupportedSystem,
                "„utm“ geht nur als Ziel: ein UTM-Ostwert nennt seine Zone nicht. Bitte utm32 oder utm33 "
                "angeben (oder utm32z, utm33z für Ostwerte mit der Zonennummer vorn).");
  }
  if (easting >= ZoneDigitWeight) {
    const ZoneRange prefixed = Zones(Family::Etrs89UtmZonePrefix);
    const int digits = ZoneDigits(easting);
    const int zone = digits >= prefixed.first && digits <= prefixed.last ? digits : system.zone;
    throw Error(ErrorKind::InvalidPoint, "Der Ostwert " + Metres(easting) + " hat die Zonennummer vorn: bitte " +
                                             wording.name({Family::Etrs89UtmZonePrefix, zone, 0}) + " statt " +
                                             wording.name(system) + " " + wording.request + ".");
  }
  return system.zone;
}

}  // namespace

int ZoneDigits(double easting) {
  const double digits = std::floor(easting / ZoneDigitWeight);
  // Far outside every zone also before the number could overflow an int.
  return digits >= 0.0 && digits < 1000.0 ? static_cast<int>(digits) : -1;
}

int SourceZone(const System& system, double easting, const SystemWording& wording) {
  switch (system.family) {
    case Family::DhdnGaussKrueger:
    case Family::Pulkovo83GaussKrueger:
    case Family::Rd83GaussKrueger: return GaussKrueger(system, easting, wording);
    case Family::Etrs89UtmZonePrefix: return UtmWithPrefix(system, easting, wording);
    case Family::Etrs89Utm: return PlainUtm(system, easting, wording);
    case Family::Etrs89Geographic:
    case Family::Utmref:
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
