// The rules of one input, settled once by its first lines.
//
// - A UTF-8 byte-order mark at the start is the stream's business
//   (stream_convert.cpp): it is written back and not part of a field.
// - The first line that is neither empty nor a "#" comment and holds no
//   value (no field that is a number, or an angle where angles are read,
//   as a whole; see IsHeader) is the header: it passes through, and -c may
//   name its columns.
// - The first line that holds the point settles the separator: of ";",
//   TAB, "," and blanks the first under which the line holds three values
//   in a row (with -c: values in the chosen columns), unless the user named
//   it (--separator).  A ";" or "," in the text behind the point therefore
//   does not count - unless the line, split at it, holds another point:
//   then nobody can tell which one is meant.  The decimal mark written back
//   into a ";"-separated input is the one of that line's values (a comma
//   when they have none).  A TAB-separated input whose settling line has a
//   value with a decimal comma is a spreadsheet's block (its clipboard, its
//   text export): it gets commas written back, like ";"; with no comma in
//   that line's values (decimal points, or whole numbers) the windows'
//   texts with decimal points, as TAB-separated files always got them.
// - The header's names over the point's columns are those of the
//   conversion's results where the header names these columns
//   (header_names.h): WrittenHeader().
// - When that line is ambiguous (more than three values in a row, or
//   another point at another separator), or the named columns are not in
//   the header, the input is not converted at all: a message names the
//   option that resolves it (-c or --separator).
// Lines in front of the settling line that hold no point are bad lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pointfile/header_names.h"
#include "pointfile/point_reader.h"

namespace PointFile {

// -c A,B,C (or A,B where the height is optional): the fields of the values,
// by 1-based number or by the name in the header (compared without regard
// to case).
struct ColumnChoice {
  bool given = false;
  int count = 3;               // columns named: 3, or 2 without the height
  int numbers[3] = {0, 0, 0};  // 1-based; 0 where a name is given
  std::string names[3];

  bool HasNames() const {
    for (int i = 0; i < count; ++i) {
      if (numbers[i] == 0) return true;
    }
    return false;
  }
};

// The text of -c; nullopt unless it is `fewest` (2 or 3) to three numbers
// from 1 or names, separated by ",", each field once.
std::optional<ColumnChoice> ParseColumns(std::string_view text, int fewest = 3);

// What the point of a line holds.
struct PointShape {
  bool angles = false;          // the first two values are latitude and longitude
  bool heightOptional = false;  // two values, or three with the height (gkconv transform)
};

// The lines of a header: true when the line holds no value.  A field is a
// value only as a whole; the fields are those of `separator` (--separator),
// else of the line's own separator (the first of ";", TAB and "," in it,
// else blanks), and a line that split at another separator holds two or
// three values in a row is no header either.  Among its own fields a number
// with thousands separators counts as a value (its line is a bad line that
// says so).
bool IsHeader(std::string_view line, bool angles, std::optional<Separator> separator = std::nullopt);

// The separator a line shows on its own: the first of ";", TAB and "," it
// holds, else blanks.
Separator OwnSeparator(std::string_view line);

// The text of --separator: semicolon or ";", tab, comma or ",", blank.
std::optional<Separator> ParseSeparator(std::string_view text);

// A name compared without regard to case (ASCII and the Latin letters of
// UTF-8 such as Ä Ö Ü), without blanks around it.
std::string FoldedName(std::string_view name);

class InputDialect {
 public:
  // `separator`: the separator the user named (--separator), or none.
  InputDialect(const ColumnChoice& columns, PointShape shape, std::optional<Separator> separator = std::nullopt)
      : columns_(columns), shape_(shape), separator_(separator) {}
  InputDialect(const ColumnChoice& columns, bool angles, std::optional<Separator> separator = std::nullopt)
      : InputDialect(columns, PointShape{angles, false}, separator) {}

  enum class Outcome {
    PassThrough,  // empty, a comment, or the header
    Undecided,    // no point under any separator: a bad line (kind)
    Decided,      // the line settled the rules and was read with them (kind, point)
    Stop,         // the input cannot be read unambiguously: StopMessage()
  };

  // What the user must choose to resolve a stop.
  enum class StopChoice {
    None,
    Columns,    // -c: the columns of the point (or names that the header has once)
    Separator,  // --separator
  };

  // The names of the conversion's results, written over the header's
  // names of the point's columns (header_names.h); none by default.
  void SetColumnNames(const ColumnNames& names) { names_ = names; }

  // Takes the next line while the rules are not settled.
  Outcome Settle(std::string_view line, LineKind& kind, PointFields& point);

  bool Decided() const { return decided_; }
  const PointShape& Shape() const { return shape_; }
  // Values of a point: those settled, else 3, 2 or 0 for two or three.
  int Values() const {
    return decided_ ? dialect_.values : columns_.given ? columns_.count : shape_.heightOptional ? 0 : 3;
  }
  const PointDialect& Dialect() const { return dialect_; }
  // The header line, once one has passed.
  const std::optional<std::string>& Header() const { return header_; }
  // The header as a conversion writes it, once the rules are settled: with
  // the names of SetColumnNames where it names the point's columns.
  const std::optional<std::string>& WrittenHeader() const { return writtenHeader_; }
  // The German message for Stop, without the program's name and line number.
  const std::string& StopMessage() const { return stop_; }
  StopChoice StopChoiceNeeded() const { return stopChoice_; }
  // For a line of more values in a row than a point has: the 1-based
  // columns of the point when a point number or name stands in front (0
  // where unknown).
  const std::array<int, 3>& SuggestedColumns() const { return suggestion_; }

 private:
  // The first line that settles the rules, read under the first separator
  // that fits it.
  struct Reading {
    bool found = false;       // a separator fits the line
    bool namesFound = false;  // under some separator, the header holds the names of -c
    PointDialect dialect;
    LineKind kind = LineKind::NoPoint;
    PointFields point{};
  };

  // The first line that is no comment, when it is the header.
  bool TakeHeader(std::string_view line);
  PointDialect DialectFor(Separator s) const;
  bool ResolveNames(Separator s, PointDialect& d) const;
  // Reads the line under each separator it may have; false (a stop) when
  // two of them give different points.  kind and point: the reason of a
  // bad line.
  bool ReadUnderSeparators(std::string_view line, Reading& r, LineKind& kind, PointFields& point);
  Outcome Decide(std::string_view line, const Reading& r, LineKind& kind, PointFields& point);
  std::string MissingNames() const;
  // The header with the names over the columns of the settling line's point.
  void RenameHeader(std::string_view line, const PointFields& point);
  void Stop(std::string message, StopChoice choice);

  ColumnChoice columns_;
  PointShape shape_;
  std::optional<Separator> separator_;
  bool firstLineSeen_ = false;
  std::optional<std::string> header_;
  std::optional<std::string> writtenHeader_;
  ColumnNames names_;
  bool decided_ = false;
  PointDialect dialect_;
  std::string stop_;
  StopChoice stopChoice_ = StopChoice::None;
  std::array<int, 3> suggestion_ = {0, 0, 0};
};

}  // namespace PointFile
