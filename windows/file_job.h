// A conversion of whole point files as the file window sets it up, without
// Qt: gkconv's job (pointfile/job.h) with what the user chose for one input
// (its columns and its separator), the gkconv command line that does the
// same, the default name of the converted file, and the conversion made
// ready to run (the parameters read, PROJ's operations prepared).
//
// The command line and the run are made from the same description, so that
// the file the window saves and the output of the command it shows are the
// same bytes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy/constants.h"
#include "official/transformer.h"
#include "pointfile/conversion.h"
#include "pointfile/input_dialect.h"
#include "pointfile/line_conversion.h"
#include "pointfile/job.h"
#include "pointfile/official_lines.h"
#include "pointfile/point_hints.h"
#include "pointfile/stream_convert.h"
#include "windows/point_positions.h"

namespace Windows {

// The window's job is gkconv's (pointfile/job.h): the conversion with its
// options; the panel sets the systems of a transform, and for gk2wgs84
// either the profile file (ini) or, without one, the built-in parameters.
using FileConversion = PointFile::JobKind;
using FileJob = PointFile::Job;

// What the user chose for one input: the columns of the point (-c, by
// number) and the separator (--separator); none: the reader's own rules.
struct InputChoice {
  PointFile::ColumnChoice columns;
  std::optional<PointFile::Separator> separator;
};

// The job for one input: the window's job with the input's choices; no
// input for pasted text (gkconv then reads its standard input).
FileJob JobFor(const FileJob& job, const InputChoice& choice, const std::string& input);

// The command line that converts `input` into `output` as the job does:
// "gkconv ARGUMENTS INPUT > OUTPUT" (PointFile::CommandLineText); without
// input gkconv reads its standard input, without output it writes its
// standard output.
std::string CommandLine(const FileJob& job, const InputChoice& choice, const std::string& input,
                        const std::string& output);

// The parameters the windows use without a profile file, as --params
// names them.
Geodesy::ShiftParameters BuiltInParams();

// The target system in a file name: "gk3", "gk" (own strip), "wgs84",
// "utm32", "epsg4326".
std::string TargetTag(const FileJob& job);

// The default output of an input file: its name with the target system
// added, in its folder ("punkte.csv" -> "punkte_utm32.csv").
std::string DefaultTargetPath(const std::string& input, const FileJob& job);

// What a point line of the job's source holds (the reader's shape); the
// axes of a transform's source system are asked of `axes`.  Raises
// JobError for an unknown system.
PointFile::PointShape ShapeOf(const FileJob& job, Official::Transformer& axes);

// A job that cannot run: a system that is no system, PROJ's data missing,
// a parameter file that cannot be read.  what() is the German message.
class JobError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The conversion of a job, ready to run one input after another: the
// parameters read, the systems and operations prepared.  Its converters
// are kept from one input to the next and count the points they convert
// into `points` as they go (every few lines, from any thread), so that a
// window can show the progress between two chunks written.
class PreparedJob {
 public:
  // Raises JobError.  `points` must outlive the job.
  PreparedJob(const FileJob& job, std::atomic<std::uint64_t>& points);
  ~PreparedJob();
  PreparedJob(const PreparedJob&) = delete;
  PreparedJob& operator=(const PreparedJob&) = delete;

  PointFile::PointShape Shape() const;
  PointFile::ConverterPool& Converters() { return *pool_; }
  // Points converted so far by all inputs.
  std::uint64_t PointsConverted() const { return points_.load(std::memory_order_relaxed); }
  // The parameters of gk2wgs84 as they were read.
  const Geodesy::ShiftParameters& Params() const { return classic_.params; }
  // Where the points converted from now on note their positions, by line
  // (point_positions.h); null: nowhere.  Changed between inputs only.
  void NotePositions(LinePositions* positions) { positionTarget_ = positions; }
  // Whether the points of the job's source can be placed on the map.
  bool PlacesPoints() const { return positionRule_.Places(); }

 private:
  class CountingLines;

  PointFile::Conversion classic_;
  PointFile::TransformChoice transform_;
  // The plausibility hints of the points, as gkconv gives them.
  std::unique_ptr<PointFile::PointHints> hints_;
  PositionRule positionRule_;
  PositionTarget positionTarget_{nullptr};
  std::unique_ptr<PointFile::LineConversion> lines_;
  std::unique_ptr<CountingLines> counting_;
  std::unique_ptr<PointFile::ConverterPool> pool_;
  std::atomic<std::uint64_t>& points_;
};

}  // namespace Windows
