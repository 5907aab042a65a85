// What the converting commands of gkconv share: the choices of the point
// stream (-c, --separator, --threads, the operands) and converting the
// files named, or standard input, into standard output.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pointfile/conversion.h"
#include "pointfile/stream_convert.h"

namespace Cli {

struct StreamChoice {
  unsigned threads = 0;  // 0: one per processor core
  PointFile::ColumnChoice columns;  // -c
  std::optional<PointFile::Separator> separator;  // --separator
  std::optional<PointFile::TextEncoding> encoding;  // --encoding
  std::vector<std::string> operands;   // files, or the values of a point
  bool help = false;                   // --help, -h
  bool optionsEnd = false;             // behind "--": operands only
};

// Converts the files of choice.operands (standard input without any, and
// for "-") one after another into out, messages on err.  Each input settles
// its own rules: one that cannot be read unambiguously writes nothing but
// its message, and the files behind it are converted all the same.  Returns
// the exit status: 0 all converted, 1 bad lines or files, 2 an input that is
// not unambiguous (also when other files had bad lines).
int ConvertFiles(const PointFile::LineConversion& conversion, const StreamChoice& choice, std::ostream& out, std::ostream& err);
// The same with the converters of `converters` (and those it holds already),
// kept from one file to the next.
int ConvertFiles(PointFile::ConverterPool& converters, const StreamChoice& choice, std::ostream& out, std::ostream& err);

// Flushes out; false (and a message on err) when the output could not be written.
bool OutputWritten(std::ostream& out, std::ostream& err);

}  // namespace Cli
