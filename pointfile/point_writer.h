// Writing a converted point back into its line.
//
// Blank- and TAB-separated inputs get the windows' texts; where the three
// values stood side by side in a blank-separated line they are written
// separated by TAB, as gkconv always wrote them.  ";"- and ","-separated
// inputs (CSV), and TAB-separated ones with decimal commas (a spreadsheet's
// block, input_dialect.h), get the texts without padding blanks and with
// the input's decimal mark, so that a spreadsheet reads them as numbers.  A
// value that was quoted is written quoted, and in a CSV a text that holds a
// quote or the separator (the seconds sign of --angles dms) is quoted as
// CSV writers quote it.  Everything else in the line stays as it was.
//
// A windows' text whose value does not fit its width (a height of
// -12345.678 in 5 places) is written whole, unpadded
// (Numbers::FormatFixedWhole), never cut.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pointfile/conversion.h"
#include "pointfile/point_reader.h"

namespace PointFile {

// Appends the line with the texts of the results in place of the first
// `count` values of the point (texts without padding where the input is a
// CSV); the values behind them (the height that gkconv transform passes
// through) stay as they were written, in a blank-separated line with its
// values side by side behind a TAB as well.  `mayQuote`: a text may hold a
// quote or the separator and is then quoted in a CSV.
void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const std::array<std::string_view, 3>& texts, int count, bool mayQuote);

// Whether the texts written into lines of the dialect are a spreadsheet's:
// a CSV, or TAB-separated with decimal commas.
inline bool SpreadsheetTexts(const PointDialect& d) {
  return d.separator == Separator::Semicolon || d.separator == Separator::Comma ||
         (d.separator == Separator::Tab && d.decimalMark == ',');
}

// Whether a text of the results is written without padding blanks: in a
// spreadsheet's dialect, and where the value was quoted.
bool BareTexts(const PointDialect& d, const ValueField& where);

// The decimal mark of the texts written into a line of the dialect.
inline char DecimalMarkFor(const PointDialect& d) { return SpreadsheetTexts(d) ? d.decimalMark : '.'; }

// The classic conversions: the three results of c written with WriteResult.
// Raises Geodesy::Error for a result that has no text; out may then hold a
// part of the line.
void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const Conversion& c, const std::array<double, 3>& results);

}  // namespace PointFile
