#include "official/state_lookup.h"

#include <cmath>
#include <numbers>

namespace Official {

namespace {

// The smallest cells [degrees]: about 1.1 km by 1.1 km at 51° N.
constexpr double kSmallestLatitudeStep = 0.01;
constexpr double kSmallestLongitudeStep = 0.016;
// How many sizes of cells, each twice the one below: the largest about 35 km.
constexpr int kLevels = 6;
// How far the cells reach beyond the box of Germany's areas [degrees]:
// farther out, a point is far abroad and asks the map.
constexpr double kBoxMargin = 0.2;
// The length of a degree of latitude at the poles, where it is longest [m]:
// an upper bound for a degree of latitude, and for a degree of longitude
// divided by the cosine of the latitude.
constexpr double kMetresPerDegree = 111700.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

StateLookup::StateLookup(States::StateMap map) : map_(std::move(map)) {
  const States::LonLatBox box = map_.GermanyBox();
  south_ = box.min.latitude - kBoxMargin;
  west_ = box.min.longitude - kBoxMargin;
  north_ = box.max.latitude + kBoxMargin;
  east_ = box.max.longitude + kBoxMargin;
  const int rows = static_cast<int>(std::ceil((north_ - south_) / kSmallestLatitudeStep));
  const int columns = static_cast<int>(std::ceil((east_ - west_) / kSmallestLongitudeStep));
  for (int k = 0; k < kLevels; ++k) {
    Level level;
    level.rows = ((rows - 1) >> k) + 1;
    level.columns = ((columns - 1) >> k) + 1;
    level.latitudeStep = kSmallestLatitudeStep * (1 << k);
    level.longitudeStep = kSmallestLongitudeStep * (1 << k);
    level.cells = std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(level.rows) *
                                                               static_cast<std::size_t>(level.columns));
    levels_.push_back(std::move(level));
  }
}

PointState StateLookup::FindInMap(double latitude, double longitude) const {
  const States::Place place = map_.Find(latitude, longitude);
  return {place.state, place.nearBorder, place.borderDistance};
}

// Looks into the map at the cell's centre: the cell is settled when the
// nearest border lies beyond its half diagonal and the margin.
std::uint8_t StateLookup::Settle(const Level& level, int row, int column) const {
  const double south = south_ + row * level.latitudeStep;
  const double west = west_ + column * level.longitudeStep;
  const States::Place centre = map_.Find(south + level.latitudeStep / 2.0, west + level.longitudeStep / 2.0);
  // The half diagonal, with the longitude's degree measured at the cell's
  // southern edge, where it is longest.
  const double halfHeight = level.latitudeStep / 2.0 * kMetresPerDegree;
  const double halfWidth = level.longitudeStep / 2.0 * kMetresPerDegree * std::cos(south * kRadiansPerDegree);
  const double halfDiagonal = std::hypot(halfHeight, halfWidth);
  if (centre.borderDistance > halfDiagonal + CellMargin) return static_cast<std::uint8_t>(SettledBase + centre.state);
  return Crossed;
}

PointState StateLookup::Find(double latitude, double longitude) const {
  if (!(latitude >= south_ && latitude < north_ && longitude >= west_ && longitude < east_)) {
    return FindInMap(latitude, longitude);
  }
  const int row = static_cast<int>((latitude - south_) / kSmallestLatitudeStep);
  const int column = static_cast<int>((longitude - west_) / kSmallestLongitudeStep);
  const Level& smallest = levels_.front();
  std::atomic<std::uint8_t>& own = smallest.cells[static_cast<std::size_t>(row) * smallest.columns + column];
  std::uint8_t known = own.load(std::memory_order_relaxed);
  if (known == Unknown) {
    // From the largest cell down to the first that is settled.
    for (int k = kLevels - 1; k >= 0; --k) {
      const Level& level = levels_[static_cast<std::size_t>(k)];
      std::atomic<std::uint8_t>& cell = level.cells[static_cast<std::size_t>(row >> k) * level.columns + (column >> k)];
      known = cell.load(std::memory_order_relaxed);
      if (known == Unknown) {
        known = Settle(level, row >> k, column >> k);
        cell.store(known, std::memory_order_relaxed);
      }
      if (known != Crossed) break;
    }
    own.store(known, std::memory_order_relaxed);
  }
  if (known == Crossed) return FindInMap(latitude, longitude);
  return {known - SettledBase, false, std::numeric_limits<double>::quiet_NaN()};
}

}  // namespace Official
