// The errors of a data file that the program ships (the state boundaries,
// the quasigeoid GCG2016, the state grids HeTA2010 and SeTa2016): missing or
// damaged, each names the file and the package that brings it.  Never a
// silent step to another grid or to no height.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "official/official_error.h"
#include "official/proj_context.h"

namespace Official {

// file: its name; what: what it is ("SeTa2016, das Landesgitter für das
// Saarland").  The error names the folders searched.
Error MissingShippedFile(const ProjContext& ctx, std::string_view file, const std::string& what);

// path: where it was found; projMessage: what PROJ said about it.
Error DamagedShippedFile(const std::string& path, const std::string& what, const std::string& projMessage);

// The 64-bit FNV-1a hash of a file's bytes; 0 when it cannot be read.
std::uint64_t FileFingerprint(const std::string& path);

// Throws Error(MissingData) naming the file when the file at path is not the
// one the program ships (bytes, fingerprint): truncated, damaged, or another
// file under its name.
void CheckShippedFile(const std::string& path, std::uintmax_t bytes, std::uint64_t fingerprint,
                      const std::string& what);

}  // namespace Official
