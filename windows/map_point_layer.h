// Many points on the map, each with an id (a file's line number), drawn
// thinned to the screen's pixels: the points are binned into a grid of the
// widget's pixels, one dot per pixel that holds any, and the binning and the
// dots are kept until the view changes.  A million points bin and draw in a
// few milliseconds; their projection into the map plane is done once, when
// they are set.
#pragma once

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "states/lon_lat.h"
#include "windows/map_projection.h"

class QPainter;

namespace Windows {

class MapPointLayer {
 public:
  // Replaces the points; ids[i] is the id of positions[i], or i where ids is
  // empty (else it must be as long as positions).  Positions that are no
  // finite latitude and longitude are left out.
  void Set(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids);
  void Clear();
  std::size_t Count() const { return plane_.size(); }

  // Draws a dot on each pixel of the view that holds a point.
  void Draw(QPainter& painter, const MapViewport& view);

  // The id of the drawn point nearest to `screen`, if one lies within
  // `radius` pixels.  Where several points fall on one pixel, the first of
  // them stands for them all.
  std::optional<std::uint64_t> Pick(QPointF screen, const MapViewport& view, double radius);

 private:
  // Bins the points into the pixels of `view` and draws their dots, unless
  // that view's are kept already.
  void Bin(const MapViewport& view);

  std::vector<QPointF> plane_;  // in the map plane [km]
  std::vector<std::uint64_t> ids_;

  // The binning of the view last drawn.
  std::optional<MapViewport> binned_;
  std::vector<std::int32_t> cells_;  // per pixel, row by row: the first point on it, or NoPoint
  QImage dots_;
};

}  // namespace Windows
