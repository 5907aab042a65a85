#include "constants.h"

namespace Geoid {

// The user's set; zero until LoadShiftParams fills it.
ShiftParameters ShiftParams{};

}  // namespace Geoid
