#include "windows/point_positions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Windows {
namespace {

constexpr float NoPosition = std::numeric_limits<float>::quiet_NaN();
constexpr double ZoneMillions = 1e6;  // [m] of a zone-prefixed UTM easting per zone number

bool IsPosition(const GeoPosition& p) {
  return std::isfinite(p.latitude) && std::isfinite(p.longitude) && std::fabs(p.latitude) <= 90.0 &&
         std::fabs(p.longitude) <= 180.0;
}

class PositionNoting : public PointFile::LineConverter {
 public:
  PositionNoting(std::unique_ptr<PointFile::LineConverter> inner, const PositionRule& rule,
                 const PositionTarget& target)
      : inner_(std::move(inner)), rule_(rule), target_(target) {}

  bool Append(std::string& out, std::string_view line, const PointFile::PointFields& point,
              const PointFile::PointDialect& d, std::string& reason) override {
    if (!inner_->Append(out, line, point, d, reason)) return false;
    values_[0] = point.values[0];
    values_[1] = point.values[1];
    if (LinePositions* positions = target_.load(std::memory_order_relaxed)) {
      if (const std::optional<GeoPosition> p = rule_(point.values)) positions->Set(line_, *p);
    }
    return true;
  }
  bool TakeHint(std::string& hint) override {
    if (!inner_->TakeHint(hint)) return false;
    if (LinePositions* positions = target_.load(std::memory_order_relaxed)) positions->NoteHint(line_, values_);
    return true;
  }
  void NextLine(std::uint64_t number) override {
    line_ = number;
    inner_->NextLine(number);
  }
  void Prepare(std::span<const PointFile::PointFields* const> points) override { inner_->Prepare(points); }
  void TakeNotes(std::vector<std::string>& notes) override { inner_->TakeNotes(notes); }

 private:
  std::unique_ptr<PointFile::LineConverter> inner_;
  const PositionRule& rule_;
  const PositionTarget& target_;
  std::uint64_t line_ = 0;
  double values_[2] = {0.0, 0.0};  // of the point converted last
};

}  // namespace

LinePositions::LinePositions(std::uint64_t lines)
    : positions_(static_cast<std::size_t>(std::min(lines, MaxPlacedLines)), Position{NoPosition, NoPosition}) {}

void LinePositions::Set(std::uint64_t line, GeoPosition p) {
  if (line == 0 || line > positions_.size()) return;
  positions_[line - 1] = {static_cast<float>(p.latitude), static_cast<float>(p.longitude)};
}

std::optional<GeoPosition> LinePositions::At(std::uint64_t line) const {
  if (line == 0 || line > positions_.size()) return std::nullopt;
  const Position& p = positions_[line - 1];
  if (std::isnan(p.latitude)) return std::nullopt;
  return GeoPosition{p.latitude, p.longitude};
}

std::uint64_t LinePositions::Count() const {
  return static_cast<std::uint64_t>(
      std::count_if(positions_.begin(), positions_.end(), [](const Position& p) { return !std::isnan(p.latitude); }));
}

void LinePositions::NoteHint(std::uint64_t line, const double values[]) {
  const std::lock_guard<std::mutex> lock(hintMutex_);
  if (firstHinted_ && firstHinted_->line <= line) return;
  firstHinted_ = HintedPoint{line, {values[0], values[1]}};
}

std::optional<LinePositions::HintedPoint> LinePositions::FirstHinted() const {
  const std::lock_guard<std::mutex> lock(hintMutex_);
  return firstHinted_;
}

PositionRule PositionRule::OfClassic(bool anglesIn, bool krassovsky) {
  PositionRule rule;
  rule.kind_ = anglesIn ? Kind::LatitudeFirst : Kind::GaussKrueger;
  rule.ellipsoid_ = krassovsky ? GridEllipsoid::Krassovsky : GridEllipsoid::Bessel;
  return rule;
}

PositionRule PositionRule::OfSystem(const Official::System& system, const Official::Axes& axes) {
  PositionRule rule;
  switch (system.family) {
    case Official::Family::DhdnGaussKrueger:
    case Official::Family::Rd83GaussKrueger:
      rule.kind_ = Kind::GaussKrueger;
      break;
    case Official::Family::Pulkovo83GaussKrueger:
      rule.kind_ = Kind::GaussKrueger;
      rule.ellipsoid_ = GridEllipsoid::Krassovsky;
      break;
    case Official::Family::Etrs89Geographic:
      rule.kind_ = Kind::LatitudeFirst;
      break;
    case Official::Family::Etrs89Utm:
      // a source in UTM names its zone (utm alone is refused as a source)
      rule.kind_ = system.zone ? Kind::Utm : Kind::None;
      rule.zone_ = system.zone;
      break;
    case Official::Family::Etrs89UtmZonePrefix:
      rule.kind_ = Kind::UtmZonePrefix;
      rule.zone_ = system.zone;
      break;
    case Official::Family::Epsg:
      if (axes.angular && axes.degrees) rule.kind_ = axes.latitudeFirst ? Kind::LatitudeFirst : Kind::LongitudeFirst;
      break;
    case Official::Family::Utmref:
      break;  // one text, no pair of values to place
  }
  return rule;
}

std::optional<GeoPosition> PositionRule::operator()(const double values[]) const {
  GeoPosition p{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  switch (kind_) {
    case Kind::None:
      break;
    case Kind::LatitudeFirst:
      p = {values[0], values[1]};
      break;
    case Kind::LongitudeFirst:
      p = {values[1], values[0]};
      break;
    case Kind::GaussKrueger:
      p = GaussKruegerPosition(ellipsoid_, values[0], values[1]);
      break;
    case Kind::Utm:
      p = UtmPosition(zone_, values[0], values[1]);
      break;
    case Kind::UtmZonePrefix:
      p = UtmPosition(zone_, values[0] - zone_ * ZoneMillions, values[1]);
      break;
  }
  if (!IsPosition(p)) return std::nullopt;
  return p;
}

std::unique_ptr<PointFile::LineConverter> NotingPositions(std::unique_ptr<PointFile::LineConverter> inner,
                                                          const PositionRule& rule, const PositionTarget& target) {
  return std::make_unique<PositionNoting>(std::move(inner), rule, target);
}

}  // namespace Windows
