// The pictures of the windows' buttons and the window icons, drawn as SVG
// and kept in the program's resources.
#pragma once


namespace Windows::Pictures {

// Resource paths.
inline constexpr const char* Start = ":/pictures/start.svg";    // START sign, hands
inline constexpr const char* Exit = ":/pictures/exit.svg";      // open door, arrow
inline constexpr const char* Params = ":/pictures/params.svg";  // window pane, sparkles
inline constexpr const char* Accept = ":/pictures/accept.svg";  // take values over
inline constexpr const char* Cancel = ":/pictures/cancel.svg";  // keep old values
inline constexpr const char* AppIcon = ":/pictures/gkwandler.svg";

// Makes the resources available; every window calls it before it uses a
// picture (the resources live in a static library).
void Load();

}  // namespace Windows::Pictures
