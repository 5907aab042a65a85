// How the map looks: its colours, lines, fonts and marks, in one place.
// Sizes are in pixels of the widget.
#pragma once

#include <QColor>
#include <QFont>

namespace Windows::MapStyle {

// --- The ground ------------------------------------------------------------------

// Abroad and the open sea: the data holds no other country, so all that is
// not Germany is one quiet ground.
inline const QColor Background{0xec, 0xef, 0xef};
// The waters of the states: coastal sea, lagoons, estuaries, Lake Constance.
inline const QColor Water{0xb9, 0xd9, 0xf0};
inline const QColor WaterOutline{0x8f, 0xb8, 0xd8};
// The outline of each state's land.
inline const QColor LandOutline{0x80, 0x80, 0x80};
inline constexpr double OutlineWidth = 0.8;

// The fill of a state's land (1-16): light and muted, and no two
// neighbouring states alike; an invalid colour for any other number.
QColor StateColour(int state);

// --- The names of the states -----------------------------------------------------

QFont NameFont();
inline const QColor NameColour{0x30, 0x30, 0x30};
// A white halo around each letter keeps a name legible over borders and lines.
inline const QColor NameHalo{0xff, 0xff, 0xff};
inline constexpr double NameHaloWidth = 3.0;  // across the halo, letter between [pixels]
// Free space kept between two names [pixels].
inline constexpr double NameSpacing = 4.0;
// A name is written only where it is at most this much wider or taller than
// its state's land on the screen (so a city state is named once it shows as
// more than a speck).
inline constexpr double NameOverhang = 1.6;

// --- The guide lines ---------------------------------------------------------------

// The central meridians of the Gauss-Krüger strips 2-5 [degrees east].
inline constexpr int FirstMeridianStrip = 2;
inline constexpr int LastMeridianStrip = 5;
inline constexpr double StripWidth = 3.0;  // [degrees]
inline const QColor Meridian{0x2f, 0x5d, 0x9e};
inline constexpr double MeridianWidth = 1.2;
// The border between the UTM zones 32 and 33 [degrees east].
inline constexpr double UtmZoneBorder = 12.0;
inline const QColor UtmBorder{0x9b, 0x3d, 0x9b, 0xb0};
inline constexpr double UtmBorderWidth = 3.0;
QFont GuideFont();

// --- The points --------------------------------------------------------------------

// The point: a red disc with a white ring.
inline const QColor Marker{0xd7, 0x19, 0x1c};
inline const QColor MarkerRing{0xff, 0xff, 0xff};
inline constexpr double MarkerRadius = 6.0;
inline constexpr double MarkerRingWidth = 2.0;
// Many points: a dark square of DotSize pixels on each pixel that holds one.
inline const QColor Dot{0x6a, 0x00, 0x2a};
inline constexpr int DotSize = 3;
// How near a click must come to a point to pick it [pixels].
inline constexpr double PickRadius = 5.0;

// --- The scale bar and the credit ------------------------------------------------------

// The bar's length at most [pixels]; it takes the longest round distance
// (1, 2 or 5 times a power of ten km) that fits.
inline constexpr double ScaleBarMaxLength = 140.0;
inline constexpr double ScaleBarHeight = 6.0;
inline constexpr double MapMargin = 10.0;  // from the widget's edges
QFont ScaleFont();
inline const QColor ScaleInk{0x20, 0x20, 0x20};
inline const QColor Panel{0xff, 0xff, 0xff, 0xc0};  // behind the scale bar and the credit
// The source of the state boundaries, as their licence asks.
inline constexpr const char* Credit = "© GeoBasis-DE / BKG (2018), Daten verändert";
inline constexpr const char* ShortCredit = "© GeoBasis-DE / BKG (2018)";  // in a narrow map
QFont CreditFont();
inline const QColor CreditInk{0x50, 0x50, 0x50};

// --- Before the map is there -----------------------------------------------------------

inline constexpr const char* LoadingText = "Karte wird geladen";
inline const QColor MessageInk{0x60, 0x60, 0x60};

}  // namespace Windows::MapStyle
