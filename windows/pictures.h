// The pictures of the windows' buttons, the window icons and the windows'
// backgrounds, drawn as SVG and kept in the program's resources.
#pragma once


namespace Windows::Pictures {

// Resource paths.
inline constexpr const char* Start = ":/pictures/start.svg";    // START sign, hands
inline constexpr const char* Exit = ":/pictures/exit.svg";      // open door, arrow
inline constexpr const char* Params = ":/pictures/params.svg";  // window pane, sparkles
inline constexpr const char* Accept = ":/pictures/accept.svg";  // take values over
inline constexpr const char* Cancel = ":/pictures/cancel.svg";  // keep old values
inline constexpr const char* AppIcon = ":/pictures/gkwandler.svg";

// The windows' background pictures: quiet, light enough for every text.
inline constexpr const char* Krass2GKBackground = ":/pictures/krass2gk_background.svg";  // two GK grids
inline constexpr const char* GK2GPSBackground = ":/pictures/gk2gps_background.svg";      // grid to graticule
inline constexpr const char* GPS2GKBackground = ":/pictures/gps2gk_background.svg";      // graticule to grid
inline constexpr const char* FEinstellBackground = ":/pictures/feinstell_background.svg";  // ellipsoid, axes

// Makes the resources available; every window calls it before it uses a
// picture (the resources live in a static library).
void Load();

}  // namespace Windows::Pictures
