// The state a point lies in, quickly enough to ask for every point of a
// file.  StateMap::Find (states/state_map.h) takes a few microseconds, more
// than the whole official conversion of a point; most points lie far from
// any border, where the answer holds for a whole neighbourhood.
//
// The lookup keeps a grid of cells over Germany in six sizes, from about
// 35 km down to about 1 km, each halving the one above.  A cell is settled by
// one look into the map at its centre: when the nearest border lies farther
// than the cell's half diagonal plus CellMargin, the whole cell lies in that
// state (or abroad) and no point in it is near a border; otherwise the cell
// is crossed and its four smaller cells are looked at in turn.  A point in a
// crossed cell of the smallest size asks the map itself.  Cells are settled
// the first time a point falls into them, by whichever thread comes first
// (the answer is the same whoever computes it), so that a file of points
// around one town settles only the cells around it.
//
// Find may be called from several threads at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "states/constants.h"
#include "states/state_map.h"

namespace Official {

// What the conversions need to know about a point's place.
struct PointState {
  int state = States::Outside;  // 1-16, or States::Outside abroad
  // Closer to a state border (or to Germany's outline) than the boundaries
  // were simplified: the state, or being abroad, is uncertain.
  bool nearBorder = false;
  // Distance to the nearest border [m] where the map was asked; NaN for a
  // point in a settled cell (then farther than SimplificationTolerance).
  double borderDistance = std::numeric_limits<double>::quiet_NaN();
};

// Beyond a cell's half diagonal, how much farther the nearest border must lie
// for the cell to be settled [m]: the simplified areas of two neighbours
// overlap or leave a gap up to twice the simplification wide, so a border
// (SimplificationTolerance) and such a strip beside it, with room to spare.
inline constexpr double CellMargin = 2.0 * States::SimplificationTolerance + 100.0;

class StateLookup {
 public:
  explicit StateLookup(States::StateMap map);
  StateLookup(const StateLookup&) = delete;
  StateLookup& operator=(const StateLookup&) = delete;

  // The state of an ETRS89 (or WGS84) position [degrees], as StateMap::Find
  // gives it.
  PointState Find(double latitude, double longitude) const;

  // The state of the position straight from the map, with its distance.
  PointState FindInMap(double latitude, double longitude) const;

  const States::StateMap& Map() const { return map_; }

 private:
  // What a cell is known to be: unknown, crossed by a border, or wholly in a
  // state (SettledBase + state).
  static constexpr std::uint8_t Unknown = 0;
  static constexpr std::uint8_t Crossed = 1;
  static constexpr std::uint8_t SettledBase = 2;

  struct Level {
    int rows = 0, columns = 0;
    double latitudeStep = 0.0, longitudeStep = 0.0;  // [degrees]
    std::unique_ptr<std::atomic<std::uint8_t>[]> cells;
  };

  std::uint8_t Settle(const Level& level, int row, int column) const;

  States::StateMap map_;
  double south_ = 0.0, west_ = 0.0, north_ = 0.0, east_ = 0.0;  // the box of the cells [degrees]
  std::vector<Level> levels_;  // [0]: the smallest cells
};

}  // namespace Official
