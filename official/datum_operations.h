// The candidate operations from one geographic CRS to another, prepared once
// for a pair of datums, and the choice among them per point.
//
// PROJ lists every operation between the two datums (no ballpark: an
// operation that only swaps the ellipsoid is never a candidate).  Those whose
// grid is missing are passed over when Debian does not ship the grid and are
// an error when it does (debian_grids.h).  The rest are sorted by the
// accuracy that EPSG states, the most accurate first (unknown accuracy last;
// of two equal ones the one with the smaller area first, as PROJ does).  A
// point takes the first candidate whose area holds it: that is the most
// accurate operation for its place, e.g. BeTA2007 (0.9 m as EPSG states it,
// cm within the states) rather than the metre-level seven-parameter sets.
// When that candidate's grid misses the point (outside the grid, or a node
// without a value), the next candidate whose area holds it takes it, as
// PROJ's own proj_trans does.  A point outside every area is an error: there
// is no fallback.
//
// The areas are the bounding boxes in PROJ's database (EPSG describes the
// areas by polygons, PROJ keeps their boxes), so the box of "Germany -
// onshore" also takes in border strips of the neighbouring countries: the
// transformer decides the areas of DHDN, S42/83 and RD/83 by the point's
// state before (area_rules.h).
//
// An operation on the grid of a single state (state_grids.h) is no general
// candidate: it is kept apart, marked with its state grid, and taken only for
// points of its state.  Such a grid that the program ships must be there and
// readable (else Error(MissingData)); one the user may add is passed over
// when it is missing.
#pragma once

#include <memory>
#include <vector>

#include "official/grid_regions.h"
#include "official/operation.h"
#include "official/proj_context.h"

namespace Official {

// A bounding box in degrees; west > east when it crosses 180°.
struct Area {
  double west = -180.0, south = -90.0, east = 180.0, north = 90.0;
  bool Contains(double longitude, double latitude) const {
    if (latitude < south || latitude > north) return false;
    return west <= east ? longitude >= west && longitude <= east : longitude >= west || longitude <= east;
  }
};

struct StateGrid;

struct Candidate {
  Area area;
  PjPtr transform;  // longitude, latitude in the source's angle unit -> the same in the target
  Operation info;
  const StateGrid* stateGrid = nullptr;  // the state grid it uses; nullptr for a general one
  std::unique_ptr<RegionalGrid> regional;  // the same by parts of its grid (grid_regions.h), where built so

  // The operation for a point at longitude and latitude [degrees].
  PJ* For(double longitude, double latitude) const {
    return regional ? regional->For(longitude, latitude) : transform.get();
  }
};

// The candidates from sourceGeographic to targetGeographic, most accurate
// first, the general ones and those on a state grid alike.  Throws
// Error(MissingGrid) when a grid of Debian's proj-data is missing,
// Error(MissingData) when a state grid the program ships is missing or
// damaged, Error(OutsideArea) when PROJ knows no operation at all.
std::vector<Candidate> DatumCandidates(ProjContext& ctx, const PJ* sourceGeographic, const PJ* targetGeographic);

// The operation of a state grid that PROJ's database does not find by its
// file name (HeTA2010), built as PROJ builds the others: hgridshift between
// longitude and latitude in degrees, forward from the grid's datum to
// ETRS89, or inverse.  The grid is searched in the context's folders.
// Throws Error(MissingData) for a shipped grid that is missing or damaged.
Candidate StateGridCandidate(ProjContext& ctx, const StateGrid& grid, bool inverse);

// Index of the first candidate from index `from` on whose area holds the
// point, -1 when none does.
int ChooseCandidate(const std::vector<Candidate>& candidates, double longitude, double latitude, int from = 0);

// The union of the candidates' areas, for the message about a point outside.
Area CoveredArea(const std::vector<Candidate>& candidates);

}  // namespace Official
