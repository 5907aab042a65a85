#include "cli/options.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "numbers/box_number.h"
#include "numbers/whole_number.h"
#include "pointfile/input_dialect.h"
#include "route_export/route_export.h"

namespace Cli {
namespace {

constexpr Commands Transform = Of(Command::Transform);
constexpr Commands Route = Of(Command::Route);
constexpr Commands Program = Of(Command::Program);
constexpr Commands Converting = Classic | Transform;  // the commands of the point stream

// The range of --threads.
constexpr long MaxThreads = 256;

std::optional<Geodesy::ShiftParameters> ParseParams(const std::string& text) {
  double v[7];
  std::size_t pos = 0;
  for (int i = 0; i < 7; ++i) {
    const std::size_t comma = text.find(',', pos);
    if ((i < 6) != (comma != std::string::npos)) return std::nullopt;
    const std::string field = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    if (Numbers::TryBoxNumber(field, "", v[i]) != 0) return std::nullopt;
    pos = comma + 1;
  }
  return Geodesy::ShiftParameters{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// --- What each option sets ----------------------------------------------------

std::string Strip(CommandLine& l, std::string_view, const std::string* value) {
  const auto k = value ? Numbers::ParseWholeNumber(*value, INT16_MIN, INT16_MAX) : std::nullopt;
  if (!k) return "--strip braucht eine ganze Zahl von -32768 bis 32767";
  l.strip = static_cast<std::int16_t>(*k);
  return {};
}

std::string OwnStrip(CommandLine& l, std::string_view, const std::string*) {
  l.ownStrip = true;
  return {};
}

std::string Params(CommandLine& l, std::string_view, const std::string* value) {
  const auto p = value ? ParseParams(*value) : std::nullopt;
  if (!p) return "--params braucht sieben Zahlen dx,dy,dz,dm,rotx,roty,rotz (Dezimalpunkt)";
  l.params = *p;
  return {};
}

std::string Ini(CommandLine& l, std::string_view, const std::string* value) {
  if (!value) return "--ini braucht einen Dateinamen";
  l.ini = *value;
  return {};
}

std::string Angles(CommandLine& l, std::string_view, const std::string* value) {
  const auto angles = value ? ParseAngles(*value) : std::nullopt;
  if (!angles) return "--angles braucht dd, dm oder dms";
  l.angles = *angles;
  return {};
}

std::string System(CommandLine& l, std::string_view spelling, const std::string* value) {
  std::optional<std::string>& system = spelling == "--from" ? l.from : l.to;
  if (!value || system) {
    return std::string(spelling) + (system ? " steht zweimal" : " braucht den Namen eines Systems");
  }
  system = *value;
  return {};
}

std::string Grid(CommandLine& l, std::string_view, const std::string* value) {
  if (l.nationwideGrid) return "--grid steht zweimal";
  if (!value || (*value != "land" && *value != "beta2007")) return "--grid braucht land oder beta2007";
  l.nationwideGrid = *value == "beta2007";
  return {};
}

// -c with three columns (the classic conversions) or two or three (transform).
std::string Columns(CommandLine& l, std::string_view spelling, const std::string* value) {
  const int fewest = l.command == Command::Transform ? 2 : 3;
  const auto columns = value ? PointFile::ParseColumns(*value, fewest) : std::nullopt;
  if (!columns) {
    if (fewest == 2) {
      return std::string(spelling) +
             " braucht zwei oder drei verschiedene Spalten A,B[,C] (die Koordinaten, dahinter die Höhe): Nummern "
             "ab 1 (2,3,4) oder Namen aus der Kopfzeile (Rechtswert,Hochwert)";
    }
    return std::string(spelling) +
           " braucht drei verschiedene Spalten A,B,C: Nummern ab 1 (2,3,4) oder Namen aus der Kopfzeile "
           "(Rechtswert,Hochwert,Höhe)";
  }
  l.stream.columns = *columns;
  return {};
}

std::string SeparatorOption(CommandLine& l, std::string_view, const std::string* value) {
  const auto separator = value ? PointFile::ParseSeparator(*value) : std::nullopt;
  if (!separator) return "--separator braucht semicolon, tab, comma oder blank";
  l.stream.separator = separator;
  return {};
}

std::string Encoding(CommandLine& l, std::string_view, const std::string* value) {
  const auto encoding = value ? PointFile::ParseEncoding(*value) : std::nullopt;
  if (!encoding) return "--encoding braucht utf8 oder cp1252";
  l.stream.encoding = encoding;
  return {};
}

std::string Full(CommandLine& l, std::string_view, const std::string*) {
  l.full = true;
  return {};
}

std::string Threads(CommandLine& l, std::string_view, const std::string* value) {
  const auto n = value ? Numbers::ParseWholeNumber(*value, 1, MaxThreads) : std::nullopt;
  if (!n) return "--threads braucht eine ganze Zahl von 1 bis 256";
  l.stream.threads = static_cast<unsigned>(*n);
  return {};
}

std::string Ident(CommandLine& l, std::string_view, const std::string* value) {
  if (!value) return "--ident braucht die Kennungen (z. B. --ident ABC,DEF).";
  l.idents = SplitAtCommas(*value);
  const std::vector<std::string>& idents = *l.idents;
  for (std::size_t k = 0; k < idents.size(); ++k) {
    const std::string& ident = idents[k];
    if (!RouteExport::IsRouteIdent(ident)) {
      return "Die Kennung \"" + ident + "\" ist ungültig: jede Kennung besteht aus drei Großbuchstaben A-Z.";
    }
    // a route file never holds one identifier twice
    if (std::find(idents.begin(), idents.begin() + static_cast<std::ptrdiff_t>(k), ident) !=
        idents.begin() + static_cast<std::ptrdiff_t>(k)) {
      return "Die Kennung \"" + ident + "\" steht zweimal in --ident: jede Route braucht ihre eigene.";
    }
  }
  return {};
}

std::string Output(CommandLine& l, std::string_view spelling, const std::string* value) {
  if (!value || value->empty()) return std::string(spelling) + " braucht einen Dateinamen.";
  l.output = *value;
  return {};
}

std::string List(CommandLine& l, std::string_view, const std::string*) {
  l.list = true;
  return {};
}

std::string Version(CommandLine& l, std::string_view, const std::string*) {
  l.version = true;
  return {};
}

std::string Help(CommandLine& l, std::string_view, const std::string*) {
  l.stream.help = true;
  return {};
}

std::string OptionsEnd(CommandLine& l, std::string_view, const std::string*) {
  l.stream.optionsEnd = true;
  return {};
}

// --- The table ------------------------------------------------------------------

constexpr Option Table[] = {
    {{"--strip"}, "K", Of(Command::Krass2Bessel) | Of(Command::WGS2GK), Shown::Optional, 1, {}, {}, false, false,
     Strip},
    {{"--own-strip"}, {}, Of(Command::Krass2Bessel), Shown::Optional, 1, {}, {}, false, false, OwnStrip},
    {{"--params"}, "dx,dy,dz,dm,rotx,roty,rotz", Of(Command::GK2WGS84), Shown::Optional, 2, {}, {}, false, false,
     Params},
    {{"--ini"}, "DATEI", Of(Command::GK2WGS84), Shown::Optional, 2, {}, {}, false, false, Ini},
    {{"--angles"}, "dd|dm|dms", Of(Command::GK2WGS84), Shown::Optional, 0, {},
     "gk2wgs84: Breite und Länge in Grad (Vorgabe), als\n"
     "N53°50.297937' oder als N53°50'17.8762\"",
     false, false, Angles},
    {{"--from"}, "SYSTEM", Transform, Shown::Required, 0, "--from, --to",
     "die Systeme: gk2 gk3 gk4 gk5 gk, s42gk3 s42gk4 s42gk5 s42gk,\n"
     "rd83gk4 rd83gk5, etrs89, utm32 utm33 utm, utm32z utm33z, EPSG:n;\n"
     "--list nennt sie mit ihrer Beschreibung. gk und s42gk nehmen\n"
     "als Quelle die Zone aus dem Rechtswert, als Ziel die dem Punkt\n"
     "nächste; utm nur als Ziel (Zone 32 bis 12° O, dann 33), der\n"
     "Ostwert mit der Zone vorn wie bei utm32z, utm33z.\n"
     "Dahinter die Höhenart: +nhn Normalhöhe DHHN2016 (gk3+nhn,\n"
     "utm32+nhn, etrs89+nhn), +egm96 Höhe über EGM96 (wie\n"
     "Handempfänger), EPSG:n+m mit dem Höhensystem m (7837 DHHN2016,\n"
     "5773 EGM96). Ohne sie tragen etrs89 und utm ellipsoidische\n"
     "Höhen (GRS80), die Gauß-Krüger-Systeme keine Höhenart: dort\n"
     "bleibt die Höhe, wie sie ist.",
     false, false, System},
    {{"--to"}, "SYSTEM", Transform, Shown::Required, 0, {}, {}, false, false, System},
    {{"--grid"}, "land|beta2007", Transform, Shown::Optional, 0, {},
     "das Gitter für DHDN und RD/83: land (Vorgabe) das\n"
     "Gitter des Landes, in dem der Punkt liegt (Hessen\n"
     "HeTA2010, Saarland SeTa2016, Baden-Württemberg BWTA2017\n"
     "und Sachsen NTv2_SN, wo installiert), sonst BeTA2007;\n"
     "beta2007 überall BeTA2007, wie frühere Ergebnisse",
     false, false, Grid},
    {{"-c", "--columns"}, "A,B,C", Classic, Shown::Optional, 0, {},
     "die Spalten (ab 1) von Rechtswert, Hochwert und Höhe (wgs2gk:\n"
     "Breite, Länge, Höhe) oder ihre Namen in der Kopfzeile; alle\n"
     "anderen Felder bleiben an ihrem Platz:\n"
     "  gkconv krass2bessel -c 2,3,4 punkte.txt\n"
     "    1001 4417807.78 5968789.62 0\n"
     "  gkconv krass2bessel -c Rechtswert,Hochwert,Höhe punkte.csv\n"
     "    PNr;Rechtswert;Hochwert;Höhe\n"
     "    1001;4417807,78;5968789,62;0,0",
     false, false, Columns},
    {{"-c", "--columns"}, "A,B[,C]", Transform, Shown::Optional, 0, {},
     "die Spalten (ab 1) oder Namen aus der Kopfzeile der beiden\n"
     "Koordinaten und wahlweise der Höhe; mit -c A,B,C darf das Feld\n"
     "der Höhe leer sein:\n"
     "  gkconv transform --from gk4 --to utm32 -c 2,3,4 punkte.csv\n"
     "    PNr;Rechtswert;Hochwert;Höhe\n"
     "    1001;4468565,275;5333880,512;520,3",
     false, false, Columns},
    {{"--separator"}, "S", Converting, Shown::Optional, 0, {},
     "das Trennzeichen (semicolon, tab, comma, blank), wenn die\n"
     "erste Punktzeile mit einem anderen einen anderen Punkt ergibt",
     false, false, SeparatorOption},
    {{"--encoding"}, "utf8|cp1252", Converting, Shown::Optional, 0, {},
     "die Kodierung der Eingaben und der Ausgabe; ohne die Angabe je\n"
     "Datei UTF-8, wenn sie mit der UTF-8-Markierung beginnt oder ihre\n"
     "erste Zeile mit Zeichen außerhalb von ASCII UTF-8 ist, sonst\n"
     "Windows-1252 (das CSV einer deutschen Tabellenkalkulation)",
     false, false, Encoding},
    {{"--full"}, {}, Classic, Shown::Optional, 0, {}, "jede Zahl mit 17 signifikanten Stellen", false, false, Full},
    {{"--full"}, {}, Transform, Shown::Optional, 3, {}, "Koordinaten mit 17 signifikanten Stellen", false, false, Full},
    {{"--angles"}, "dd|dm|dms", Transform, Shown::Optional, 3, {},
     "bei geografischem Ziel (etrs89): Grad (Vorgabe),\n"
     "N53°50.297937' oder N53°50'17.8762\"",
     false, false, Angles},
    {{"--threads"}, "N", Converting, Shown::Optional, 0, {},
     "rechnet mit N Threads (Vorgabe: so viele wie Prozessorkerne)", false, false, Threads},
    {{"--ident"}, "ABC,DEF,...", Route, Shown::Optional, 0, {},
     "die Kennung jeder Route (drei Buchstaben A-Z), eine je\n"
     "Routendatei in derselben Reihenfolge, jede nur einmal;\n"
     "ohne die Angabe werden die Kennungen zufällig gezogen\n"
     "(eine schon vergebene noch einmal)",
     true, false, Ident},
    {{"-o", "--output"}, "DATEI", Route, Shown::Optional, 0, {}, "die PCX5-Routendatei", false, false, Output},
    {{"--list"}, {}, Transform, Shown::OwnLine, 0, {}, "die Namen der Systeme mit Beschreibung", false, false, List},
    {{"--version"}, {}, Classic, Shown::Hidden, 0, {}, "Name und Version", false, false, Version},
    {{"--version"}, {}, Program, Shown::Required, 4, {}, {}, false, false, Version},
    {{"--help", "-h"}, {}, Program, Shown::Required, 4, {}, {}, false, false, Help},
    {{"-h", "--help"}, {}, Converting, Shown::Hidden, 0, {}, {}, false, false, Help},
    {{"-h", "--help"}, {}, Route, Shown::Hidden, 0, "-h, --help", "diese Hilfe", false, true, Help},
    {{"--"}, {}, Converting | Route, Shown::Hidden, 0, {}, {}, false, false, OptionsEnd},
};

constexpr CommandInfo CommandRows[] = {
    {Command::Krass2Bessel, "krass2bessel", "[Y X H | DATEI...]",
     "Gauß-Krüger Krassowski -> Gauß-Krüger Bessel (Ziel: Streifen 3,\n"
     "mit --own-strip der Streifen des Punktes)"},
    {Command::WGS2GK, "wgs2gk", "[BREITE LÄNGE HÖHE | DATEI...]",
     "WGS84 Breite/Länge und Höhe -> Gauß-Krüger Bessel (Streifen 4)"},
    {Command::GK2WGS84, "gk2wgs84", "[Y X H | DATEI...]",
     "Gauß-Krüger Bessel -> WGS84 Breite/Länge (Grad) und Höhe, mit den\n"
     "Parametern aus \"GPS.ini\" (siehe unten)"},
    {Command::Transform, "transform", "[A B [H] | DATEI...]",
     "die amtlichen Transformationen über PROJ (BeTA2007 und die\n"
     "Gitter der Länder für DHDN, EPSG:1775 für S42/83) zwischen Gauß-\n"
     "Krüger, ETRS89 und UTM, auf Zentimeter bis Dezimeter statt Meter,\n"
     "Höhen mit dem Quasigeoid GCG2016; gkconv transform --help\n"
     "erklärt sie, gkconv transform --list nennt die Systeme:\n"
     "  gkconv transform --from gk4 --to utm32 4468565.275 5333880.512\n"
     "  gkconv transform --from gk4 --to utm32 -c 2,3,4 punkte.csv"},
    {Command::Route, "route", "ROUTENDATEI...", "Routen-Textdateien -> \"routen.rte\" (PCX5) und \"routen.gpx\""},
    {Command::Program, "", "", ""},
};

// An operand (a file, or a value of a point) rather than an option: for
// the converting commands also a negative number; for route anything that
// does not begin with "-", and "-".
bool IsOperand(Command c, const std::string& a) {
  if (c == Command::Route) return a.empty() || a[0] != '-' || a == "-";
  return a.size() < 2 || a[0] != '-' || (a[1] >= '0' && a[1] <= '9') || a[1] == '.';
}

std::string UnknownOption(const CommandLine& line, const std::string& a) {
  if (line.command == Command::Route) return "Unbekannte Angabe \"" + a + "\".";
  return "unbekannte Option \"" + a + "\" für " + line.name;
}

}  // namespace

std::span<const CommandInfo> CommandTable() { return CommandRows; }

const CommandInfo& InfoOf(Command c) {
  for (const CommandInfo& info : CommandRows) {
    if (info.command == c) return info;
  }
  return CommandRows[std::size(CommandRows) - 1];
}

std::span<const Option> OptionTable() { return Table; }

const Option* FindOption(Command c, std::string_view spelling) {
  for (const Option& o : Table) {
    if (o.Takes(c) && o.Named(spelling)) return &o;
  }
  return nullptr;
}

std::string ParseArguments(const std::vector<std::string>& args, std::size_t first, CommandLine& line) {
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (line.stream.optionsEnd || IsOperand(line.command, a)) {
      line.stream.operands.push_back(a);
      continue;
    }
    std::string_view spelling = a;
    std::optional<std::string> inlineValue;  // of NAME=VALUE
    const Option* o = FindOption(line.command, spelling);
    if (const std::size_t equals = a.find('='); !o && equals != std::string::npos) {
      o = FindOption(line.command, spelling.substr(0, equals));
      if (o && !o->inlineValue) o = nullptr;
      if (o) {
        spelling = spelling.substr(0, equals);
        inlineValue = a.substr(equals + 1);
      }
    }
    if (!o) return UnknownOption(line, a);
    const bool takesNext = !inlineValue && !o->value.empty();
    const std::string* value = inlineValue ? &*inlineValue : takesNext && i + 1 < args.size() ? &args[i + 1] : nullptr;
    if (std::string problem = o->apply(line, spelling, value); !problem.empty()) return problem;
    if (takesNext) ++i;
    if (o->endsParsing) break;
  }
  return {};
}

PointFile::Job JobOf(const CommandLine& line) {
  PointFile::Job job;
  switch (line.command) {
    case Command::WGS2GK:
      job.kind = PointFile::JobKind::WGS2GK;
      break;
    case Command::GK2WGS84:
      job.kind = PointFile::JobKind::GK2WGS84;
      break;
    case Command::Transform:
      job.kind = PointFile::JobKind::Transform;
      break;
    default:
      job.kind = PointFile::JobKind::Krass2Bessel;
      break;
  }
  job.inputs = line.stream.operands;
  job.strip = line.strip;
  job.ownStrip = line.ownStrip;
  job.params = line.params;
  job.ini = line.ini;
  job.from = line.from.value_or("");
  job.to = line.to.value_or("");
  job.nationwideGrid = line.nationwideGrid.value_or(false);
  job.full = line.full;
  job.angles = line.angles;
  job.columns = line.stream.columns;
  job.separator = line.stream.separator;
  job.encoding = line.stream.encoding;
  return job;
}

std::optional<PointFile::AngleOutput> ParseAngles(const std::string& text) {
  if (text == "dd") return PointFile::AngleOutput::Degrees;
  if (text == "dm") return PointFile::AngleOutput::Minutes;
  if (text == "dms") return PointFile::AngleOutput::Seconds;
  return std::nullopt;
}

}  // namespace Cli
