#include "windows/file_job.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "geodesy/conversion_kind.h"
#include "files/platform_files.h"
#include "geodesy/error.h"
#include "numbers/box_number.h"
#include "official/official_error.h"
#include "official/system_names.h"
#include "pointfile/classic_lines.h"
#include "settings/shift_settings.h"
#include "settings/shift_value_problems.h"

namespace Windows {
namespace {

const Geodesy::ConversionKind& KindOf(FileConversion c) {
  switch (c) {
    case FileConversion::WGS2GK:
      return Geodesy::WGS2GKKind;
    case FileConversion::GK2WGS84:
      return Geodesy::GK2WGS84Kind;
    default:
      return Geodesy::Krass2BesselKind;
  }
}

bool TakesStrip(FileConversion c) { return c == FileConversion::Krass2Bessel || c == FileConversion::WGS2GK; }

bool TakesAngles(FileConversion c) { return c == FileConversion::GK2WGS84 || c == FileConversion::Transform; }

const char* AnglesWord(PointFile::AngleOutput a) {
  return a == PointFile::AngleOutput::Minutes ? "dm" : a == PointFile::AngleOutput::Seconds ? "dms" : "dd";
}

const char* SeparatorWord(PointFile::Separator s) {
  switch (s) {
    case PointFile::Separator::Semicolon:
      return "semicolon";
    case PointFile::Separator::Tab:
      return "tab";
    case PointFile::Separator::Comma:
      return "comma";
    case PointFile::Separator::Blanks:
      break;
  }
  return "blank";
}

// -c as numbers: "2,3,4".
std::string ColumnsWord(const PointFile::ColumnChoice& c) {
  std::string word;
  for (int i = 0; i < c.count; ++i) {
    if (i) word += ',';
    word += c.numbers[i] ? std::to_string(c.numbers[i]) : c.names[i];
  }
  return word;
}

// The built-in parameters as --params takes them: the default texts of
// the profile file, which both read to the same numbers.
std::string DefaultParamsWord() {
  std::string word;
  for (const Settings::ShiftKey& k : Settings::ShiftKeys) {
    if (!word.empty()) word += ',';
    word += k.defaultText;
  }
  return word;
}

// The built-in parameters read from DefaultParamsWord as gkconv reads --params.
Geodesy::ShiftParameters DefaultParams() {
  Geodesy::ShiftParameters p{};
  for (const Settings::ShiftKey& k : Settings::ShiftKeys) {
    if (Numbers::TryBoxNumber(k.defaultText, "", p.*k.field) != 0) throw JobError("eingebaute Parameter unlesbar");
  }
  return p;
}

// A character the shell takes as it is, outside quotes.
bool PlainShellCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_-+./:=,@%").find(c) != std::string_view::npos;
}

// A converter that counts the points it converted, in steps of a batch of
// lines (pointfile/chunk_lines.h).
class CountingConverter : public PointFile::LineConverter {
 public:
  CountingConverter(std::unique_ptr<PointFile::LineConverter> inner, std::atomic<std::uint64_t>& points)
      : inner_(std::move(inner)), points_(points) {}
  ~CountingConverter() override { Flush(); }

  bool Append(std::string& out, std::string_view line, const PointFile::PointFields& point,
              const PointFile::PointDialect& d, std::string& reason) override {
    const bool converted = inner_->Append(out, line, point, d, reason);
    count_ += converted;
    return converted;
  }
  void Prepare(std::span<const PointFile::PointFields* const> points) override {
    Flush();  // the batch before
    inner_->Prepare(points);
  }
  void NextLine(std::uint64_t number) override { inner_->NextLine(number); }
  bool TakeHint(std::string& hint) override { return inner_->TakeHint(hint); }
  // Called once a chunk is converted.
  void TakeNotes(std::vector<std::string>& notes) override {
    inner_->TakeNotes(notes);
    Flush();
  }

 private:
  void Flush() {
    if (count_ == 0) return;
    points_.fetch_add(count_, std::memory_order_relaxed);
    count_ = 0;
  }

  std::unique_ptr<PointFile::LineConverter> inner_;
  std::atomic<std::uint64_t>& points_;
  std::uint64_t count_ = 0;
};

}  // namespace

