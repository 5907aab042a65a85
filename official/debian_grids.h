// The grids that Debian's package proj-data installs.
//
// A missing one of them is a fault of the installation: the transformer
// stops with an error that names the package, never passing over to a
// coarser operation.  Any other grid belongs to an operation that Debian does
// not provide (the state grids of Baden-Württemberg, Hessen, Saarland and
// Saxony, for instance): such an operation is used where its grid has been
// installed (in PROJ_DATA or ~/.local/share/proj) and passed over otherwise,
// as cs2cs does.
#pragma once

#include <string_view>

namespace Official {

// The file name under which proj-data installs a grid, empty when Debian does
// not ship it.  name: the grid as PROJ's database names it
// (de_adv_BETA2007.tif) or by its file name (BETA2007.gsb), with or without a
// folder; case is ignored.
std::string_view DebianGridFile(std::string_view name);

// Whether two file names are the same, ignoring case.
bool SameFileName(std::string_view a, std::string_view b);

}  // namespace Official
