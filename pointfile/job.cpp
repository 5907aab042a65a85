#include "pointfile/job.h"

#include <charconv>

#include "official/system_names.h"

namespace PointFile {
namespace {

// The shortest text of a double that reads back to it.
std::string NumberText(double value) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

std::string ParamsText(const Geodesy::ShiftParameters& p) {
  std::string text;
  for (const double v : {p.dx, p.dy, p.dz, p.dm, p.rotx, p.roty, p.rotz}) {
    if (!text.empty()) text += ',';
    text += NumberText(v);
  }
  return text;
}

const char* AnglesText(AngleOutput angles) {
  switch (angles) {
    case AngleOutput::Minutes:
      return "dm";
    case AngleOutput::Seconds:
      return "dms";
    case AngleOutput::Degrees:
      break;
  }
  return "dd";
}

const char* SeparatorText(Separator s) {
  switch (s) {
    case Separator::Semicolon:
      return "semicolon";
    case Separator::Tab:
      return "tab";
    case Separator::Comma:
      return "comma";
    case Separator::Blanks:
      break;
  }
  return "blank";
}

// A byte a POSIX shell takes as part of a word as it is.
bool PlainInShell(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0x80 ||
         std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

// The strip a classic job converts into (its conversion's default where it
// names none).
std::int16_t TargetStrip(const Job& job) {
  return job.kind == JobKind::Transform ? 0 : ClassicConversion(job, {}).strip;
}

bool SameParams(const std::optional<Geodesy::ShiftParameters>& a, const std::optional<Geodesy::ShiftParameters>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->dx == b->dx && a->dy == b->dy && a->dz == b->dz && a->dm == b->dm && a->rotx == b->rotx &&
         a->roty == b->roty && a->rotz == b->rotz;
}

}  // namespace

bool Job::operator==(const Job& o) const {
  return kind == o.kind && inputs == o.inputs && TargetStrip(*this) == TargetStrip(o) && ownStrip == o.ownStrip &&
         SameParams(params, o.params) && ini == o.ini && from == o.from && to == o.to && full == o.full &&
         angles == o.angles && columns.given == o.columns.given &&
         (!columns.given || ColumnsText(columns) == ColumnsText(o.columns)) && separator == o.separator &&
         encoding == o.encoding && nationwideGrid == o.nationwideGrid;
}

const char* CommandName(JobKind kind) {
  switch (kind) {
    case JobKind::WGS2GK:
      return "wgs2gk";
    case JobKind::GK2WGS84:
      return "gk2wgs84";
    case JobKind::Transform:
      return "transform";
    case JobKind::Krass2Bessel:
      break;
  }
  return "krass2bessel";
}

std::string ColumnsText(const ColumnChoice& columns) {
  std::string text;
  for (int i = 0; i < columns.count; ++i) {
    if (i) text += ',';
    text += columns.numbers[i] ? std::to_string(columns.numbers[i]) : columns.names[i];
  }
  return text;
}

std::vector<std::string> CommandWords(const Job& job) {
  std::vector<std::string> words = {CommandName(job.kind)};
  const auto add = [&words](std::string option, std::string value = {}) {
    words.push_back(std::move(option));
    if (!value.empty()) words.push_back(std::move(value));
  };
  const bool transform = job.kind == JobKind::Transform;
  if (job.strip && (job.kind == JobKind::Krass2Bessel || job.kind == JobKind::WGS2GK) &&
      *job.strip != ClassicConversion(job, {}).kind->defaultStrip) {
    add("--strip", std::to_string(*job.strip));
  }
  if (job.ownStrip && job.kind == JobKind::Krass2Bessel) add("--own-strip");
  if (job.kind == JobKind::GK2WGS84) {
    if (job.params) add("--params", ParamsText(*job.params));
    if (job.ini) add("--ini", *job.ini);
    if (job.angles != AngleOutput::Degrees) add("--angles", AnglesText(job.angles));
  }
  if (transform) {
    add("--from", job.from);
    add("--to", job.to);
    if (job.nationwideGrid) add("--grid", "beta2007");
  }
  if (job.columns.given) add("-c", ColumnsText(job.columns));
  if (job.separator) add("--separator", SeparatorText(*job.separator));
  if (job.encoding) add("--encoding", *job.encoding == TextEncoding::Other ? "cp1252" : "utf8");
  if (job.full) add("--full");
  if (transform && job.angles != AngleOutput::Degrees) add("--angles", AnglesText(job.angles));
  bool dashed = false;  // an input gkconv would take for an option
  for (const std::string& input : job.inputs) dashed = dashed || (input.size() > 1 && input[0] == '-');
  if (dashed) words.emplace_back("--");
  words.insert(words.end(), job.inputs.begin(), job.inputs.end());
  return words;
}

std::string ShellQuoted(std::string_view word) {
  bool plain = !word.empty() && word[0] != '~';
  for (const char c : word) plain = plain && PlainInShell(c);
  if (plain) return std::string(word);
#ifdef _WIN32
  return "\"" + std::string(word) + "\"";
#else
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
#endif
}

std::string CommandLineText(const Job& job) {
  std::string text = "gkconv";
  for (const std::string& word : CommandWords(job)) text += " " + ShellQuoted(word);
  return text;
}

Conversion ClassicConversion(const Job& job, const Geodesy::ShiftParameters& profile) {
  Conversion c;
  switch (job.kind) {
    case JobKind::WGS2GK:
      c.kind = &Geodesy::WGS2GKKind;
      break;
    case JobKind::GK2WGS84:
      c.kind = &Geodesy::GK2WGS84Kind;
      break;
    default:
      c.kind = &Geodesy::Krass2BesselKind;
      break;
  }
  c.strip = job.strip.value_or(c.kind->defaultStrip);
  c.ownStrip = job.ownStrip;
  c.params = job.params.value_or(profile);
  c.full = job.full;
  c.angles = job.angles;
  return c;
}

Official::TransformerSetup TransformerSetupOf(const Job& job) {
  Official::TransformerSetup setup = Official::ProgramSetup();
  setup.grids = job.nationwideGrid ? Official::GridChoice::Beta2007 : Official::GridChoice::StateGrid;
  return setup;
}

TransformChoice TransformChoiceOf(const Job& job, Official::Transformer& transformer) {
  TransformChoice choice;
  choice.setup = TransformerSetupOf(job);
  choice.full = job.full;
  choice.angles = job.angles;
  choice.from = Official::ParseSystem(job.from);
  choice.to = Official::ParseSystem(job.to);
  choice.fromAxes = transformer.AxesOf(choice.from);
  choice.toAxes = transformer.AxesOf(choice.to);
  PrepareTargets(choice, transformer);
  return choice;
}

StreamOptions StreamOptionsOf(const Job& job, StreamOptions base) {
  base.columns = job.columns;
  base.separator = job.separator;
  base.encoding = job.encoding;
  return base;
}

}  // namespace PointFile
