/*
 * Runs a prepared job over one input, a file or pasted text, into a file or into text.
 * RunConversion checks input and target, counts the lines for the progress, opens the target,
 * streams the input through the job's converters while MessageReader turns gkconv's messages into
 * the report, and only then picks the outcome. The target file is committed only after a run with
 * at least one converted point; text output is cleared on every failure after conversion starts.
 * The job keeps the positions pointer only for the run.
 */
#include "windows/file_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/replacing_file.h"
#include "geodesy/error.h"
#include "pointfile/chunker.h"
#include "pointfile/input_files.h"
#include "windows/file_input.h"

namespace Windows {
namespace {

// The read size for counting lines: 1 MiB.
constexpr std::size_t CountBlock = 1 << 20;
// How the converter's message of a point's plausibility hint begins.
constexpr std::string_view HintHead = "Hinweis: ";

// Paths in German quotation marks.
std::string Quoted(const std::string& path) { return "„" + path + "“"; }

// Counts the lines of a file as the converter numbers them; false when the
// run is stopped on the way or the file cannot be read.
bool CountFileLines(const std::string& path, const RunProgress& progress, std::uint64_t& lines) {
  // A block's unterminated tail is subtracted because the line may continue in the next block; the
  // file's unfinished last line is added once after the loop. An empty file reads no block, `last`
  // stays '\n' and gives 0.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string block(CountBlock, '\0');
  lines = 0;
  char last = '\n';
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), f)) > 0;) {
    const std::string_view read(block.data(), n);
    lines += PointFile::CountLines(read) - (read.back() != '\n');
    last = read.back();
    // Stopping is checked once per block; it ends the count and makes the result false.
    if (progress.stop.load()) break;
  }
  const bool ok = !std::ferror(f) && !progress.stop.load();
  std::fclose(f);
  lines += last != '\n';
  return ok;
}

// Reads gkconv's messages about one input into the report: each bad line
// ("gkconv: NAME, Zeile N: reason") into the list, each note
// ("gkconv: NAME: note") into the notes, and the last message whole.
class MessageReader {
 public:
  MessageReader(const std::string& name, RunReport& report) : report_(report) {
    // With an empty name, for pasted text, the heads are "gkconv: Zeile " and "gkconv: ".
    lineHead_ = "gkconv: " + (name.empty() ? std::string() : name + ", ") + "Zeile ";
    noteHead_ = "gkconv: " + (name.empty() ? std::string() : name + ": ");
  }

  // Messages may arrive split across calls; only complete lines are read, and the rest waits in
  // pending_ for its newline.
  void Take(std::string_view text) {
    pending_.append(text);
    std::size_t start = 0;
    for (std::size_t nl; (nl = pending_.find('\n', start)) != std::string::npos; start = nl + 1) {
      Read(std::string_view(pending_).substr(start, nl - start));
    }
    pending_.erase(0, start);
  }

  const std::string& Last() const { return last_; }

 private:
  void Read(std::string_view message) {
    last_ = message;
    if (message.starts_with(lineHead_)) {
      std::string_view rest = message.substr(lineHead_.size());
      std::uint64_t number = 0;
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        number = number * 10 + static_cast<std::uint64_t>(rest[digits++] - '0');
      }
      // Without digits or ": " after them, the message is not a line message and is tried as a
      // note.
      if (digits > 0 && rest.substr(digits).starts_with(": ")) {
        const std::string_view text = rest.substr(digits + 2);
        // A converted point's plausibility hint, not a bad line.
        if (text.starts_with(HintHead)) {
          // The listed hints and errors stop at MaxListedErrors, while hinted counts every hint;
          // the number of bad lines comes from the stream's result, not from this list.
          if (report_.hints.size() < MaxListedErrors)
            report_.hints.push_back({number, std::string(text.substr(HintHead.size()))});
          ++report_.hinted;
          return;
        }
        if (report_.errors.size() < MaxListedErrors) report_.errors.push_back({number, std::string(text)});
        return;
      }
    }
    if (message.starts_with(noteHead_)) report_.notes.emplace_back(message.substr(noteHead_.size()));
  }

  RunReport& report_;
  std::string lineHead_, noteHead_;
  std::string pending_;
  std::string last_;
};

RunReport Failure(RunReport r, std::string message) {
  r.outcome = RunReport::Outcome::Failed;
  r.message = std::move(message);
  return r;
}

}  // namespace

// Errors, and a target that does not exist yet, count as different files.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

