// Moving a map's view out until it shows some positions as well: a point
// far abroad (swapped values, a wrong zone) is brought into sight rather
// than left beyond the edge.
#pragma once

#include <span>

#include "states/lon_lat.h"

namespace Windows {

class MapView;

// Zooms the view out about its middle, step by step, until every position
// lies inside it clear of its edges, the scale bar and the credit; where
// zooming out cannot show them all, centres the first of them.  True when
// the view was moved.
bool ReachPositions(MapView& view, std::span<const States::LonLat> positions);

}  // namespace Windows
