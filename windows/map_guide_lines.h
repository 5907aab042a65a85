// The guide lines over the map: the central meridians of the Gauss-Krüger
// strips and the border between the UTM zones 32 and 33, each labelled.
// A meridian is a vertical line in the map's Mercator plane.
#pragma once

class QPainter;

namespace Windows {

class MapViewport;

// The central meridians 6°, 9°, 12° and 15° E (strips 2-5), labelled at the
// top of the widget ("9° O · GK 3").
void DrawStripMeridians(QPainter& painter, const MapViewport& view);

// The meridian 12° E where UTM zone 32 ends and 33 begins, labelled at the
// bottom of the widget on either side ("UTM 32", "UTM 33").
void DrawUtmZoneBorder(QPainter& painter, const MapViewport& view);

}  // namespace Windows
