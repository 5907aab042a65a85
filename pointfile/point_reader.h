// Finding the point in a line of a point file.
//
// The rules of an input are settled once, by its first lines (see
// input_dialect.h): the separator of its fields and, when the user names
// them (-c), the fields that hold the point.  With them a line is read here:
//
// - An empty line, a "#" line and a row of empty fields (";;;", ",,,", as a
//   spreadsheet writes an empty row; a line of TABs is empty) pass through.
// - With chosen columns the chosen fields are the point's values; every
//   other field passes through.
// - Without, the point is the first run of consecutive values: what stands
//   in front of it (a point name) and behind it (text) passes through.  A
//   run of more values than a point has is ambiguous: nobody can tell which
//   are the point (a point number in front, a code behind).
// - A point has three values (two coordinates and the height), or for
//   gkconv transform two or three: the height is optional.  There the
//   input's first point line settles which (input_dialect.h); with chosen
//   columns -c A,B has none and -c A,B,C has one, whose field may be empty.
// - Latitudes and longitudes (wgs2gk) are angles in any of the forms of
//   angle_text.h.  In a blank-separated line an angle may take in several
//   fields (N53 50.29794, 53° 50' 17.876"), and then a line that writes
//   one of the two in the receivers' form and the other not, or that has a
//   lone hemisphere letter in front of the latitude, is ambiguous too.
#pragma once

#include <cstddef>
#include <string_view>

#include "pointfile/line_fields.h"

namespace PointFile {

// How the lines of one input are read.
struct PointDialect {
  Separator separator = Separator::Blanks;
  bool angles = false;        // the first two values are latitude and longitude
  bool columnsChosen = false;  // column[] holds the point's fields
  int column[3] = {0, 1, 2};   // 0-based field numbers of the values
  char decimalMark = '.';      // of the values written back (separated inputs)
  // Values of a point: 3, or 2 (no height); 0: two or three, while the
  // input's first point line has not settled which.
  int values = 3;
  // An empty field of a chosen height column leaves the height out.
  bool heightOptional = false;
};

enum class LineKind {
  PassThrough,      // empty, or a comment starting with "#"
  Point,            // the point found
  NoPoint,          // not as many values in a row as a point has
  Ambiguous,        // more values in a row than a point has, or mixed angle forms
  Overflow,         // a value beyond the range of a double
  MissingColumn,    // a chosen column is not there (badColumn)
  NotAValue,        // a chosen column, or the height, is not a number or angle (badColumn)
  BrokenAngle,      // an angle that breaks a rule (minutes of 60, ...)
  SpansColumn,      // a chosen angle (N53 50.29794) takes in another chosen column (badColumn)
  WrongHemisphere,  // N or S on the longitude, E, O or W on the latitude
  // Of a line without a point: a field that is a number but for its
  // thousands separators, 3.477.000,00 or 3,477,000.00 (badColumn).
  ThousandsSeparators,
};

// One value of the point: where it stands and how it was written.
struct ValueField {
  std::size_t begin = 0, end = 0;  // in the line, quotes included
  bool quoted = false;
  int field = 0;                   // 0-based number of its (first) field
  char decimal = '\0';             // the decimal mark it was written with, '\0' for none
};

struct PointFields {
  double values[3];
  ValueField where[3];
  int count = 3;  // values found: 3, or 2 without the height
  // The three values stand side by side in order with only blanks between
  // them (always so without chosen columns).
  bool sideBySide = true;
  int badColumn = 0;  // 1-based, for MissingColumn, NotAValue and ThousandsSeparators
  // For Ambiguous: 1-based field numbers of the point's values when the
  // first field of the run (or the lone letter in front of it) is a point
  // number or name, 0 when unknown: of a run of more values than a point
  // has, the second to fourth value; of a run of mixed angle forms, the
  // values behind that first field (two where only two follow).
  int suggestion[3] = {0, 0, 0};
};

// Reads the line (without its line end) with the rules of its input.  All
// of `point` that goes with the kind is set; a point read on the way may
// leave the rest (badColumn, suggestion) as it was.
LineKind ReadPoint(std::string_view line, const PointDialect& dialect, PointFields& point);

// Whether the text of one field is a value (a number, or an angle where
// angles are read), also one beyond the range of a double.
bool HoldsValue(std::string_view text, Separator s, bool angles);

// An empty line, a "#" comment, or a row of empty fields: nothing but
// blanks, ";" and ",".
bool IsPassThrough(std::string_view line);

// Whether the text of a field (blanks around it allowed) is digits in
// groups of three behind one to three, separated by "." with a decimal
// comma or by "," with a decimal point: 3.477.000,00, 3.477.000, 3,477.5.
// A reader takes no such text for a number; the user removes the
// separators.
bool HasThousandsSeparators(std::string_view text);

// The decimal separator besides "." that the fields of a separator take
// ("," for all but the English CSV).
std::string_view DecimalSeparatorOf(Separator s);

}  // namespace PointFile
