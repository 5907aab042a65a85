// gkconv transform --from utmref: the UTMREF texts of files, standard input
// or the operands (pointfile/utmref_lines.h says how a line holds one),
// read on ETRS89 and converted into the target.  Inputs of UTMREF are
// small: each is read whole and converted on one thread.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "official/transformer.h"
#include "pointfile/official_lines.h"

namespace Cli {

// Converts the operands: one point when they read as a UTMREF with an
// optional height ("32U NV 12345 67890 100"), else the files they name
// (standard input without any, and for "-").  Returns the exit status:
// 0 all converted, 1 bad lines or files.
int ConvertUtmrefInputs(const PointFile::TransformChoice& choice, Official::Transformer& transformer,
                        const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace Cli
