// The grids of single states that replace the nationwide one there: each
// state's own official transformation, more accurate than BeTA2007 (0.9 m as
// EPSG states it for the whole of Germany; the state grids 0.01 to 0.1 m).
//
//   state               grid       file                             operation                   accuracy
//   Hessen              HeTA2010   de_hvbg_hessen_HeTA2010.tif      EPSG:9940, DHDN -> ETRS89   0.1 m   shipped
//   Saarland            SeTa2016   de_lgvl_saarland_SeTa2016.tif    EPSG:9310, DHDN -> ETRS89   0.01 m  shipped
//   Baden-Württemberg   BWTA2017   de_lgl_bw_BWTA2017.tif           EPSG:9338, DHDN -> ETRS89   0.1 m   the user's
//   Sachsen             NTv2_SN    de_geosn_NTv2_SN.tif             EPSG:6948, RD/83 -> ETRS89  0.03 m  the user's
//
// The shipped ones are in the program's data folders; a missing or damaged
// one is an error.  PROJ takes a truncated GeoTIFF grid for one that misses
// the point (its blocks cannot be read) and opens some damaged ones only at
// the first point, so a shipped file is checked whole, by its size and
// fingerprint, before it is used.  The two others are too large to ship: used where a user
// has put them on PROJ's search path, passed over (with a note) elsewhere.
// PROJ 9.1's database knows SeTa2016, BWTA2017 and NTv2_SN by these file
// names, HeTA2010 only as HeTa2010.gsb: the program builds its operation
// itself, with PROJ's hgridshift as PROJ builds the others.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "official/datums.h"

namespace Official {

struct StateGrid {
  int state;                   // States::Hessen, …
  const char* name;            // "HeTA2010"
  const char* forState;        // "für Hessen", "für das Saarland"
  const char* file;            // as PROJ-data publishes it, the name PROJ searches for
  const char* databaseFile;    // as PROJ 9.1's database names the grid, if it differs; else nullptr
  const char* code;            // "EPSG:9940"
  const char* operationName;   // PROJ's name: "DHDN to ETRS89 (11)"
  double accuracy;             // as EPSG states it [m]
  Datum datum;                 // the datum it takes to ETRS89
  bool shipped;                // in the program's data folders
  std::uintmax_t bytes;        // the size of the shipped file; 0 for the user's
  std::uint64_t fingerprint;   // its FileFingerprint (data_file_errors.h); 0 for the user's
};

std::span<const StateGrid> StateGrids();

// The state grid of a grid file, by its file name or the name in PROJ's
// database, with or without a folder, ignoring case; nullptr for any other.
const StateGrid* StateGridOfFile(std::string_view name);

// The state grid of a state for a datum; nullptr when the state has none.
const StateGrid* StateGridOf(int state, Datum datum);

}  // namespace Official
