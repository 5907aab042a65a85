#include "official/system_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "official/official_error.h"

namespace Official {

namespace {

// One row of the name table.
struct NamedSystem {
  const char* name;
  Family family;
  int zone;  // 0: auto zone or no zones
  int epsg;  // 0: auto zone
  const char* description;
};

constexpr NamedSystem kNamedSystems[] = {
    {"gk2", Family::DhdnGaussKrueger, 2, 31466,
     "DHDN / Gauß-Krüger Zone 2 (Bessel), EPSG:31466; Rechtswert, Hochwert"},
    {"gk3", Family::DhdnGaussKrueger, 3, 31467,
     "DHDN / Gauß-Krüger Zone 3 (Bessel), EPSG:31467; Rechtswert, Hochwert"},
    {"gk4", Family::DhdnGaussKrueger, 4, 31468,
     "DHDN / Gauß-Krüger Zone 4 (Bessel), EPSG:31468; Rechtswert, Hochwert"},
    {"gk5", Family::DhdnGaussKrueger, 5, 31469,
     "DHDN / Gauß-Krüger Zone 5 (Bessel), EPSG:31469; Rechtswert, Hochwert"},
    {"gk", Family::DhdnGaussKrueger, 0, 0,
     "DHDN / Gauß-Krüger (Bessel), Zone 2–5: als Quelle aus der Millionenstelle des Rechtswerts, "
     "als Ziel die dem Punkt nächste; Rechtswert, Hochwert"},
    {"s42gk3", Family::Pulkovo83GaussKrueger, 3, 2397,
     "Pulkovo 1942(83) / Gauß-Krüger Zone 3 (Krassowski, S42/83), EPSG:2397; Rechtswert, Hochwert"},
    {"s42gk4", Family::Pulkovo83GaussKrueger, 4, 2398,
     "Pulkovo 1942(83) / Gauß-Krüger Zone 4 (Krassowski, S42/83), EPSG:2398; Rechtswert, Hochwert"},
    {"s42gk5", Family::Pulkovo83GaussKrueger, 5, 2399,
     "Pulkovo 1942(83) / Gauß-Krüger Zone 5 (Krassowski, S42/83), EPSG:2399; Rechtswert, Hochwert"},
    {"s42gk", Family::Pulkovo83GaussKrueger, 0, 0,
     "Pulkovo 1942(83) / Gauß-Krüger (Krassowski, S42/83), Zone 3–5: als Quelle aus der "
     "Millionenstelle des Rechtswerts, als Ziel die dem Punkt nächste; Rechtswert, Hochwert"},
    {"rd83gk4", Family::Rd83GaussKrueger, 4, 3398,
     "RD/83 / Gauß-Krüger Zone 4 (Sachsen, Bessel), EPSG:3398; Rechtswert, Hochwert"},
    {"rd83gk5", Family::Rd83GaussKrueger, 5, 3399,
     "RD/83 / Gauß-Krüger Zone 5 (Sachsen, Bessel), EPSG:3399; Rechtswert, Hochwert"},
    {"etrs89", Family::Etrs89Geographic, 0, 4258,
     "ETRS89 geografisch (für Handempfänger gleich WGS84), EPSG:4258; Breite, Länge in Grad"},
    {"utm32", Family::Etrs89Utm, 32, 25832, "ETRS89 / UTM Zone 32N, EPSG:25832; Ostwert, Nordwert"},
    {"utm33", Family::Etrs89Utm, 33, 25833, "ETRS89 / UTM Zone 33N, EPSG:25833; Ostwert, Nordwert"},
    {"utm", Family::Etrs89Utm, 0, 0,
     "ETRS89 / UTM, nur als Ziel: Zone 32 westlich von 12° O, Zone 33 ab 12° O; Ostwert, Nordwert"},
    {"utm32z", Family::Etrs89UtmZonePrefix, 32, 4647,
     "ETRS89 / UTM Zone 32N mit der Zonennummer vor dem Ostwert (32xxxxxx), EPSG:4647; "
     "Ostwert, Nordwert"},
    {"utm33z", Family::Etrs89UtmZonePrefix, 33, 5650,
     "ETRS89 / UTM Zone 33N mit der Zonennummer vor dem Ostwert (33xxxxxx), EPSG:5650; "
     "Ostwert, Nordwert"},
    {"utmref", Family::Utmref, 0, 0,
     "UTMREF (MGRS) auf ETRS89, wie Feuerwehr und Hilfsdienste es nutzen: Zone und Band, 100-km-Quadrat, "
     "Ost- und Nordwert in einer Angabe (32U NV 12345 67890; als Ziel auf 1 m)"},
};

constexpr std::string_view kEpsgPrefix = "epsg:";
constexpr const char* kEpsgDescription =
    "jedes Koordinatensystem, das PROJ kennt, in der Achsenfolge von PROJ "
    "(z. B. EPSG:4326: Breite, Länge)";

// The suffixes of the heights, in lower case, and how the list explains them.
constexpr std::string_view kNhnSuffix = "nhn";
constexpr std::string_view kEgm96Suffix = "egm96";
struct SuffixEntry {
  const char* name;
  const char* description;
};
constexpr SuffixEntry kSuffixEntries[] = {
    {"…+nhn",
     "hinter jedem Namen (gk3+nhn, utm32+nhn, etrs89+nhn): der dritte Wert ist eine Normalhöhe "
     "DHHN2016 (NHN), umgerechnet mit dem Quasigeoid GCG2016; ohne +nhn tragen etrs89 und utm… "
     "ellipsoidische Höhen (GRS80), die Gauß-Krüger-Systeme keine Höhenart: dort bleibt die Höhe, "
     "wie sie ist"},
    {"…+egm96",
     "hinter jedem Namen: Höhe über dem Geoid EGM96, wie Handempfänger sie zeigen (gegenüber "
     "GCG2016 in Deutschland im Median 0,17 m, in den Alpen bis 1,7 m daneben)"},
    {"EPSG:n+m",
     "System n mit den Höhen des Höhensystems m, wie PROJ es liest: EPSG:7837 (DHHN2016, wie "
     "+nhn) oder EPSG:5773 (EGM96, wie +egm96), z. B. EPSG:25832+7837"},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string ValidNames() {
  std::string names;
  for (const auto& s : kNamedSystems) {
    names += s.name;
    names += ", ";
  }
  return names + "EPSG:n (z. B. EPSG:25832); dahinter wahlweise +nhn, +egm96 oder bei EPSG:n +m (EPSG:25832+7837)";
}

[[noreturn]] void RaiseUnknown(std::string_view name) {
  throw Error(ErrorKind::UnknownSystem, "Unbekanntes Koordinatensystem „" + std::string(name) +
                                            "“. Gültige Namen: " + ValidNames() + ".");
}

// An EPSG code: one to nine digits, not zero; 0 for anything else.
int EpsgDigits(std::string_view digits) {
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  int code = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), code);
  return code;
}

// The system of a name without its heights.
System ParsePosition(std::string_view lower, std::string_view name) {
  if (lower.compare(0, kEpsgPrefix.size(), kEpsgPrefix) == 0) {
    const int code = EpsgDigits(lower.substr(kEpsgPrefix.size()));
    if (code == 0) RaiseUnknown(name);
    return {Family::Epsg, 0, code};
  }
  for (const auto& s : kNamedSystems) {
    if (lower == s.name) return {s.family, s.zone, 0};
  }
  RaiseUnknown(name);
}

// The heights of a suffix behind "+": nhn, egm96, or for EPSG:n the code of
// a vertical system the program converts.
void ParseHeights(std::string_view suffix, System& system, std::string_view name) {
  if (suffix == kNhnSuffix) {
    system.heights = Heights::Nhn;
    return;
  }
  if (suffix == kEgm96Suffix) {
    system.heights = Heights::Egm96;
    return;
  }
  const int code = system.family == Family::Epsg ? EpsgDigits(suffix) : 0;
  if (code == DhhnHeightEpsg || code == Egm96HeightEpsg) {
    system.heights = code == DhhnHeightEpsg ? Heights::Nhn : Heights::Egm96;
    system.verticalEpsg = code;
    return;
  }
  if (code != 0) {
    throw Error(ErrorKind::UnknownSystem,
                "Das Höhensystem EPSG:" + std::to_string(code) + " in „" + std::string(name) +
                    "“ rechnet das Programm nicht um: nur EPSG:7837 (DHHN2016, wie +nhn) und EPSG:5773 "
                    "(EGM96, wie +egm96).");
  }
  RaiseUnknown(name);
}

}  // namespace

