#include "pointfile/official_lines.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "numbers/angle_text.h"
#include "numbers/decimal_text.h"
#include "geodesy/error.h"
#include "official/official_error.h"
#include "official/point_overview.h"
#include "official/use_note.h"
#include "official/utmref.h"
#include "plausibility/official_input.h"
#include "pointfile/point_writer.h"

namespace PointFile {
namespace {

const Official::System kEtrs89{Official::Family::Etrs89Geographic, 0, 0};

static_assert(MaxResultText >= Numbers::DecimalPointFallbackRoom && MaxResultText >= Numbers::FullNumberRoom);

class TransformConverter : public LineConverter {
 public:
  TransformConverter(const TransformChoice& choice, Official::Transformer transformer, PointHints* hints)
      : choice_(choice), zonePrefixed_(ZonePrefixedUtm(choice)), transformer_(std::move(transformer)), hints_(hints) {}

  bool Append(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
              std::string& reason) override {
    const bool hasHeight = point.count == 3;
    const Official::Point in{point.values[0], point.values[1], hasHeight ? point.values[2] : 0.0, hasHeight};
    Official::Result r;
    const bool toUtmref = choice_.to.family == Official::Family::Utmref;
    try {
      r = transformer_.Transform(choice_.from, toUtmref ? UtmrefOnEtrs89() : choice_.to, in);
      // The zone the point's longitude gives, then the easting with it in front.
      if (zonePrefixed_) {
        r = transformer_.Transform(choice_.from, {Official::Family::Etrs89UtmZonePrefix, r.target.zone, 0}, in);
      }
    } catch (const Official::Error& e) {
      reason = e.what();
      AddHints(in, e, reason);
      return false;
    }
    if (toUtmref) return AppendUtmref(out, line, point, d, r, reason);
    const char decimalMark = DecimalMarkFor(d);
    char buffers[3][MaxResultText];
    std::array<std::string_view, 3> texts;
    try {
      texts[0] = WriteTransformed(choice_, 0, r.point.first, decimalMark, buffers[0]);
      texts[1] = WriteTransformed(choice_, 1, r.point.second, decimalMark, buffers[1]);
    } catch (const Geodesy::Error& e) {  // an angle text for a value that is no angle
      reason = e.Description();
      return false;
    }
    // A converted height is written as a length; one that passed through
    // stays as it was written.
    const bool heightConverted = r.height && !r.height->PassesThrough();
    if (heightConverted) texts[2] = WriteHeight(r.point.height, decimalMark, buffers[2]);
    Note(r);
    AppendPointLine(out, line, point, d, texts, heightConverted ? 3 : 2, choice_.angles != AngleOutput::Degrees);
    if (hints_) HintAbroad(in);
    return true;
  }

  bool TakeHint(std::string& hint) override { return MoveHint(hint_, hint); }

  // The notes of the lines since the last call (a chunk): the stream keeps
  // the first of each, so every chunk names all it used.
  void TakeNotes(std::vector<std::string>& notes) override {
    for (std::string& note : pending_) notes.push_back(std::move(note));
    pending_.clear();
    used_.clear();
    last_ = Used();
  }

 private:
  std::string_view WriteHeight(double height, char decimalMark, char* dst) const {
    char* const limit = dst + MaxResultText;
    char* const end = choice_.full ? Numbers::WriteFullNumber(dst, limit, height, decimalMark)
                                   : Numbers::WriteDecimals(dst, limit, height, Official::MetreDecimals, decimalMark);
    return {dst, static_cast<std::size_t>(end - dst)};
  }

  // The line with the UTMREF of a result on ETRS89 in place of the point's
  // two values: one field where they stand side by side, else the first
  // with the second emptied.
  bool AppendUtmref(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                    Official::Result& r, std::string& reason) {
    std::string text;
    try {
      text = Official::UtmrefText(r.point.first, r.point.second);
    } catch (const Official::Error& e) {
      reason = e.what();
      return false;
    }
    r.target = choice_.to;
    Note(r);
    // A converted height takes the place of the one written, as for the
    // other targets.
    char heightBuffer[MaxResultText];
    const bool heightConverted = r.height && !r.height->PassesThrough();
    const std::string_view height =
        heightConverted ? WriteHeight(r.point.height, DecimalMarkFor(d), heightBuffer) : std::string_view{};
    if (!point.sideBySide) {
      std::array<std::string_view, 3> texts{text, "", height};
      AppendPointLine(out, line, point, d, texts, heightConverted ? 3 : 2, false);
      return true;
    }
    PointFields merged = point;
    merged.where[0].end = point.where[1].end;
    merged.where[1] = point.where[2];
    merged.values[1] = point.values[2];
    merged.count = point.count - 1;
    std::array<std::string_view, 3> texts{text, height, ""};
    AppendPointLine(out, line, merged, d, texts, heightConverted ? 2 : 1, false);
    return true;
  }

  // UTMREF is written from ETRS89 with the heights the target names.
  Official::System UtmrefOnEtrs89() const {
    Official::System etrs89 = kEtrs89;
    etrs89.heights = choice_.to.heights;
    etrs89.verticalEpsg = choice_.to.verticalEpsg;
    return etrs89;
  }

