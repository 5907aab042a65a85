#include "cli/transform_command.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "official/official_error.h"
#include "cli/options.h"
#include "cli/stream_command.h"
#include "cli/usage.h"
#include "cli/utmref_input.h"
#include "files/platform_files.h"
#include "official/system_names.h"
#include "pointfile/input_files.h"
#include "pointfile/official_lines.h"
#include "official/transformer.h"

namespace Cli {

namespace {

// Reads the arguments behind "transform"; a message on err and false for
// wrong ones.
bool ParseTransformOptions(const std::vector<std::string>& args, CommandLine& line, std::ostream& err) {
  line.command = Command::Transform;
  line.name = "transform";
  std::string problem = ParseArguments(args, 0, line);
  if (problem.empty() && !line.stream.help && !line.list) {
    if (!line.from || !line.to) {
      problem = "transform braucht --from und --to (die Namen nennt gkconv transform --list)";
    } else if (line.full && line.angles != PointFile::AngleOutput::Degrees) {
      problem = "--full und --angles dm/dms schließen einander aus";
    }
  }
  if (problem.empty()) return true;
  err << "gkconv: " << problem << "\n";
  return false;
}

// The names of the systems with their German descriptions, one a line.
std::string SystemListText() {
  const auto& list = Official::SystemList();
  std::size_t width = 0;
  for (const auto& entry : list) width = std::max(width, entry.name.size());
  std::string text;
  for (const auto& entry : list) {
    text += entry.name + std::string(width + 2 - entry.name.size(), ' ') + entry.description + "\n";
  }
  return text;
}

// Converts the point given as arguments: its line on out, the operation on err.
int TransformPoint(PointFile::LineConverter& converter, const std::string& line, const PointFile::PointDialect& d,
                   const PointFile::PointFields& point, std::ostream& out, std::ostream& err) {
  std::string text, reason;
  const bool converted = converter.Append(text, line, point, d, reason);
  if (!converted) err << "gkconv: " << reason << "\n";
  std::vector<std::string> notes;
  converter.TakeNotes(notes);
  for (const std::string& note : notes) err << "gkconv: " << note << "\n";
  if (!converted) return 1;
  std::string hint;
  if (converter.TakeHint(hint)) err << "gkconv: Hinweis: " << hint << "\n";
  out << text << '\n';
  return OutputWritten(out, err) ? 0 : 1;
}

// The systems, their axes and the operations, prepared before the first
// point: a name that is no system, PROJ's data or the program's missing stop
// here (a message on err, false).  The transformer is then the first
// converter's; all share the setup, and with it the state boundaries.
bool PrepareChoice(const CommandLine& options, PointFile::TransformChoice& choice,
                   std::optional<Official::Transformer>& transformer, std::ostream& err) {
  try {
    const PointFile::Job job = JobOf(options);
    transformer.emplace(PointFile::TransformerSetupOf(job));
    choice = PointFile::TransformChoiceOf(job, *transformer);
  } catch (const Official::Error& e) {
    err << "gkconv: " << e.what() << "\n";
    return false;
  }
  if (choice.angles != PointFile::AngleOutput::Degrees && !(choice.toAxes.angular && choice.toAxes.degrees)) {
    err << "gkconv: --angles dm/dms nur für ein Ziel in Breite und Länge in Grad, etwa etrs89, nicht für "
        << Official::SystemName(choice.to) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunTransformCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLine options;
  if (!ParseTransformOptions(args, options, err)) {
    err << TransformUsage();
    return 2;
  }
  if (options.stream.help) {
    out << TransformUsage();
    return 0;
  }
  if (options.list) {
    out << SystemListText();
    return 0;
  }
  PointFile::TransformChoice choice;
  std::optional<Official::Transformer> transformer;
  if (!PrepareChoice(options, choice, transformer, err)) return 2;

  if (choice.from.family == Official::Family::Utmref) {
    return ConvertUtmrefInputs(choice, *transformer, options.stream.operands, out, err);
  }
  PointFile::PointHints hints(Files::platform::ProgramFolder());
  const PointFile::OfficialLines lines(choice, &hints);
  PointFile::ConverterPool converters(lines);
  converters.Give(lines.NewConverter(std::move(*transformer)));
  std::string line;
  PointFile::PointDialect d;
  PointFile::PointFields point;
  if (!options.stream.columns.given &&
      PointFile::PointArguments(options.stream.operands, lines.Shape(), line, d, point)) {
    return TransformPoint(*converters.Take(), line, d, point, out, err);
  }
  return ConvertFiles(converters, options.stream, out, err);
}

}  // namespace Cli