ZoneRange Zones(Family family) {
  switch (family) {
    case Family::DhdnGaussKrueger: return {2, 5};
    case Family::Pulkovo83GaussKrueger: return {3, 5};
    case Family::Rd83GaussKrueger: return {4, 5};
    case Family::Etrs89Utm:
    case Family::Etrs89UtmZonePrefix: return {32, 33};
    case Family::Etrs89Geographic:
    case Family::Utmref:
    case Family::Epsg: break;
  }
  return {0, 0};
}

bool HasAutoZone(Family family) {
  return family == Family::DhdnGaussKrueger || family == Family::Pulkovo83GaussKrueger ||
         family == Family::Etrs89Utm;
}

System ParseSystem(std::string_view name) {
  const std::string lower = Lower(name);
  const std::size_t plus = lower.find('+');
  System system = ParsePosition(std::string_view(lower).substr(0, plus), name);
  if (plus != std::string::npos) ParseHeights(std::string_view(lower).substr(plus + 1), system, name);
  return system;
}

std::string SystemName(const System& system) {
  std::string name = "?";
  if (system.family == Family::Epsg) {
    name = "EPSG:" + std::to_string(system.epsg);
  } else {
    for (const auto& s : kNamedSystems) {
      if (s.family == system.family && s.zone == system.zone) name = s.name;
    }
  }
  if (system.verticalEpsg != 0) return name + "+" + std::to_string(system.verticalEpsg);
  switch (system.heights) {
    case Heights::Nhn: return name + "+" + std::string(kNhnSuffix);
    case Heights::Egm96: return name + "+" + std::string(kEgm96Suffix);
    case Heights::Own: break;
  }
  return name;
}

int EpsgCode(const System& system) {
  if (system.family == Family::Epsg) return system.epsg;
  for (const auto& s : kNamedSystems) {
    if (s.family == system.family && s.zone == system.zone) return s.epsg;
  }
  return 0;
}

bool NamedLatitudeFirst(Family family) { return family == Family::Etrs89Geographic; }

const std::vector<SystemEntry>& SystemList() {
  static const std::vector<SystemEntry> list = [] {
    std::vector<SystemEntry> entries;
    for (const auto& s : kNamedSystems) entries.push_back({s.name, s.description});
    entries.push_back({"EPSG:n", kEpsgDescription});
    for (const auto& s : kSuffixEntries) entries.push_back({s.name, s.description});
    return entries;
  }();
  return list;
}

}  // namespace Official