  // The plausibility hints of a point that could not be converted, behind
  // its reason; they take the place of the error's own advice (the zone its
  // Rechtswert names is no better a guess than swapped values).
  void AddHints(const Official::Point& in, const Official::Error& error, std::string& reason) {
    if (!hints_) return;
    if (const std::optional<Plausibility::Input> input = Plausibility::InputOf(choice_.from, in.first, in.second)) {
      const std::string hints = hints_->Hints(*input);
      if (!hints.empty()) reason = error.Statement() + HintSeparator + hints;
    }
    std::string note;
    if (hints_->TakeNote(note)) pending_.push_back(std::move(note));
  }

  // The hints of a point converted that lies outside Germany, where no
  // area of an operation refused it (ETRS89 to UTM: no datum change).
  void HintAbroad(const Official::Point& in) {
    if (const std::optional<Plausibility::Input> input = Plausibility::InputOf(choice_.from, in.first, in.second)) {
      hint_ = hints_->HintsAbroad(*input);
    }
    std::string note;
    if (hints_->TakeNote(note)) pending_.push_back(std::move(note));
  }

  // Notes the way a result went (its operation, target zone, state, grid and
  // height), the first time since the last TakeNotes.
  void Note(const Official::Result& r) {
    const Used used{r.operation, r.targetEpsg, r.state, r.nearBorder, r.fallback, r.height};
    if (used == last_) return;
    last_ = used;
    if (std::find(used_.begin(), used_.end(), used) != used_.end()) return;
    used_.push_back(used);
    pending_.push_back(OperationNote(choice_, transformer_, r));
  }

  struct Used {
    const Official::Operation* operation = nullptr;
    int targetEpsg = 0;
    int state = Official::NoState;
    bool nearBorder = false;
    Official::GridFallback fallback = Official::GridFallback::None;
    const Official::HeightStep* height = nullptr;
    bool operator==(const Used&) const = default;
  };

  const TransformChoice& choice_;
  const bool zonePrefixed_;
  Official::Transformer transformer_;
  PointHints* hints_;
  std::string hint_;  // of the last point converted
  Used last_;
  std::vector<Used> used_;
  std::vector<std::string> pending_;
};

}  // namespace

PointShape TransformShape(const TransformChoice& choice) {
  return {choice.fromAxes.angular && choice.fromAxes.degrees && choice.fromAxes.latitudeFirst, true};
}

bool ZonePrefixedUtm(const TransformChoice& choice) {
  return choice.to.family == Official::Family::Etrs89Utm && choice.to.zone == 0;
}

void PrepareTargets(const TransformChoice& choice, Official::Transformer& transformer) {
  // UTMREF is read and written on ETRS89: the transformer converts from and to that.
  const auto throughEtrs89 = [](const Official::System& system) {
    if (system.family != Official::Family::Utmref) return system;
    Official::System etrs89 = kEtrs89;
    etrs89.heights = system.heights;
    etrs89.verticalEpsg = system.verticalEpsg;
    return etrs89;
  };
  transformer.Prepare(throughEtrs89(choice.from), throughEtrs89(choice.to));
  if (!ZonePrefixedUtm(choice)) return;
  const Official::ZoneRange zones = Official::Zones(Official::Family::Etrs89UtmZonePrefix);
  for (int zone = zones.first; zone <= zones.last; ++zone) {
    transformer.Prepare(choice.from, {Official::Family::Etrs89UtmZonePrefix, zone, 0});
  }
}

ColumnNames OfficialLines::Names() const { return TransformColumnNames(choice_.to, choice_.toAxes); }

bool OfficialLines::PointTextsBeyondAscii() const {
  return choice_.angles != AngleOutput::Degrees && choice_.toAxes.angular && choice_.toAxes.degrees;
}

std::string_view WriteTransformed(const TransformChoice& choice, int i, double value, char decimalMark, char* dst) {
  const Official::Axes& axes = choice.toAxes;
  if (choice.angles != AngleOutput::Degrees && axes.angular && axes.degrees) {
    const bool latitude = (i == 0) == axes.latitudeFirst;
    char* const end = Numbers::WriteAngleText(
        dst, value, latitude ? Numbers::AngleAxis::Latitude : Numbers::AngleAxis::Longitude,
        choice.angles == AngleOutput::Minutes ? Numbers::AngleStyle::Minutes : Numbers::AngleStyle::Seconds, decimalMark);
    return {dst, static_cast<std::size_t>(end - dst)};
  }
  char* const limit = dst + MaxResultText;
  const int decimals = axes.angular ? Official::DegreeDecimals : Official::MetreDecimals;
  char* const end = choice.full ? Numbers::WriteFullNumber(dst, limit, value, decimalMark)
                                : Numbers::WriteDecimals(dst, limit, value, decimals, decimalMark);
  return {dst, static_cast<std::size_t>(end - dst)};
}

std::string OperationNote(const TransformChoice& choice, Official::Transformer& transformer,
                          const Official::Result& result) {
  // utm as the user named it, with the zone of the point.
  Official::System target = result.target;
  if (choice.to.family == Official::Family::Etrs89Utm) target.family = Official::Family::Etrs89Utm;
  const std::string from = Official::SystemName(choice.from), to = Official::SystemName(target);
  return from + " → " + to + ": " + Official::UseNote(transformer, result, from, to);
}

std::unique_ptr<LineConverter> OfficialLines::NewConverter() const {
  return NewConverter(Official::Transformer(choice_.setup));
}

std::unique_ptr<LineConverter> OfficialLines::NewConverter(Official::Transformer transformer) const {
  return std::make_unique<TransformConverter>(choice_, std::move(transformer), hints_);
}

}  // namespace PointFile
