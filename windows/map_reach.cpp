#include "windows/map_reach.h"

#include <QRectF>
#include <algorithm>

#include "windows/map_view.h"

namespace Windows {
namespace {

// At most this many steps out, each by this factor.
constexpr int MostZoomSteps = 12;
constexpr double ZoomOutStep = 1.0 / 1.5;
// How far inside the map's edges a position must lie [pixels]; at the foot
// clear of the scale bar and the credit.
constexpr double EdgeMargin = 12.0;
constexpr double FootMargin = 36.0;

}  // namespace

bool ReachPositions(MapView& view, std::span<const States::LonLat> positions) {
  const QRectF inside = QRectF(view.rect()).adjusted(EdgeMargin, EdgeMargin, -EdgeMargin, -FootMargin);
  if (positions.empty() || inside.isEmpty()) return false;
  const auto allInside = [&] {
    return std::all_of(positions.begin(), positions.end(), [&](const States::LonLat& p) {
      return inside.contains(view.ScreenPosition(p.latitude, p.longitude));
    });
  };
  bool moved = false;
  for (int step = 0; step < MostZoomSteps && !allInside(); ++step) {
    view.ZoomAt(ZoomOutStep, inside.center());
    moved = true;
  }
  const QPointF first = view.ScreenPosition(positions.front().latitude, positions.front().longitude);
  if (!inside.contains(first)) {
    view.PanBy(inside.center() - first);
    moved = true;
  }
  return moved;
}

}  // namespace Windows