RunReport RunConversion(PreparedJob& job, const InputChoice& choice, const RunInput& input, const RunTarget& target,
                        RunProgress& progress, unsigned threads) {
  RunReport r;
  const bool fromFile = !input.path.empty();
  const bool toFile = !target.path.empty();
  // Text output starts empty, so nothing from a former run stays in front of it.
  if (!toFile) target.text->clear();
  // String equality catches the plain case; equivalent catches other spellings of the same file.
  if (fromFile && toFile && (input.path == target.path || SameFile(input.path, target.path))) {
    return Failure(r, "Die Zieldatei " + Quoted(target.path) +
                          " ist die Eingabedatei selbst. Bitte einen anderen Namen wählen: die Eingabe bleibt, "
                          "wie sie ist.");
  }
  if (fromFile) {
    if (std::optional<std::string> problem = InputFileProblem(input.path)) return Failure(r, *problem);
  }

  // The lines of the input, for the progress.
  progress.linesDone = 0;
  progress.linesTotal = 0;
  // pointsBefore marks where the shared counter stood when this input began.
  progress.pointsBefore = progress.pointsConverted.load();
  progress.counting = true;
  std::uint64_t lines = 0;
  const bool counted =
      fromFile ? CountFileLines(input.path, progress, lines) : (lines = PointFile::CountLines(*input.text), true);
  progress.counting = false;
  // A stop during counting cancels before any target is opened.
  if (progress.stop.load()) {
    r.outcome = RunReport::Outcome::Cancelled;
    return r;
  }
  if (!counted) return Failure(r, "Die Datei " + Quoted(input.path) + " kann nicht gelesen werden.");
  progress.linesTotal = lines;

  std::optional<Files::ReplacingFile> file;
  if (toFile) {
    try {
      // The target is opened only after counting, so a cancelled count never opens it.
      file.emplace(target.path);
    } catch (const Geodesy::Error& e) {
      return Failure(r, e.Description() + " Es wurde nichts gespeichert.");
    }
  }
  std::string writeError;  // a failed write ends the run at the next chunk
  // After the first write error, further bytes are dropped; stopRequested sees the error and ends
  // the stream.
  const PointFile::Sink out = [&](std::string_view bytes) {
    if (!toFile) {
      target.text->append(bytes);
      return;
    }
    if (!writeError.empty()) return;
    try {
      file->Write(bytes);
    } catch (const Geodesy::Error& e) {
      writeError = e.Description();
    }
  };
  // The positions of the points, noted while they are converted.
  std::shared_ptr<LinePositions> positions;
  // One slot per counted line, for jobs whose points can be placed on the map.
  if (job.PlacesPoints()) positions = std::make_shared<LinePositions>(lines);
  // Declared after positions, so it is destroyed first on every return and the job never points at
  // a freed LinePositions.
  struct Noting {
    PreparedJob& job;
    ~Noting() { job.NotePositions(nullptr); }
  } noting{job};
  job.NotePositions(positions.get());

  MessageReader reader(input.path, r);
  const PointFile::Sink messages = [&reader](std::string_view text) { reader.Take(text); };

  // The job counts across inputs; the difference taken below is this input's share.
  const std::uint64_t pointsBefore = job.PointsConverted();
  PointFile::StreamOptions options;
  options.threads = threads;
  options.columns = choice.columns;
  options.separator = choice.separator;
  options.progress = [&](const PointFile::StreamProgress& p) { progress.linesDone = p.linesDone; };
  options.stopRequested = [&] { return progress.stop.load() || !writeError.empty(); };

  PointFile::StreamResult result;
  if (fromFile) {
    const PointFile::InputOutcome o = PointFile::ConvertFile(job.Converters(), input.path, out, messages, options);
    if (!o.opened) {
      const std::string fallback = "Die Datei " + Quoted(input.path) + " kann nicht geöffnet werden.";
      // InputFileProblem's reason is preferred; the general message is used only when it finds
      // none.
      return Failure(r, InputFileProblem(input.path).value_or(fallback));
    }
    if (o.readError) {
      return Failure(r, "Lesefehler in " + Quoted(input.path) +
                            ": die Datei ist nicht mehr lesbar. Es wurde "
                            "nichts gespeichert.");
    }
    result = o.result;
  } else {
    std::size_t at = 0;
    const std::string& text = *input.text;
    // Hands out the text in pieces of at most `size` bytes and returns 0 at its end.
    const PointFile::Source source = [&text, &at](char* buffer, std::size_t size) {
      const std::size_t n = std::min(size, text.size() - at);
      std::memcpy(buffer, text.data() + at, n);
      at += n;
      return n;
    };
    result = PointFile::ConvertStream(job.Converters(), source, out, messages, options);
  }

  // The order of checks decides the report: a write error, then cancel, then a stop by gkconv with
  // its last message, and only then the counts.
  if (!writeError.empty()) {
    if (!toFile) target.text->clear();
    return Failure(r, writeError + " Es wurde nichts gespeichert.");
  }
  if (result.cancelled) {
    if (!toFile) target.text->clear();
    r.outcome = RunReport::Outcome::Cancelled;
    return r;
  }
  if (result.stopped) {
    if (!toFile) target.text->clear();
    r.outcome = RunReport::Outcome::Stopped;
    r.message = reader.Last();
    return r;
  }
  r.lines = result.lines;
  r.bad = result.bad;
  r.points = job.PointsConverted() - pointsBefore;
  // Example: 10 lines, 2 bad and 7 points leave 1 line passed through.
  r.passedThrough = r.lines - r.bad - r.points;
  progress.linesDone = r.lines;
  // No point fails the run even when other lines were passed through; the message says whether bad
  // lines were the cause.
  if (r.points == 0) {
    if (!toFile) target.text->clear();
    if (r.bad == 0) return Failure(r, "Die Eingabe enthält keinen Punkt. Es wurde nichts gespeichert.");
    return Failure(r, "Keine Zeile ergab einen umgerechneten Punkt (" + std::to_string(r.bad) +
                          (r.bad == 1 ? " Fehlerzeile" : " Fehlerzeilen") +
                          ", siehe Liste). Es wurde nichts gespeichert.");
  }
  if (toFile) {
    try {
      // Commit comes after every check, so every failure above returns before it.
      file->Commit();
    } catch (const Geodesy::Error& e) {
      return Failure(r, e.Description() + " Es wurde nichts gespeichert.");
    }
  }
  // Positions go into the report only on success.
  r.positions = std::move(positions);
  r.outcome = RunReport::Outcome::Done;
  return r;
}

}  // namespace Windows
