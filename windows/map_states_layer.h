// The states on the map: their land and waters filled from paths built once
// per map in the map plane (map_projection.h) and transformed to each view,
// and their names, each written at its state's label point where it fits.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <span>
#include <vector>

#include "states/state_map.h"
#include "windows/map_projection.h"

class QPainter;

namespace Windows {

class MapStatesLayer {
 public:
  // Builds the paths of every area of `map` (tens of milliseconds).
  explicit MapStatesLayer(const States::StateMap& map);

  // Fills and outlines the waters, then the land of each state.
  void DrawAreas(QPainter& painter, const MapViewport& view) const;
  // Writes the names of the states, the largest state first, centred on
  // their label points; a name that would cover a rectangle of `keepClear`
  // (the marker) moves below or above it.  A name that would overlap one
  // already written, leave the widget, or cover far more than its state on
  // the screen is left out (a hyphenated name may take two lines to fit).
  void DrawNames(QPainter& painter, const MapViewport& view, std::span<const QRectF> keepClear) const;

  // The land of a state (1-16) in the map plane, holes left open (odd-even
  // fill); empty for any other number.
  QPainterPath LandPath(int state) const;

 private:
  struct Area {
    int state = 0;
    bool water = false;
    QPainterPath path;  // in the map plane
  };
  struct Name {
    QString text;
    QPointF at;          // the label point in the map plane
    QRectF landBounds;   // around the state's land in the map plane
    double landArea = 0; // [km² of the plane], to write large states first
  };

  std::vector<Area> areas_;  // the waters first, then the land
  std::vector<Name> names_;  // the largest state first
};

}  // namespace Windows
