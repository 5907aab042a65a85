#include "official/point_overview.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "numbers/angle_text.h"
#include "official/debian_grids.h"
#include "numbers/decimal_text.h"
#include "official/official_error.h"
#include "official/geodesic_distance.h"
#include "official/state_grids.h"
#include "official/use_note.h"
#include "official/utmref.h"
#include "official/zones.h"

namespace Official {

namespace {

constexpr const char* kEastNorth[] = {"Rechtswert (m)", "Hochwert (m)"};
constexpr SourceChoice kSourceChoices[] = {
    {"gk", {Family::DhdnGaussKrueger, 0, 0}, "DHDN Gauß-Krüger (Bessel), Zone aus dem Rechtswert", kEastNorth[0],
     kEastNorth[1]},
    {"s42gk", {Family::Pulkovo83GaussKrueger, 0, 0}, "S42/83 Gauß-Krüger (Krassowski), Zone aus dem Rechtswert",
     kEastNorth[0], kEastNorth[1]},
    {"rd83gk", {Family::Rd83GaussKrueger, 0, 0}, "RD/83 Gauß-Krüger (Sachsen), Zone aus dem Rechtswert",
     kEastNorth[0], kEastNorth[1]},
    {"etrs89", {Family::Etrs89Geographic, 0, 0}, "ETRS89 Breite, Länge (für Handempfänger gleich WGS84)",
     "Breite (Grad)", "Länge (Grad)"},
    {"utm32", {Family::Etrs89Utm, 32, 0}, "ETRS89/UTM Zone 32", "Ostwert (m)", "Nordwert (m)"},
    {"utm33", {Family::Etrs89Utm, 33, 0}, "ETRS89/UTM Zone 33", "Ostwert (m)", "Nordwert (m)"},
    {"utmref", {Family::Utmref, 0, 0}, "UTMREF (MGRS) auf ETRS89, etwa 32U NV 12345 67890", "UTMREF", ""},
};

// The title of a choice up to its first comma or parenthesis: "DHDN Gauß-Krüger".
std::string ShortTitle(const SourceChoice& choice) {
  const std::string title = choice.title;
  return title.substr(0, std::min(title.find(" ("), title.find(',')));
}

// A system in the zone errors of SourceSystem: by the short title of its
// choice, so that the user finds it in the list; a UTM system with the zone
// in front by the choice of its zone.
std::string ChoiceName(const System& system) {
  const Family family = system.family == Family::Etrs89UtmZonePrefix ? Family::Etrs89Utm : system.family;
  for (const SourceChoice& choice : kSourceChoices) {
    if (choice.system.family == family && (choice.system.zone == 0 || choice.system.zone == system.zone)) {
      return ShortTitle(choice);
    }
  }
  return SystemName(system);
}

constexpr SystemWording kChoiceWording{ChoiceName, "als Quellsystem wählen", " bis "};

constexpr std::array<const char*, OverviewRowCount> kRowTitles = {
    "DHDN Gauß-Krüger, Zone des Punktes",
    "DHDN Gauß-Krüger, Nachbarzone",
    "S42/83 Gauß-Krüger",
    "ETRS89 in Grad",
    "ETRS89 in Grad und Minuten",
    "ETRS89/UTM Zone 32",
    "ETRS89/UTM Zone 33",
    "UTMREF (MGRS)",
};

// The short names of the rows in the lines of the operations.
constexpr std::array<const char*, OverviewRowCount> kRowGroups = {
    "DHDN", "DHDN", "S42/83", "ETRS89", "ETRS89", "UTM 32", "UTM 33", "UTMREF",
};

constexpr std::string_view kBeta2007Grid = "BETA2007.gsb";
constexpr const char* kExact = "exakt (nur Abbildung)";
constexpr const char* kOutside = "außerhalb des Gebiets";

// BeTA2007 by its grid: DHDN to ETRS89 (EPSG:15948) and every operation built
// on it, such as WGS 84 to DHDN (EPSG:15949).
bool UsesBeta2007(const Operation& operation) {
  return std::any_of(operation.grids.begin(), operation.grids.end(),
                     [](const std::string& grid) { return DebianGridFile(grid) == kBeta2007Grid; });
}

std::string AccuracyText(const Operation& operation) {
  if (operation.projectionOnly) return kExact;
  return operation.accuracy ? Numbers::ShortDecimalText(*operation.accuracy) + " m" : "unbekannt";
}

OverviewEntry Entry(std::string title, const char* firstName, const char* secondName, std::string first,
                    std::string second, const Result& r) {
  OverviewEntry e;
  e.title = std::move(title);
  e.firstName = firstName;
  e.secondName = secondName;
  e.first = std::move(first);
  e.second = std::move(second);
  e.epsg = r.targetEpsg;
  e.operation = *r.operation;
  e.accuracy = AccuracyText(*r.operation);
  return e;
}

// A row of a Gauss-Krüger or UTM system: easting, northing in metres.
OverviewEntry GridEntry(std::string title, const char* east, const char* north, const Result& r) {
  return Entry(std::move(title), east, north, Numbers::DecimalPointText(r.point.first, MetreDecimals),
               Numbers::DecimalPointText(r.point.second, MetreDecimals), r);
}

OverviewEntry GaussKruegerEntry(std::string title, const Result& r) {
  return GridEntry(std::move(title), "Rechtswert", "Hochwert", r);
}

// The row of a system that does not take the point.
OverviewEntry UnavailableEntry(const char* title, const Error& error) {
  OverviewEntry e;
  e.title = title;
  e.accuracy = kOutside;
  e.unavailable = error.what();
  return e;
}

// The Gauss-Krüger zone next to `zone` on the side of the point's
// longitude, within the zones of the family.
int NeighbourZone(Family family, int zone, double longitude) {
  const ZoneRange range = Zones(family);
  const int side = longitude < zone * GaussKruegerZoneWidth ? -1 : 1;
  const int neighbour = zone + side;
  if (neighbour < range.first || neighbour > range.last) return zone - side;
  return neighbour;
}

std::string ZoneTitle(const char* system, int zone) { return std::string(system) + " Zone " + std::to_string(zone); }

std::vector<std::string> OperationLines(const std::array<OverviewEntry, OverviewRowCount>& entries) {
  struct Use {
    const Operation* operation;
    std::vector<std::string> groups;
  };
  std::vector<Use> uses;
  for (std::size_t row = 0; row < entries.size(); ++row) {
    const auto& op = entries[row].operation;
    if (!op || op->projectionOnly) continue;
    auto use = std::find_if(uses.begin(), uses.end(), [&](const Use& u) { return u.operation->name == op->name; });
    if (use == uses.end()) use = uses.insert(uses.end(), Use{&*op, {}});
    if (std::find(use->groups.begin(), use->groups.end(), kRowGroups[row]) == use->groups.end()) {
      use->groups.push_back(kRowGroups[row]);
    }
  }
  std::vector<std::string> lines;
  for (const Use& use : uses) {
    std::string line;
    for (const auto& group : use.groups) line += (line.empty() ? "" : ", ") + group;
    lines.push_back(line + ": " + OperationSummary(*use.operation));
  }
  return lines;
}

constexpr HeightKind kHeightChoices[] = {HeightKind::Normal, HeightKind::Ellipsoidal, HeightKind::Egm96};

// ETRS89 with heights of a kind, for the heights at the point's position.
System Etrs89With(HeightKind kind) {
  System system{Family::Etrs89Geographic, 0, 0};
  system.heights = kind == HeightKind::Normal  ? Heights::Nhn
                   : kind == HeightKind::Egm96 ? Heights::Egm96
                                               : Heights::Own;
  return system;
}

// The state line for the result that looked the state up.
std::string PlaceLine(Transformer& transformer, const System& source, const Point& point, const Result& r) {
  if (r.state == NoState) return {};
  std::string line = "Land: " + transformer.PlaceText(r);
  if (!r.stateGrid) return line;
  if (r.fallback != GridFallback::None) return line + "; " + FallbackText(r);
  line += std::string(" – Landesgitter ") + r.stateGrid->name + ", Genauigkeit " +
          Numbers::ShortDecimalText(r.stateGrid->accuracy) + " m";
  return line + "; BeTA2007 läge " + Numbers::DecimalText(Beta2007Departure(transformer, source, point), 2) +
         " m daneben";
}

std::vector<HeightEntry> HeightEntries(Transformer& transformer, double latitude, double longitude,
                                       const HeightInput& height) {
  std::vector<HeightEntry> entries;
  for (HeightKind kind : kHeightChoices) {
    HeightEntry e;
    e.kind = kind;
    e.title = HeightTitle(kind);
    const double value =
        kind == height.kind
            ? height.value
            : transformer.Transform(Etrs89With(height.kind), Etrs89With(kind), {latitude, longitude, height.value})
                  .point.height;
    e.value = Numbers::DecimalPointText(value, MetreDecimals);
    e.accuracy = HeightAccuracyText(height.kind, kind);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace

std::span<const SourceChoice> SourceChoices() { return kSourceChoices; }

std::span<const HeightKind> HeightChoices() { return kHeightChoices; }

std::string HeightTitle(HeightKind kind) { return std::string("Höhe ") + HeightKindText(kind); }

double Beta2007Departure(Transformer& transformer, const System& source, const Point& point) {
  const bool fromEtrs89 = source.family == Family::Etrs89Geographic || source.family == Family::Etrs89Utm ||
                          source.family == Family::Etrs89UtmZonePrefix;
  if (!fromEtrs89) {
    // The two ETRS89 positions, along the ellipsoid.
    const System etrs89{Family::Etrs89Geographic, 0, 0};
    const Result own = transformer.Transform(source, etrs89, point, GridChoice::StateGrid);
    const Result nationwide = transformer.Transform(source, etrs89, point, GridChoice::Beta2007);
    return GeodesicDistance(Geodesy::GRS80, own.point.first, own.point.second, nationwide.point.first,
                            nationwide.point.second);
  }
  // From ETRS89 the two grids part in DHDN: the two Gauss-Krüger points, in the plane.
  const System dhdn{Family::DhdnGaussKrueger, 0, 0};
  const Result own = transformer.Transform(source, dhdn, point, GridChoice::StateGrid);
  const Result nationwide = transformer.Transform(source, dhdn, point, GridChoice::Beta2007);
  return std::hypot(own.point.first - nationwide.point.first, own.point.second - nationwide.point.second);
}

const std::array<const char*, OverviewRowCount>& RowTitles() { return kRowTitles; }

System SourceSystem(const SourceChoice& choice, double first) {
  switch (choice.system.family) {
    case Family::DhdnGaussKrueger:
    case Family::Pulkovo83GaussKrueger:
    case Family::Rd83GaussKrueger: return {choice.system.family, SourceZone(choice.system, first, kChoiceWording), 0};
    case Family::Etrs89Utm: {
      // A plain UTM easting stays below a million metres; above, the zone is in front.
      if (first < ZoneDigitWeight) return choice.system;
      const System prefixed{Family::Etrs89UtmZonePrefix, choice.system.zone, 0};
      SourceZone(prefixed, first, kChoiceWording);
      return prefixed;
    }
    default: return choice.system;
  }
}

std::string OperationSummary(const Operation& operation) {
  for (const std::string& grid : operation.grids) {
    if (const StateGrid* own = StateGridOfFile(grid)) {
      return std::string(own->name) + " – " + DescribeOperation(operation) + " (Landesgitter " + own->forState + ")";
    }
  }
  if (!UsesBeta2007(operation)) return DescribeOperation(operation);
  return "BeTA2007 – " + DescribeOperation(operation) +
         " (Angabe der EPSG; innerhalb der Länder meist Zentimeter bis Dezimeter)";
}

Overview MakeOverview(Transformer& transformer, const System& source, const Point& point,
                      const std::optional<HeightInput>& height) {
  const System etrs89{Family::Etrs89Geographic, 0, 0};
  // The rows that every point of Germany has: ETRS89 and DHDN in its zone,
  // which is the source's own zone for a DHDN point.
  const Result geographic = transformer.Transform(source, etrs89, point);
  const System dhdn{Family::DhdnGaussKrueger,
                    source.family == Family::DhdnGaussKrueger ? SourceZone(source, point.first) : 0, 0};
  const Result own = transformer.Transform(source, dhdn, point);

  Overview overview;
  auto& e = overview.entries;
  const int zone = own.target.zone;
  e[DhdnOwnZoneRow] = GaussKruegerEntry(ZoneTitle("DHDN Gauß-Krüger", zone), own);
  const double latitude = geographic.point.first, longitude = geographic.point.second;
  e[Etrs89DegreesRow] = Entry(kRowTitles[Etrs89DegreesRow], "Breite", "Länge",
                               Numbers::DecimalPointText(latitude, DegreeDecimals), Numbers::DecimalPointText(longitude, DegreeDecimals),
                               geographic);
  e[Etrs89MinutesRow] = Entry(kRowTitles[Etrs89MinutesRow], "Breite", "Länge",
                              Numbers::AngleText(latitude, Numbers::AngleAxis::Latitude, Numbers::AngleStyle::Minutes),
                              Numbers::AngleText(longitude, Numbers::AngleAxis::Longitude, Numbers::AngleStyle::Minutes),
                              geographic);

  // The rows a point may lie outside of.
  auto optional = [&](OverviewRow row, const System& target, auto make) {
    try {
      e[row] = make(transformer.Transform(source, target, point));
    } catch (const Error& error) {
      if (error.Kind() != ErrorKind::OutsideArea) throw;
      e[row] = UnavailableEntry(kRowTitles[row], error);
    }
  };
  const int neighbour = NeighbourZone(Family::DhdnGaussKrueger, zone, longitude);
  optional(DhdnNeighbourZoneRow, {Family::DhdnGaussKrueger, neighbour, 0}, [&](const Result& r) {
    return GaussKruegerEntry(ZoneTitle("DHDN Gauß-Krüger", neighbour) + " (Nachbarzone)", r);
  });
  optional(S42Row, {Family::Pulkovo83GaussKrueger, 0, 0}, [&](const Result& r) {
    return GaussKruegerEntry(ZoneTitle("S42/83 Gauß-Krüger", r.target.zone), r);
  });
  for (const auto& [row, utmZone] : {std::pair{Utm32Row, 32}, std::pair{Utm33Row, 33}}) {
    optional(row, {Family::Etrs89Utm, utmZone, 0},
             [&, row = row](const Result& r) { return GridEntry(kRowTitles[row], "Ostwert", "Nordwert", r); });
  }
  // UTMREF from the ETRS89 position, which it only projects: the accuracy
  // of the ETRS89 row, whose line names the operation.
  e[UtmrefRow] = Entry(kRowTitles[UtmrefRow], "UTMREF", "", UtmrefText(latitude, longitude), "", geographic);
  e[UtmrefRow].epsg = 0;
  e[UtmrefRow].operation.reset();
  overview.operations = OperationLines(e);
  overview.place = PlaceLine(transformer, source, point, geographic.state != NoState ? geographic : own);
  if (height) overview.heights = HeightEntries(transformer, latitude, longitude, *height);
  return overview;
}

Overview UtmrefOverview(Transformer& transformer, std::string_view utmref) {
  const UtmrefPosition p = ReadUtmref(utmref);
  return MakeOverview(transformer, {Family::Etrs89Geographic, 0, 0}, {p.latitude, p.longitude, 0.0});
}

}  // namespace Official
