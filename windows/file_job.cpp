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

bool TakesAngles(FileConversion c) { return c == FileConversion::GK2WGS84 || c == FileConversion::Transform; }

// The parameters of gk2wgs84 read from the profile file the job names.
Geodesy::ShiftParameters ProfileParams(const std::string& path) {
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
  } else {
    throw JobError("Parameterdatei \"" + path + "\" kann nicht gelesen werden");
  }
  try {
    Settings::ShiftParamsReading reading = Settings::ReadShiftParams(path);
    // gkconv stops on a value that is not one number; so does the window
    if (!reading.problems.empty()) throw JobError(Settings::ShiftProblemsText(path, reading.problems));
    return reading.params;
  } catch (const Geodesy::Error& e) {
    throw JobError("Parameterdatei \"" + path + "\": " + e.Description() + " (Fehler " + std::to_string(e.Number()) +
                   ")");
  }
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
  PointFile::ColumnNames Names() const override { return inner_.Names(); }
  bool PointTextsBeyondAscii() const override { return inner_.PointTextsBeyondAscii(); }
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

FileJob JobFor(const FileJob& job, const InputChoice& choice, const std::string& input) {
  FileJob j = job;
  j.columns = choice.columns;
  j.separator = choice.separator;
  j.inputs.clear();
  if (!input.empty()) j.inputs.push_back(input);
  return j;
}

std::string CommandLine(const FileJob& job, const InputChoice& choice, const std::string& input,
                        const std::string& output) {
  std::string line = PointFile::CommandLineText(JobFor(job, choice, input));
  if (!output.empty()) line += " > " + PointFile::ShellQuoted(output);
  return line;
}

// The built-in parameters, read from the default texts of the profile file
// as gkconv reads --params.
Geodesy::ShiftParameters BuiltInParams() {
  Geodesy::ShiftParameters p{};
  for (const Settings::ShiftKey& k : Settings::ShiftKeys) {
    if (Numbers::TryBoxNumber(k.defaultText, "", p.*k.field) != 0) throw JobError("eingebaute Parameter unlesbar");
  }
  return p;
}

std::string TargetTag(const FileJob& job) {
  switch (job.kind) {
    case FileConversion::Krass2Bessel:
      if (job.ownStrip) return "gk";
      [[fallthrough]];
    case FileConversion::WGS2GK:
      return "gk" + std::to_string(PointFile::ClassicConversion(job, {}).strip);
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
  if (job.kind != FileConversion::Transform) return {PointFile::ClassicConversion(job, {}).kind->anglesIn, false};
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
  if (job.full && TakesAngles(job.kind) && job.angles != PointFile::AngleOutput::Degrees) {
    throw JobError("volle Genauigkeit und Winkel in Grad und Minuten schließen einander aus");
  }
  std::optional<Official::Transformer> transformer;
  if (job.kind == FileConversion::Transform) {
    try {
      transformer.emplace();
      transform_ = PointFile::TransformChoiceOf(job, *transformer);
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
    const bool profile = job.kind == FileConversion::GK2WGS84 && job.ini && !job.params;
    classic_ = PointFile::ClassicConversion(job, profile ? ProfileParams(*job.ini) : BuiltInParams());
    lines_ = std::make_unique<PointFile::ClassicLines>(classic_, hints_.get());
    positionRule_ = PositionRule::OfClassic(classic_.kind->anglesIn, job.kind == FileConversion::Krass2Bessel);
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
