// The one StateMapSource of the program: every window that shows the map
// shares the state boundaries, loaded once in the background when the first
// window asks for them.
#pragma once

#include <string>

#include "windows/state_map_source.h"

namespace Windows {

// The program's source of the shipped state boundaries (found as
// States::LoadDefaultStateMap finds them for `programFolder`); made on the
// first call, owned by the application object.
StateMapSource& SharedStateMap(const std::string& programFolder);

}  // namespace Windows
