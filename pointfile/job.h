// A conversion job as a user sets it up, in gkconv or in the file window:
// the inputs, the conversion with its options, and the choices of the point
// stream.  Both turn it into the run (the conversion and the stream's
// options) and into the gkconv command line that does the same, so that a
// file the window saves is the output of the command it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy/constants.h"
#include "official/transformer.h"
#include "pointfile/conversion.h"
#include "pointfile/input_dialect.h"
#include "pointfile/official_lines.h"
#include "pointfile/stream_convert.h"
#include "pointfile/text_encoding.h"

namespace PointFile {

enum class JobKind { Krass2Bessel, WGS2GK, GK2WGS84, Transform };

struct Job {
  JobKind kind = JobKind::Krass2Bessel;
  std::vector<std::string> inputs;  // files, "-" for standard input; none: standard input
  // krass2bessel and wgs2gk: the target strip (--strip); none: 3 and 4.
  std::optional<std::int16_t> strip;
  bool ownStrip = false;  // krass2bessel: the point's own strip (--own-strip)
  // gk2wgs84: the seven parameters (--params), or the file to read them
  // from (--ini); neither: those of GPS.ini, which the caller reads.
  std::optional<Geodesy::ShiftParameters> params;
  std::optional<std::string> ini;
  std::string from, to;  // transform: the systems as --from and --to name them
  bool nationwideGrid = false;  // transform: --grid beta2007, BeTA2007 also where a state has its own grid
  bool full = false;     // --full
  AngleOutput angles = AngleOutput::Degrees;  // --angles (gk2wgs84, transform)
  ColumnChoice columns;                       // -c
  std::optional<Separator> separator;         // --separator
  std::optional<TextEncoding> encoding;       // --encoding: Utf8 or Other

  bool operator==(const Job& other) const;
};

// The command's name: "krass2bessel", "wgs2gk", "gk2wgs84", "transform".
const char* CommandName(JobKind kind);

// The arguments of gkconv for the job: the command, its options in the
// order of gkconv's help (--strip only where it is not the conversion's
// default), and the inputs ("--" in front of them when one
// begins with "-" and is no "-").  Numbers are written so that they read
// back to the same double.
std::vector<std::string> CommandWords(const Job& job);

// The command line for a POSIX shell: "gkconv" and the words, each quoted
// where the shell would not read it as it is (ShellQuoted).
std::string CommandLineText(const Job& job);

// A word as a POSIX shell reads it back: as it is when it is not empty and
// holds only letters, digits, bytes beyond ASCII and _ @ % + = : , . / -
// (no ~ in front); otherwise in single quotes, a quote in it as '\''
// (on Windows in double quotes).
std::string ShellQuoted(std::string_view word);

// The text of -c for the columns: numbers or names, separated by ",".
std::string ColumnsText(const ColumnChoice& columns);

// The run of a classic job (not Transform): the conversion with the
// parameters of the job, or `profile` (those of GPS.ini or of --ini, which
// the caller reads) where it gives none.
Conversion ClassicConversion(const Job& job, const Geodesy::ShiftParameters& profile);

// The setup of a Transform job's transformers: the program's, with the grids
// the job asks for.
Official::TransformerSetup TransformerSetupOf(const Job& job);

// The run of a Transform job: the systems with their axes and the setup of
// the converters' transformers (TransformerSetupOf), the transformer
// prepared for them; `transformer` should be made on that setup.  Raises Official::Error for a name that is no system
// or for PROJ's data missing.
TransformChoice TransformChoiceOf(const Job& job, Official::Transformer& transformer);

// The stream's options of the job (-c, --separator, --encoding); the others
// as in `base`.
StreamOptions StreamOptionsOf(const Job& job, StreamOptions base = {});

}  // namespace PointFile
