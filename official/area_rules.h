// Whether a point lies where a datum's official transformation holds
// (datums.h: DHDN in Germany, S42/83 in the former East German states, RD/83
// in Saxony), decided by the state the point lies in, never by a bounding box.
//
// The state boundaries are simplified by SimplificationTolerance, so near a
// border the point's state is uncertain.  There the rule gives the benefit of
// the doubt: a point whose own state lies outside the region, but which has
// a state of the region within the tolerance around it (ProbeDistance, in
// eight directions), is taken as inside, and nearBorder says so for the note.
// Converting such a point costs nothing in accuracy (the grids and parameter
// sets reach well beyond the borders); refusing a point that lies in the
// region would.
#pragma once

#include <string>

#include "official/datums.h"
#include "official/state_lookup.h"

namespace Official {

// How far around a point near a border the rule looks for the region [m]:
// beyond the tolerance, so that a border this close is crossed.
inline constexpr double ProbeDistance = States::SimplificationTolerance + 50.0;

struct AreaDecision {
  bool inside = true;
  PointState place;  // the point's own state
};

// The decision for an ETRS89 (or WGS84) position [degrees].
AreaDecision DecideArea(const StateLookup& lookup, Region region, double latitude, double longitude);

// The error text for a point outside the region: "Der Punkt (Breite …°,
// Länge …°) liegt nicht in Deutschland: …".
std::string OutsideRegionText(const StateLookup& lookup, Region region, const PointState& place, double latitude,
                              double longitude);

// The state of a point as the notes and the window name it: "Hessen",
// "außerhalb Deutschlands"; near a border "Hessen (nahe einer Grenze, …: das
// Land ist dort unsicher)".
std::string PlaceText(const StateLookup& lookup, int state, bool nearBorder);

}  // namespace Official
