#include "cli/stream_command.h"

#include <algorithm>
#include <thread>

#include "pointfile/input_files.h"

namespace Cli {

int ConvertFiles(const PointFile::LineConversion& conversion, const StreamChoice& choice, std::ostream& out,
                 std::ostream& err) {
  PointFile::ConverterPool converters(conversion);
  return ConvertFiles(converters, choice, out, err);
}

int ConvertFiles(PointFile::ConverterPool& converters, const StreamChoice& choice, std::ostream& out,
                 std::ostream& err) {
  PointFile::StreamOptions options;
  options.columns = choice.columns;
  options.separator = choice.separator;
  options.encoding = choice.encoding;
  options.threads = choice.threads ? choice.threads : std::max(1u, std::thread::hardware_concurrency());
  const PointFile::Sink toOut = [&out](std::string_view s) {
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
  };
  const PointFile::Sink toErr = [&err](std::string_view s) {
    err.write(s.data(), static_cast<std::streamsize>(s.size()));
  };
  const PointFile::InputsOutcome outcome = PointFile::ConvertFiles(converters, choice.operands, toOut, toErr, options);
  if (!OutputWritten(out, err)) return 1;
  if (outcome.stopped) return 2;
  return outcome.failed ? 1 : 0;
}

bool OutputWritten(std::ostream& out, std::ostream& err) {
  out.flush();  // a full device shows only when the buffer is written
  if (out.good()) return true;
  err << "gkconv: Fehler beim Schreiben der Ausgabe\n";
  return false;
}

}  // namespace Cli
