// One point in every system a user in Germany meets, converted with the
// official operations: DHDN Gauss-Krüger in the point's own zone and in the
// neighbouring one, S42/83 Gauss-Krüger, ETRS89 in degrees and in degrees
// and minutes, ETRS89/UTM zones 32 and 33.  Each value as the text to show
// and copy, with the operation that reached it.
//
// The point must lie where the official operations into ETRS89 and into
// DHDN reach (Germany): otherwise the whole overview is an error.  S42/83
// covers only the east of Germany; a point in the west gets that row marked
// as outside its area and every other row all the same.
//
// Where the point's state decides the datum operation, the overview names
// the state and the grid the point got; where that is a state grid, also how
// far the nationwide BeTA2007 would put the point from it.  A height entered
// with the point, in one of the three kinds of heights.h, is shown in all
// three, each with its accuracy; beyond GCG2016 that is an error.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "official/heights.h"
#include "official/operation.h"
#include "official/system_names.h"
#include "official/transformer.h"

namespace Official {

// A system the user can enter a point in, with the German names of its
// two coordinates.
struct SourceChoice {
  const char* key;  // the system's name (system_names.h); "rd83gk" for RD/83, which has no such name
  System system;    // zone 0 for a Gauss-Krüger zone taken from the easting
  const char* title;
  const char* firstName;
  const char* secondName;
};

// DHDN, S42/83 and RD/83 Gauss-Krüger (each with the zone from the
// easting), ETRS89 geographic, ETRS89/UTM zones 32 and 33, UTMREF.  UTMREF
// is one text, not two numbers: its secondName is empty, and a window reads
// its one box with UtmrefOverview.
std::span<const SourceChoice> SourceChoices();

// The system a point of the chosen source is read in: a Gauss-Krüger point
// in the zone its easting's millions name; a UTM point in the chosen zone,
// with the zone prefix (utm32z) when its easting carries the zone number in
// front (32xxxxxx), since a plain UTM easting stays below 1,000,000 m.
// Throws Error(InvalidPoint) in the terms of the list: a Gauss-Krüger
// easting whose millions name no zone of the system, a UTM easting that
// carries the other zone or no zone at all in front.
System SourceSystem(const SourceChoice& choice, double first);

// The rows of the overview, always in this order.
enum OverviewRow {
  DhdnOwnZoneRow,
  DhdnNeighbourZoneRow,
  S42Row,
  Etrs89DegreesRow,
  Etrs89MinutesRow,
  Utm32Row,
  Utm33Row,
  UtmrefRow,  // one value: the UTMREF text, 1 m (utmref.h)
  OverviewRowCount
};

// Decimals of the values: millimetres, and degrees to about 0.1 mm.
inline constexpr int MetreDecimals = 3;
inline constexpr int DegreeDecimals = 9;

// The title of each row before a point gives it its zones.
const std::array<const char*, OverviewRowCount>& RowTitles();

struct OverviewEntry {
  std::string title;                   // "DHDN Gauß-Krüger Zone 4"
  std::string firstName, secondName;   // "Rechtswert", "Hochwert"; "Breite", "Länge"; "Ostwert", "Nordwert"
  std::string first, second;           // the values as text; empty when unavailable
  std::string accuracy;                // "exakt (nur Abbildung)", "0,9 m", "außerhalb des Gebiets"
  std::string unavailable;             // why this system cannot take the point; empty when it can
  int epsg = 0;                        // code of the row's system
  std::optional<Operation> operation;  // what reached the row's system
};

// The point's height in one kind.
struct HeightEntry {
  HeightKind kind = HeightKind::Normal;
  std::string title;     // "Höhe NHN (DHHN2016)"
  std::string value;     // in metres with MetreDecimals, as text
  std::string accuracy;  // "exakt (eingegeben)", "0,02 m (GCG2016)", …
};

// A height entered with the point, and its kind.
struct HeightInput {
  double value = 0.0;
  HeightKind kind = HeightKind::Normal;
};

// The kinds a height is entered and shown in: NHN, ellipsoidal, EGM96.
std::span<const HeightKind> HeightChoices();

// "Höhe NHN (DHHN2016)" for each of HeightChoices.
std::string HeightTitle(HeightKind kind);

struct Overview {
  std::array<OverviewEntry, OverviewRowCount> entries;
  // The point's state and the grid it got: "Land: Hessen – Landesgitter
  // HeTA2010, Genauigkeit 0,1 m; BeTA2007 läge 0,31 m daneben"; empty where
  // no state was looked up.
  std::string place;
  // The height in each of HeightChoices; empty without a height.
  std::vector<HeightEntry> heights;
  // The datum operations used, one line for each, naming the rows it
  // served: "ETRS89, UTM 32, UTM 33: BeTA2007 – DHDN to ETRS89 (8), …".
  std::vector<std::string> operations;
};

// Converts the point from `source` into every row.  Throws Error as
// Transformer::Transform does; an S42/83 or neighbouring zone that the
// point lies outside of is marked in its row instead.  The UTMREF row comes
// from the ETRS89 row, with its accuracy; its operation is that row's.
Overview MakeOverview(Transformer& transformer, const System& source, const Point& point,
                      const std::optional<HeightInput>& height = std::nullopt);

// How far BeTA2007 would put a point from where its state grid puts it [m]:
// the distance of the two ETRS89 positions.  Throws Error as Transform.
double Beta2007Departure(Transformer& transformer, const System& source, const Point& point);

// The overview of a point given as UTMREF text (the source "utmref"): read
// on ETRS89 (ReadUtmref), then as MakeOverview from etrs89.  Throws Error
// (InvalidPoint for a text that is no UTMREF).
Overview UtmrefOverview(Transformer& transformer, std::string_view utmref);

// The German line of an operation: its common name where it has one
// (BeTA2007), PROJ's name, codes, accuracy and grids; for BeTA2007 what its
// accuracy means inside the states.
std::string OperationSummary(const Operation& operation);

}  // namespace Official
