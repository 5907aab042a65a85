// Writing a converted point back into its line.
//
// Blank- and TAB-separated inputs get the windows' texts; where the three
// values stood side by side in a blank-separated line they are written
// separated by TAB, as gkconv always wrote them.  ";"- and ","-separated
// inputs (CSV) get the texts without padding blanks and with the input's
// decimal mark, so that a spreadsheet reads them as numbers.  A value that
// was quoted is written quoted, and in a CSV a text that holds a quote or
// the separator (the seconds sign of --angles dms) is quoted as CSV
// writers quote it.  Everything else in the line stays as it was.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion.h"
#include "point_reader.h"

namespace gkconv {

// Appends the line with the results in place of the point's values.
// Raises Geoid::Error for a result that has no text; out may then hold a
// part of the line.
void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const Conversion& c, const std::array<double, 3>& results);

}  // namespace gkconv
