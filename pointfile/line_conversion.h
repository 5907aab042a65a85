// What the stream of point lines (stream_convert.h) asks of a conversion:
// how the lines of an input are read, and a converter for each thread that
// converts lines.  A converter may keep state that only one thread at a
// time may use (a PROJ context); the stream hands each converter to one
// chunk of lines at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pointfile/header_names.h"
#include "pointfile/input_dialect.h"
#include "pointfile/point_reader.h"

namespace PointFile {

class LineConverter {
 public:
  virtual ~LineConverter() = default;

  // Converts the point read from `line` with the rules `d` and appends the
  // converted line to out.  For a point that cannot be converted: false and
  // the German reason; out may then hold a part of the line, which the
  // caller cuts off.
  virtual bool Append(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                      std::string& reason) = 0;

  // The number in the input of the line whose point Append converts next
  // (told before each Append): a converter that notes where each point
  // lies (the file window's map) keeps it.
  virtual void NextLine(std::uint64_t number) { (void)number; }

  // The points of the next point lines, before Append is called for each of
  // them in the same order: a converter may convert them all at once here.
  // Append converts a point that was not handed in.
  virtual void Prepare(std::span<const PointFields* const> points) { (void)points; }

  // A hint about the point of the last Append that succeeded, for the user
  // beside the output (a point outside Germany whose values look swapped),
  // moved into `hint`; false when there is none.
  virtual bool TakeHint(std::string& hint) {
    (void)hint;
    return false;
  }

  // Moves the notes for the user that the points since the last call gave
  // (the operations used) into `notes`, each once, in the order of their
  // first use.
  virtual void TakeNotes(std::vector<std::string>& notes) { (void)notes; }
};

// For a converter's TakeHint: moves the hint it holds for its last point
// into `hint` and forgets it; false when it holds none.
inline bool MoveHint(std::string& held, std::string& hint) {
  if (held.empty()) return false;
  hint = std::move(held);
  held.clear();
  return true;
}

class LineConversion {
 public:
  virtual ~LineConversion() = default;

  // What a point line holds.
  virtual PointShape Shape() const = 0;

  // The names of the results, written over the header's (header_names.h).
  virtual ColumnNames Names() const { return {}; }

  // Whether the texts written for a point hold characters beyond ASCII
  // (the degree sign of --angles dm|dms).
  virtual bool PointTextsBeyondAscii() const { return false; }

  // A converter of its own for one thread; called on that thread.
  virtual std::unique_ptr<LineConverter> NewConverter() const = 0;
};

}  // namespace PointFile
