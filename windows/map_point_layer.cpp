#include "windows/map_point_layer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "windows/map_style.h"

namespace Windows {
namespace {

constexpr std::int32_t NoPoint = -1;

}  // namespace

void MapPointLayer::Set(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids) {
  Clear();
  plane_.reserve(positions.size());
  ids_.reserve(positions.size());
  const std::size_t count = std::min<std::size_t>(positions.size(), std::numeric_limits<std::int32_t>::max());
  for (std::size_t i = 0; i < count; ++i) {
    const States::LonLat& p = positions[i];
    if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude) || std::abs(p.latitude) >= 90) continue;
    plane_.push_back(ToMapPlane(p));
    ids_.push_back(ids.empty() ? i : ids[i]);
  }
}

void MapPointLayer::Clear() {
  plane_.clear();
  ids_.clear();
  binned_.reset();
  cells_.clear();
  dots_ = QImage();
}

void MapPointLayer::Bin(const MapViewport& view) {
  if (binned_ == view) return;
  const int width = view.Size().width();
  const int height = view.Size().height();
  cells_.assign(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)), NoPoint);
  dots_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  dots_.fill(Qt::transparent);

  // The screen position as scale * plane + offset, in one step per axis.
  const QTransform toScreen = view.PlaneTransform();
  const double sx = toScreen.m11(), dx = toScreen.dx();
  const double sy = toScreen.m22(), dy = toScreen.dy();
  for (std::size_t i = 0; i < plane_.size(); ++i) {
    const double x = plane_[i].x() * sx + dx;
    const double y = plane_[i].y() * sy + dy;
    if (!(x >= 0 && x < width && y >= 0 && y < height)) continue;
    std::int32_t& cell = cells_[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    if (cell == NoPoint) cell = std::int32_t(i);
  }

  // A square dot centred on each pixel that holds a point.
  const QRgb ink = MapStyle::Dot.rgba();
  constexpr int Reach = MapStyle::DotSize / 2;
  for (int row = 0; row < height; ++row) {
    const std::int32_t* cells = cells_.data() + std::size_t(row) * std::size_t(width);
    for (int column = 0; column < width; ++column) {
      if (cells[column] == NoPoint) continue;
      for (int y = std::max(row - Reach, 0); y <= std::min(row + Reach, height - 1); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dots_.scanLine(y));
        for (int x = std::max(column - Reach, 0); x <= std::min(column + Reach, width - 1); ++x) line[x] = ink;
      }
    }
  }
  binned_ = view;
}

void MapPointLayer::Draw(QPainter& painter, const MapViewport& view) {
  if (plane_.empty()) return;
  Bin(view);
  painter.drawImage(QPointF(0, 0), dots_);
}

std::optional<std::uint64_t> MapPointLayer::Pick(QPointF screen, const MapViewport& view, double radius) {
  if (plane_.empty()) return std::nullopt;
  Bin(view);
  const int width = view.Size().width();
  const int height = view.Size().height();
  const int reach = int(std::ceil(radius));
  const int column = int(std::floor(screen.x()));
  const int row = int(std::floor(screen.y()));
  std::optional<std::uint64_t> nearest;
  double nearestDistance = radius;
  for (int y = std::max(row - reach, 0); y <= std::min(row + reach, height - 1); ++y) {
    for (int x = std::max(column - reach, 0); x <= std::min(column + reach, width - 1); ++x) {
      const std::int32_t i = cells_[std::size_t(y) * std::size_t(width) + std::size_t(x)];
      if (i == NoPoint) continue;
      const QPointF offset = view.PlaneToScreen(plane_[std::size_t(i)]) - screen;
      const double distance = std::hypot(offset.x(), offset.y());
      if (distance <= nearestDistance) {
        nearestDistance = distance;
        nearest = ids_[std::size_t(i)];
      }
    }
  }
  return nearest;
}

}  // namespace Windows
