#include "pointfile/classic_lines.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geodesy/error.h"
#include "pointfile/point_writer.h"

namespace PointFile {
namespace {

// A classic conversion's points, converted with the library's pipelines.
class ClassicConverter : public LineConverter {
 public:
  ClassicConverter(const Conversion& c, const Geodesy::PreparedShift& shift, PointHints* hints)
      : c_(c), shift_(shift), hints_(hints) {}

  void Prepare(std::span<const PointFields* const> points) override {
    prepared_.clear();
    next_ = 0;
    for (const PointFields* point : points) {
      Prepared& p = prepared_.emplace_back();
      p.point = point;
      try {
        ConvertPoint(c_, shift_, point->values, p.results);
      } catch (const Geodesy::Error& e) {
        p.error = e;
      }
    }
  }

  bool Append(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
              std::string& reason) override {
    try {
      if (next_ < prepared_.size() && prepared_[next_].point == &point) {
        const Prepared& p = prepared_[next_++];
        if (p.error) throw *p.error;
        AppendPointLine(out, line, point, d, c_, p.results);
      } else {
        std::array<double, 3> results;
        ConvertPoint(c_, shift_, point.values, results);
        AppendPointLine(out, line, point, d, c_, results);
      }
      if (hints_) LookForHint(point);
      return true;
    } catch (const Geodesy::Error& e) {
      reason = e.Description() + " (Fehler " + std::to_string(e.Number()) + ")";
      return false;
    }
  }

  bool TakeHint(std::string& hint) override { return MoveHint(hint_, hint); }

  void TakeNotes(std::vector<std::string>& notes) override {
    for (std::string& note : notes_) notes.push_back(std::move(note));
    notes_.clear();
  }

 private:
  // The hint of a point converted, and the note when the hints are left out.
  void LookForHint(const PointFields& point) {
    hint_ = hints_->HintsAbroad(ClassicInput(c_, point.values));
    std::string note;
    if (hints_->TakeNote(note)) notes_.push_back(std::move(note));
  }

  // A point converted by Prepare.
  struct Prepared {
    const PointFields* point = nullptr;
    std::array<double, 3> results;
    std::optional<Geodesy::Error> error;
  };

  const Conversion& c_;
  const Geodesy::PreparedShift& shift_;
  std::vector<Prepared> prepared_;
  std::size_t next_ = 0;  // the next of prepared_ to append
  PointHints* hints_;
  std::string hint_;  // of the last point appended
  std::vector<std::string> notes_;
};

}  // namespace

ClassicLines::ClassicLines(const Conversion& c, PointHints* hints)
    : c_(c), shift_(Geodesy::Prepare(c.params)), hints_(hints) {}

PointShape ClassicLines::Shape() const { return {c_.kind->anglesIn, false}; }

ColumnNames ClassicLines::Names() const { return ClassicColumnNames(*c_.kind); }

bool ClassicLines::PointTextsBeyondAscii() const { return !WindowsText(c_, 0) && !c_.full; }

std::unique_ptr<LineConverter> ClassicLines::NewConverter() const {
  return std::make_unique<ClassicConverter>(c_, shift_, hints_);
}

Plausibility::Input ClassicInput(const Conversion& c, const double* values) {
  using Plausibility::Entered;
  Entered entered = Entered::LatitudeLongitude;
  if (!c.kind->anglesIn) {
    entered = c.kind->pipeline == Geodesy::Pipeline::Krass2Bessel ? Entered::GaussKruegerKrassowski
                                                                   : Entered::GaussKruegerBessel;
  }
  return {entered, 0, values[0], values[1]};
}

StreamResult ConvertStream(const Conversion& c, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options) {
  return ConvertStream(ClassicLines(c), in, out, messages, options);
}

}  // namespace PointFile