// The job's converters, each counting its points and noting their positions.
class PreparedJob::CountingLines : public PointFile::LineConversion {
 public:
  CountingLines(const PointFile::LineConversion& inner, std::atomic<std::uint64_t>& points, const PositionRule& rule,
                const PositionTarget& positions)
      : inner_(inner), points_(points), rule_(rule), positions_(positions) {}
  PointFile::PointShape Shape() const override { return inner_.Shape(); }
  std::unique_ptr<PointFile::LineConverter> NewConverter() const override { return Wrap(inner_.NewConverter()); }
  std::unique_ptr<PointFile::LineConverter> Wrap(std::unique_ptr<PointFile::LineConverter> converter) const {
    return NotingPositions(std::make_unique<CountingConverter>(std::move(converter), points_), rule_, positions_);
  }

 private:
  const PointFile::LineConversion& inner_;
  std::atomic<std::uint64_t>& points_;
  const PositionRule& rule_;
  const PositionTarget& positions_;
};

const char* CommandName(FileConversion conversion) {
  switch (conversion) {
    case FileConversion::Krass2Bessel:
      return "krass2bessel";
    case FileConversion::WGS2GK:
      return "wgs2gk";
    case FileConversion::GK2WGS84:
      return "gk2wgs84";
    case FileConversion::Transform:
      break;
  }
  return "transform";
}

std::vector<std::string> GkconvArguments(const FileJob& job, const InputChoice& choice) {
  std::vector<std::string> args = {CommandName(job.conversion)};
  if (job.conversion == FileConversion::Transform) args.insert(args.end(), {"--from", job.from, "--to", job.to});
  if (job.conversion == FileConversion::Krass2Bessel && job.ownStrip) {
    args.emplace_back("--own-strip");
  } else if (TakesStrip(job.conversion) && job.strip != 0 && job.strip != KindOf(job.conversion).defaultStrip) {
    args.insert(args.end(), {"--strip", std::to_string(job.strip)});
  }
  if (job.conversion == FileConversion::GK2WGS84) {
    if (job.iniPath.empty()) {
      args.insert(args.end(), {"--params", DefaultParamsWord()});
    } else {
      args.insert(args.end(), {"--ini", job.iniPath});
    }
  }
  if (TakesAngles(job.conversion) && job.angles != PointFile::AngleOutput::Degrees) {
    args.insert(args.end(), {"--angles", AnglesWord(job.angles)});
  }
  if (job.full) args.emplace_back("--full");
  if (choice.columns.given) args.insert(args.end(), {"-c", ColumnsWord(choice.columns)});
  if (choice.separator) args.insert(args.end(), {"--separator", SeparatorWord(*choice.separator)});
  return args;
}

