// Converting one input of the file window, without Qt: a file, or a text
// pasted from the clipboard, into a file or into a text for the clipboard,
// with the streaming converter that gkconv uses (pointfile/input_files.h),
// so that a saved file holds the bytes gkconv writes.
//
// A file is written as a temporary file beside the target that takes the
// target's place only when the run succeeded (files/replacing_file.h): a
// run that is cancelled, fails on the way or converts nothing leaves no
// file behind and an earlier target as it was.  The input is never the
// target.  Memory stays bounded whatever the size of a file: the lines go
// through in chunks, and of the bad lines only the first MaxListedErrors
// are kept for the list.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/file_job.h"
#include "windows/point_positions.h"

namespace Windows {

// Bad lines listed at most; the output has an error line for every one.
inline constexpr std::size_t MaxListedErrors = 10000;

// Where a run's lines come from: a file, or else the text.
struct RunInput {
  std::string path;
  const std::string* text = nullptr;
};

// Where they go: a file, or else the text (replaced).
struct RunTarget {
  std::string path;
  std::string* text = nullptr;
};

// How far a run has come, written by the run and read by the window at any
// time; `stop` is set by the window and ends the run between two chunks.
struct RunProgress {
  std::atomic<bool> stop{false};
  std::atomic<bool> counting{false};         // the input's lines are being counted
  std::atomic<std::uint64_t> linesTotal{0};  // of the input (0 until counted)
  std::atomic<std::uint64_t> linesDone{0};   // whose output is written (after each chunk)
  // Points converted by the job's converters (the PreparedJob's counter):
  // of all inputs, and of them before the current one.
  std::atomic<std::uint64_t> pointsConverted{0};
  std::atomic<std::uint64_t> pointsBefore{0};

  // Points of the current input converted so far, also of chunks not yet written.
  std::uint64_t PointsDone() const { return pointsConverted - pointsBefore; }
  // The lines to show as done: those written, or as many as points were
  // converted, which run ahead of the writing between two chunks.
  std::uint64_t LinesShown() const { return std::max<std::uint64_t>(linesDone, PointsDone()); }
};

// A bad line: its number in the input and gkconv's reason.
struct ErrorLine {
  std::uint64_t line = 0;
  std::string reason;
};

struct RunReport {
  enum class Outcome {
    Done,       // converted and written
    Stopped,    // the input is not unambiguous: nothing converted (message: gkconv's)
    Cancelled,  // the user stopped it: nothing written
    Failed,     // the input or the target failed: nothing written (message)
  };
  Outcome outcome = Outcome::Failed;
  std::string message;
  std::uint64_t lines = 0;          // of the input
  std::uint64_t points = 0;         // converted
  std::uint64_t passedThrough = 0;  // empty lines, comments, the header
  std::uint64_t bad = 0;            // error lines written in place of bad lines
  std::vector<ErrorLine> errors;    // the first MaxListedErrors of them
  std::vector<std::string> notes;   // the operations used (transform)
  // Converted points with a plausibility hint (a point outside Germany whose
  // values look swapped): how many, and the first MaxListedErrors of them
  // with their hints.
  std::uint64_t hinted = 0;
  std::vector<ErrorLine> hints;
  // Where the converted points lie, by line, for the map (point_positions.h);
  // null when the source's points cannot be placed or nothing was converted.
  std::shared_ptr<const LinePositions> positions;
};

// Whether two paths name the same file (also through links); false when
// either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// Converts the input into the target with the job's converters on `threads`
// threads, as gkconv converts one file.  The job counts its points into
// progress.pointsConverted.
RunReport RunConversion(PreparedJob& job, const InputChoice& choice, const RunInput& input, const RunTarget& target,
                        RunProgress& progress, unsigned threads);

}  // namespace Windows
