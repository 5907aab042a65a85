#include "cli/convert_command.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "cli/options.h"
#include "cli/stream_command.h"
#include "cli/usage.h"
#include "files/platform_files.h"
#include "geodesy/error.h"
#include "pointfile/classic_lines.h"
#include "pointfile/input_files.h"
#include "settings/file_locations.h"
#include "settings/shift_settings.h"

namespace Cli {

std::string ProfileInUse(const std::string& programFolder) {
  const Settings::ProfileFiles files = Settings::LocateProfile(programFolder);
  std::string text = "Verwendete Parameterdatei: " + files.store + "\n";
  std::error_code ec;
  if (files.read != files.store) {
    text += "  (bis zum ersten Speichern gelten die Werte aus " + files.read + ")\n";
  } else if (!std::filesystem::exists(files.read, ec)) {
    text += "  (noch nicht angelegt: es gelten die eingebauten Werte)\n";
  }
  return text;
}

std::string VersionText() { return std::string("gkconv (GK-Wandler) ") + GKW_VERSION + "\n"; }

namespace {

// The command named by the first argument.
const CommandInfo* ClassicCommand(const std::string& name) {
  for (const CommandInfo& info : CommandTable()) {
    if ((Of(info.command) & Classic) != 0 && info.name == name) return &info;
  }
  return nullptr;
}

// The parameter set of gk2wgs84 when --params gives none: from --ini or
// the profile file; false (and the message on err) when it cannot be read.
bool LoadParams(const CommandLine& line, const std::string& programFolder, Geodesy::ShiftParameters& params,
                std::ostream& err) {
  Settings::ShiftSettings settings{programFolder};
  const std::optional<std::string>& iniFile = line.ini;
  if (iniFile) {
    if (std::FILE* f = std::fopen(iniFile->c_str(), "rb")) {
      std::fclose(f);
    } else {
      err << "gkconv: Parameterdatei \"" << *iniFile << "\" kann nicht gelesen werden\n";
      return false;
    }
    Settings::ShiftParamsReading reading = Settings::ReadShiftParams(*iniFile);
    settings.readPath = *iniFile;
    settings.ShiftParams = reading.params;
    settings.problems = std::move(reading.problems);
  } else {
    Settings::LoadShiftParams(settings);
  }
  // A value that is not one number stops the conversion: a set with a
  // built-in value in its place would convert every point wrongly.
  if (!settings.problems.empty()) {
    err << "gkconv: " << Settings::ShiftProblemsText(settings.readPath, settings.problems)
        << "gkconv rechnet damit nicht. Berichtigen Sie die Datei (oder speichern Sie die Parameter im "
           "Parameterfenster von gkwandler) oder geben Sie sie mit --params an.\n";
    return false;
  }
  params = settings.ShiftParams;
  return true;
}

// The options that exclude each other; the problem, or "" for none.
std::string Exclusions(const CommandLine& line) {
  if (line.strip && line.ownStrip) return "--strip und --own-strip schließen einander aus";
  if (line.full && line.angles != PointFile::AngleOutput::Degrees) {
    return "--full und --angles dm/dms schließen einander aus";
  }
  if (line.params && line.ini) return "--params und --ini schließen einander aus";
  return {};
}

// Reads the arguments into line and the conversion; a message on err and
// false for wrong ones.
bool ParseOptions(const std::vector<std::string>& args, const std::string& programFolder, CommandLine& line,
                  PointFile::Conversion& c, std::ostream& err) {
  if (args.empty()) {
    err << "gkconv: Umrechnung fehlt\n";
    return false;
  }
  if (const Option* o = FindOption(Command::Program, args[0])) {
    o->apply(line, args[0], nullptr);  // --help, -h or --version: the rest is not read
    return true;
  }
  const CommandInfo* command = ClassicCommand(args[0]);
  if (!command) {
    err << "gkconv: unbekannte Umrechnung \"" << args[0] << "\"\n";
    return false;
  }
  line.command = command->command;
  line.name = args[0];
  std::string problem = ParseArguments(args, 1, line);
  if (problem.empty()) problem = Exclusions(line);
  if (!problem.empty()) {
    err << "gkconv: " << problem << "\n";
    return false;
  }
  // The job of the arguments, with the parameters of --ini or GPS.ini
  // where gk2wgs84 is given none.
  Geodesy::ShiftParameters profile{};
  if (line.command == Command::GK2WGS84 && !line.params && !LoadParams(line, programFolder, profile, err)) return false;
  c = PointFile::ClassicConversion(JobOf(line), profile);
  return true;
}

// The plausibility hint of a point given as arguments, for a point outside Germany.
void WriteHint(PointFile::PointHints& hints, const PointFile::Conversion& c, const double* values, std::ostream& err) {
  const std::string hint = hints.HintsAbroad(PointFile::ClassicInput(c, values));
  if (!hint.empty()) err << "gkconv: Hinweis: " << hint << "\n";
  std::string note;
  if (hints.TakeNote(note)) err << "gkconv: " << note << "\n";
}

}  // namespace

int RunConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunConvertCommand(args, out, err, Files::platform::ProgramFolder());
}

int RunConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const std::string& programFolder) {
  CommandLine line;
  PointFile::Conversion c;
  if (!ParseOptions(args, programFolder, line, c, err)) {
    err << Usage();
    return 2;
  }
  if (line.stream.help) {
    out << Usage() << ProfileInUse(programFolder);
    return 0;
  }
  if (line.version) {
    out << VersionText();
    return 0;
  }

  PointFile::PointHints hints(programFolder);
  const PointFile::ClassicLines lines(c, &hints);
  std::string pointLine;
  PointFile::PointDialect d;
  PointFile::PointFields p;
  if (!line.stream.columns.given) {
    if (PointFile::PointArguments(line.stream.operands, lines.Shape(), pointLine, d, p)) {
      std::string text;
      try {
        PointFile::AppendConverted(c, p.values, text);
      } catch (const Geodesy::Error& e) {
        err << "gkconv: " << e.Description() << " (Fehler " << e.Number() << ")\n";
        return 1;
      }
      out << text << '\n';
      WriteHint(hints, c, p.values, err);
      return OutputWritten(out, err) ? 0 : 1;
    }
  }
  return ConvertFiles(lines, line.stream, out, err);
}

}  // namespace Cli
