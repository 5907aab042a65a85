// Conversions between the systems of system_names.h with the official datum
// transformations, through PROJ.
//
// How a point goes: from its system to the system's geographic coordinates
// (longitude, latitude), through the most accurate datum operation whose area
// holds the point (datum_operations.h: BeTA2007 for DHDN, EPSG:1775 for
// S42/83; never a ballpark fallback, never a silent step down when a grid of
// Debian's proj-data is missing), then into the target system, in the zone
// the target names or, for an auto zone, the one its longitude gives
// (zones.h).  Two systems on the same datum need no datum operation: the
// result then reports an operation with projectionOnly set, named
// NoDatumChangeName, with accuracy 0.
//
// Where DHDN, S42/83 or RD/83 take part in the datum operation, the point's
// state decides, never a bounding box (area_rules.h): a point outside the
// datum's region is an error that names it, and in a state with its own grid
// (state_grids.h: HeTA2010 in Hessen, SeTa2016 in the Saarland, BWTA2017 and
// NTv2_SN where the user has installed them) that grid replaces the nationwide
// one, unless GridChoice::Beta2007 asks for the nationwide one everywhere.  A
// point outside its state grid (a border strip the grid does not reach) gets
// the nationwide operation, and the result says why (GridFallback).  The state
// is looked up at the point's ETRS89 position: where the source is not on
// ETRS89, after the nationwide operation.
//
// Heights (heights.h): between two systems that state their kinds of height
// the height is converted with GCG2016 (and EGM96 where named) at the point's
// ETRS89 position; a system without a kind (Gauss-Krüger without +nhn) leaves
// it as it was given.  PROJ sees the height given all the same, as cs2cs does:
// through a seven-parameter set it moves the position a little (EPSG:1775:
// about 2 cm per kilometre of height); the grids do not depend on it.
//
// Threads: a Transformer owns its PROJ context and every PROJ object it made;
// it shares with others only the state boundaries of its TransformerSetup, which are
// safe to read from several threads.  Use one Transformer per thread; a
// Transformer must not be used by two threads at once.
//
// Speed: the operation search, the grids and the zones' projections are
// prepared once per pair of systems (on its first use or by Prepare) and
// kept; per point there are three calls into PROJ, a look through the few
// candidates' areas and, where a datum of the German survey takes part, a
// look into the cells of the state lookup (state_lookup.h).  The state
// boundaries are loaded once for all transformers of a TransformerSetup, on a thread of
// their own while the first of them prepares its operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "official/heights.h"
#include "official/official_error.h"
#include "official/operation.h"
#include "official/state_grids.h"
#include "official/system_names.h"

namespace Official {

class StateSource;

// A point in its system's own order (system_names.h): easting, northing, or
// latitude, longitude [degrees], or PROJ's order for EPSG:n; and a height.
struct Point {
  double first = 0.0;
  double second = 0.0;
  double height = 0.0;
  bool hasHeight = true;  // false: the point has no height; `height` is carried along untouched
};

// Which grid a DHDN or RD/83 point takes in a state with a grid of its own.
enum class GridChoice {
  StateGrid,  // the state's grid (state_grids.h), elsewhere the nationwide one
  Beta2007,   // the nationwide operation everywhere (BeTA2007; for RD/83 EPSG:15868), as earlier results were made
};

// What the transformers of one conversion read, and which grids they choose.
struct TransformerSetup {
  std::vector<std::string> dataFolders;  // the program's data folders, searched before PROJ's own
  std::string projDataDirectory;         // PROJ's data instead of its own search paths; empty: PROJ's own
  std::shared_ptr<StateSource> states;   // the state boundaries, loaded once for all that share them
  GridChoice grids = GridChoice::StateGrid;
};

// The running program's setup: the data folders of files/data_files.h, PROJ's
// own search paths, the process's state boundaries, the state grids.
TransformerSetup ProgramSetup();

// Why a point in a state with its own grid did not get it.
enum class GridFallback {
  None,          // it got it, or its state has none
  Forced,        // GridChoice::Beta2007
  NotInstalled,  // the user has not put the grid on PROJ's search path (BWTA2017, NTv2_SN)
  NotOffered,    // no operation between these two datums uses it (e.g. DHDN -> WGS 84)
  MissesPoint,   // the point lies outside the grid, or at a node without a value
};

// The state of a Result whose conversion looked none up.
inline constexpr int NoState = -1;

// How the coordinates of a system are written.
struct Axes {
  bool angular = false;        // latitude and longitude (a geographic system); else lengths
  bool degrees = false;        // angles in degrees
  bool latitudeFirst = false;  // angles with the latitude first
};

struct Result {
  Point point;                           // in the target's order, the height converted (or as given)
  System target;                         // the target with its zone: utm -> utm32 or utm33
  int targetEpsg = 0;                    // EPSG code of that system
  const Operation* operation = nullptr;  // what was used; owned by the Transformer, valid while it lives
  // The point's state (1-16, States::Outside) where the datum operation
  // involves DHDN, S42/83 or RD/83; NoState otherwise.
  int state = NoState;
  bool nearBorder = false;                // the state is uncertain (area_rules.h)
  const StateGrid* stateGrid = nullptr;   // the grid of the point's state, used or (fallback) not
  GridFallback fallback = GridFallback::None;
  const HeightStep* height = nullptr;     // how the height went; nullptr for a point without one
};

class Transformer {
 public:
  // ProgramSetup(): the program's data folders, then PROJ's own search paths
  // for proj.db and the grids (PROJ_DATA, the user's ~/.local/share/proj,
  // /usr/share/proj).
  Transformer();
  // The program's data folders, then projDataDirectory only: for a program
  // that brings its own PROJ data, and for tests.
  explicit Transformer(const std::string& projDataDirectory);
  explicit Transformer(TransformerSetup setup);
  ~Transformer();
  // A moved-from Transformer may only be assigned to or destroyed.
  Transformer(Transformer&&) noexcept;
  Transformer& operator=(Transformer&&) noexcept;
  Transformer(const Transformer&) = delete;
  Transformer& operator=(const Transformer&) = delete;

  // Prepares the conversion from -> to without converting a point: finds the
  // systems and the candidate operations, checks their grids and the height
  // grids, and loads the state boundaries where the pair needs them.  Throws
  // Error (UnknownSystem, UnsupportedSystem, MissingDatabase, MissingGrid,
  // MissingData, OutsideArea when PROJ knows no operation at all,
  // ProjFailure).  A pair that failed keeps its error: later calls raise it
  // again at once.
  void Prepare(const System& from, const System& to);

  // How the system's coordinates are written (for EPSG:n as PROJ's database
  // describes the system).  Throws Error as Prepare does for the system.
  Axes AxesOf(const System& system);

  // Converts one point with the TransformerSetup's choice of grids, or the one given.
  // Throws Error: those of Prepare, InvalidPoint for a coordinate that does
  // not fit its system (a latitude beyond ±90°, a longitude beyond ±180°, a
  // point its projection cannot take), OutsideArea for a point that no
  // operation covers, that lies outside its datum's region, or whose height
  // GCG2016 cannot convert.
  Result Transform(const System& from, const System& to, const Point& point);
  Result Transform(const System& from, const System& to, const Point& point, GridChoice grids);

  // The state of a result as the notes name it: "Hessen", "außerhalb
  // Deutschlands", with a word on a nearby border (area_rules.h); empty for
  // NoState.
  std::string PlaceText(const Result& result);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Official
