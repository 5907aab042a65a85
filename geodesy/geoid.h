// Module Geoid: the geodetic library of the program.
#pragma once

#include "constants.h"
#include "conversion_kind.h"
#include "error.h"
#include "format_fixed.h"
#include "geocentric.h"
#include "pipelines.h"
#include "projection.h"
#include "strip.h"
