// The scale bar in the map's lower left corner: the longest round distance
// (1, 2 or 5 times a power of ten) that fits MapStyle::ScaleBarMaxLength,
// measured at the middle of the view (map_projection.h says how the scale
// varies across it).
#pragma once

#include <QString>

class QPainter;

namespace Windows {

class MapViewport;

// The distance the bar shows [km] for a ground distance per pixel [km].
double ScaleBarDistance(double kmPerPixel);
// "50 km", "2 km", "500 m".
QString ScaleBarText(double km);

void DrawScaleBar(QPainter& painter, const MapViewport& view);

}  // namespace Windows
