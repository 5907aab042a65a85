// The Input of a point in an official source system (official/system_names.h),
// as gkconv transform and the official window have it.
#pragma once

#include <optional>

#include "official/system_names.h"
#include "plausibility/input.h"

namespace Plausibility {

// The input of the two numbers in the system's own order; nothing for a
// system the hints do not know (EPSG:n).
inline std::optional<Input> InputOf(const Official::System& system, double first, double second) {
  switch (system.family) {
    case Official::Family::DhdnGaussKrueger:
    case Official::Family::Rd83GaussKrueger: return Input{Entered::GaussKruegerBessel, system.zone, first, second};
    case Official::Family::Pulkovo83GaussKrueger:
      return Input{Entered::GaussKruegerKrassowski, system.zone, first, second};
    case Official::Family::Etrs89Utm: return Input{Entered::Utm, system.zone, first, second};
    case Official::Family::Etrs89UtmZonePrefix: return Input{Entered::UtmZonePrefix, system.zone, first, second};
    case Official::Family::Etrs89Geographic: return Input{Entered::LatitudeLongitude, 0, first, second};
    default: return std::nullopt;
  }
}

}  // namespace Plausibility
