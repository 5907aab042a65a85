// Module Dialog (non-window part): number texts, the profile file and the
// loading of the datum-shift parameters.
#pragma once

#include "box_number.h"
#include "number_text.h"
#include "profile_file.h"
#include "replacing_file.h"
#include "shift_settings.h"
