#include "windows/map_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Windows {
namespace {

constexpr double Degree = std::numbers::pi / 180.0;

// R cos(φ0): the plane's kilometres per radian of longitude.
const double PlaneRadius = MapEarthRadius * std::cos(MapTrueLatitude * Degree);

}  // namespace

QPointF ToMapPlane(States::LonLat position) {
  const double x = PlaneRadius * position.longitude * Degree;
  // The Mercator ordinate: the isometric latitude, stretched with the parallels.
  const double y = PlaneRadius * std::log(std::tan(std::numbers::pi / 4 + position.latitude * Degree / 2));
  return {x, y};
}

States::LonLat FromMapPlane(QPointF plane) {
  const double longitude = plane.x() / PlaneRadius / Degree;
  // The inverse of the isometric latitude (the Gudermannian).
  const double latitude = (2 * std::atan(std::exp(plane.y() / PlaneRadius)) - std::numbers::pi / 2) / Degree;
  return {longitude, latitude};
}

double GroundKmPerPlaneKm(double latitude) {
  return std::cos(latitude * Degree) / std::cos(MapTrueLatitude * Degree);
}

MapViewport MapViewport::Fitting(const States::LonLatBox& box, QSize size) {
  const QPointF low = ToMapPlane(box.min);
  const QPointF high = ToMapPlane(box.max);
  MapViewport view;
  view.size_ = size;
  view.centre_ = (low + high) / 2;
  const double width = std::max(1.0, size.width() - 2 * FitMargin);
  const double height = std::max(1.0, size.height() - 2 * FitMargin);
  view.scale_ = std::clamp(std::min(width / (high.x() - low.x()), height / (high.y() - low.y())), MinViewScale,
                           MaxViewScale);
  return view;
}

void MapViewport::ZoomAt(double factor, QPointF fixed) {
  const QPointF plane = ScreenToPlane(fixed);
  scale_ = std::clamp(scale_ * factor, MinViewScale, MaxViewScale);
  // Move the centre so that `plane` is drawn at `fixed` again.
  const QPointF moved = PlaneToScreen(plane);
  PanBy(fixed - moved);
}

void MapViewport::PanBy(QPointF pixels) {
  centre_ -= QPointF(pixels.x() / scale_, -pixels.y() / scale_);
}

QPointF MapViewport::PlaneToScreen(QPointF plane) const {
  return {size_.width() / 2.0 + (plane.x() - centre_.x()) * scale_,
          size_.height() / 2.0 - (plane.y() - centre_.y()) * scale_};
}

QPointF MapViewport::ScreenToPlane(QPointF screen) const {
  return {centre_.x() + (screen.x() - size_.width() / 2.0) / scale_,
          centre_.y() - (screen.y() - size_.height() / 2.0) / scale_};
}

QTransform MapViewport::PlaneTransform() const {
  return QTransform(scale_, 0, 0, -scale_, size_.width() / 2.0 - centre_.x() * scale_,
                    size_.height() / 2.0 + centre_.y() * scale_);
}

QRectF MapViewport::VisiblePlane() const {
  const QPointF topLeft = ScreenToPlane({0, 0});
  const QPointF bottomRight = ScreenToPlane({double(size_.width()), double(size_.height())});
  return QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y()));
}

double MapViewport::GroundKmPerPixel() const {
  return GroundKmPerPlaneKm(FromMapPlane(centre_).latitude) / scale_;
}

}  // namespace Windows
