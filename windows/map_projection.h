// The map's projection and its view.
//
// The map plane is a Mercator projection of a sphere, true to scale along
// the parallel of 51° N, the middle of Germany:
//
//   x = R cos(φ0) λ,   y = R cos(φ0) ln tan(π/4 + φ/2)      [km]
//
// Mercator is conformal: the outlines keep their shapes, a circle marker
// stays round and a kilometre is as long east-west as north-south at any
// point.  Its scale, cos(φ0) / cos(φ), is 1 at 51° and departs from it by
// +8 % at Germany's southern edge (47.3°) and -10 % at its northern edge
// (55.1°); the scale bar measures at the middle of the view.  The sphere
// (mean earth radius) stands in for the ellipsoid: the map is good to a few
// tenths of a percent, far finer than its pixels.
//
// The view shows the plane at a scale [pixels per km of the plane] around a
// centre point; screen y runs down, plane y up.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include "states/lon_lat.h"

namespace Windows {

// --- The projection ----------------------------------------------------------

// Radius of the sphere the map projects [km]: the earth's mean radius.
inline constexpr double MapEarthRadius = 6371.0088;
// The parallel along which the map is true to scale [degrees].
inline constexpr double MapTrueLatitude = 51.0;

// A position in the map plane [km].
QPointF ToMapPlane(States::LonLat position);
States::LonLat FromMapPlane(QPointF plane);

// How many kilometres on the ground a kilometre of the plane measures at a
// latitude [degrees]: the inverse of the Mercator scale, cos(φ) / cos(φ0).
double GroundKmPerPlaneKm(double latitude);

// --- The view ------------------------------------------------------------------

// Limits of the view [pixels per km of the plane]: Germany about 90 pixels
// high at one end, ten metres a pixel at the other (the boundaries are
// simplified by 200 m; closer than that they show nothing new).
inline constexpr double MinViewScale = 0.1;
inline constexpr double MaxViewScale = 100.0;
// Space left around Germany when the view shows all of it [pixels].
inline constexpr double FitMargin = 12.0;

// Germany's box before the state boundaries are loaded [degrees], the same
// within a few kilometres as the one the boundaries give.
inline constexpr States::LonLatBox ApproximateGermanyBox{{5.85, 47.25}, {15.05, 55.10}};

class MapViewport {
 public:
  // The view that shows `box` whole in a widget of `size`, centred.
  static MapViewport Fitting(const States::LonLatBox& box, QSize size);

  QSize Size() const { return size_; }
  QPointF Centre() const { return centre_; }  // [km of the plane]
  double Scale() const { return scale_; }     // [pixels per km of the plane]

  // The widget grows or shrinks around the same centre.
  void Resize(QSize size) { size_ = size; }
  // Enlarges the map by `factor` about the screen point `fixed`, which keeps
  // its position on the map; the scale stays within its limits.
  void ZoomAt(double factor, QPointF fixed);
  // Moves the map by `pixels` on the screen.
  void PanBy(QPointF pixels);

  QPointF PlaneToScreen(QPointF plane) const;
  QPointF ScreenToPlane(QPointF screen) const;
  // The plane-to-screen transform, for a painter that draws in the plane.
  QTransform PlaneTransform() const;
  // The plane's rectangle that the widget shows.
  QRectF VisiblePlane() const;

  QPointF ToScreen(States::LonLat position) const { return PlaneToScreen(ToMapPlane(position)); }
  States::LonLat ToPosition(QPointF screen) const { return FromMapPlane(ScreenToPlane(screen)); }

  // Ground distance one pixel spans at the middle of the view [km].
  double GroundKmPerPixel() const;

  bool operator==(const MapViewport&) const = default;

 private:
  QSize size_;
  QPointF centre_;
  double scale_ = 1.0;
};

}  // namespace Windows