std::string ShellWord(std::string_view word) {
  bool plain = !word.empty();
  for (const char c : word) plain = plain && PlainShellCharacter(c);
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

std::string CommandLine(const FileJob& job, const InputChoice& choice, const std::string& input,
                        const std::string& output) {
  std::string line = "gkconv";
  for (const std::string& arg : GkconvArguments(job, choice)) line += ' ' + ShellWord(arg);
  if (!input.empty()) {
    // Behind "--" a file name that starts with "-" is a file all the same.
    if (input.starts_with('-')) line += " --";
    line += ' ' + ShellWord(input);
  }
  if (!output.empty()) line += " > " + ShellWord(output);
  return line;
}

std::string TargetTag(const FileJob& job) {
  switch (job.conversion) {
    case FileConversion::Krass2Bessel:
      if (job.ownStrip) return "gk";
      [[fallthrough]];
    case FileConversion::WGS2GK:
      return "gk" + std::to_string(job.strip ? job.strip : KindOf(job.conversion).defaultStrip);
    case FileConversion::GK2WGS84:
      return "wgs84";
    case FileConversion::Transform:
      break;
  }
  std::string tag;
  for (const char c : job.to) {
    if (c >= 'A' && c <= 'Z') {
      tag += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      tag += c;
    }
  }
  return tag;
}

std::string DefaultTargetPath(const std::string& input, const FileJob& job) {
  const std::filesystem::path path(input);
  std::string name = path.stem().string();
  name += '_';
  name += TargetTag(job);
  name += path.extension().string();
  return (path.parent_path() / name).string();
}

PointFile::PointShape ShapeOf(const FileJob& job, Official::Transformer& axes) {
  if (job.conversion != FileConversion::Transform) return {KindOf(job.conversion).anglesIn, false};
  try {
    PointFile::TransformChoice choice;
    choice.fromAxes = axes.AxesOf(Official::ParseSystem(job.from));
    return PointFile::TransformShape(choice);
  } catch (const Official::Error& e) {
    throw JobError(e.what());
  }
}

PreparedJob::PreparedJob(const FileJob& job, std::atomic<std::uint64_t>& points)
    : hints_(std::make_unique<PointFile::PointHints>(Files::platform::ProgramFolder())), points_(points) {
  if (job.full && TakesAngles(job.conversion) && job.angles != PointFile::AngleOutput::Degrees) {
    throw JobError("volle Genauigkeit und Winkel in Grad und Minuten schließen einander aus");
  }
  std::optional<Official::Transformer> transformer;
  if (job.conversion == FileConversion::Transform) {
    transform_.full = job.full;
    transform_.angles = job.angles;
    try {
      transform_.from = Official::ParseSystem(job.from);
      transform_.to = Official::ParseSystem(job.to);
      transformer.emplace();
      transform_.fromAxes = transformer->AxesOf(transform_.from);
      transform_.toAxes = transformer->AxesOf(transform_.to);
      transformer->Prepare(transform_.from, transform_.to);
    } catch (const Official::Error& e) {
      throw JobError(e.what());
    }
    if (job.angles != PointFile::AngleOutput::Degrees && !(transform_.toAxes.angular && transform_.toAxes.degrees)) {
      throw JobError("Grad und Minuten gibt es nur für ein Ziel in Breite und Länge, nicht für " +
                     Official::SystemName(transform_.to));
    }
    lines_ = std::make_unique<PointFile::OfficialLines>(transform_, hints_.get());
    positionRule_ = PositionRule::OfSystem(transform_.from, transform_.fromAxes);
  } else {
    const Geodesy::ConversionKind& kind = KindOf(job.conversion);
    classic_.kind = &kind;
    classic_.strip = job.strip ? job.strip : kind.defaultStrip;
    classic_.ownStrip = job.conversion == FileConversion::Krass2Bessel && job.ownStrip;
    classic_.full = job.full;
    if (job.conversion == FileConversion::GK2WGS84) {
      classic_.angles = job.angles;
      if (job.iniPath.empty()) {
        classic_.params = DefaultParams();
      } else {
        if (std::FILE* f = std::fopen(job.iniPath.c_str(), "rb")) {
          std::fclose(f);
        } else {
          throw JobError("Parameterdatei \"" + job.iniPath + "\" kann nicht gelesen werden");
        }
        try {
          Settings::ShiftParamsReading reading = Settings::ReadShiftParams(job.iniPath);
          // gkconv stops on a value that is not one number; so does the window
          if (!reading.problems.empty()) {
            throw JobError(Settings::ShiftProblemsText(job.iniPath, reading.problems));
          }
          classic_.params = reading.params;
        } catch (const Geodesy::Error& e) {
          throw JobError("Parameterdatei \"" + job.iniPath + "\": " + e.Description() + " (Fehler " +
                         std::to_string(e.Number()) + ")");
        }
      }
    }
    lines_ = std::make_unique<PointFile::ClassicLines>(classic_, hints_.get());
    positionRule_ = PositionRule::OfClassic(kind.anglesIn, job.conversion == FileConversion::Krass2Bessel);
  }
  counting_ = std::make_unique<CountingLines>(*lines_, points_, positionRule_, positionTarget_);
  pool_ = std::make_unique<PointFile::ConverterPool>(*counting_);
  if (transformer) {
    // The transformer that prepared the operations is the first converter's.
    pool_->Give(
        counting_->Wrap(static_cast<const PointFile::OfficialLines&>(*lines_).NewConverter(std::move(*transformer))));
  }
}

PreparedJob::~PreparedJob() = default;

PointFile::PointShape PreparedJob::Shape() const { return lines_->Shape(); }

}  // namespace Windows
