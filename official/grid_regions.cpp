#include "official/grid_regions.h"

#include <cmath>
#include <mutex>
#include <numbers>
#include <string_view>

namespace Official {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// What PROJ says about a grid file.  PROJ reads it in its default context,
// which one thread at a time may use.
PJ_GRID_INFO GridInfo(const std::string& path) {
  static std::mutex defaultContext;
  const std::lock_guard<std::mutex> lock(defaultContext);
  // Its complaints about a damaged file stay unsaid: the transformer's own
  // context says them in the error that names the file.
  proj_log_func(nullptr, nullptr, [](void*, int, const char*) {});
  return proj_grid_info(path.c_str());
}

}  // namespace

RegionalGrid::RegionalGrid(ProjContext& ctx, std::string definition, const std::string& path)
    : ctx_(&ctx), definition_(std::move(definition)) {
  const PJ_GRID_INFO info = GridInfo(path);
  // Parts only for a GeoTIFF grid larger than one part.
  const bool tiled = std::string_view(info.format) == "gtiff";
  if (tiled && info.n_lon > 0 && info.n_lat > 0 && info.cs_lon > 0.0 && info.cs_lat > 0.0) {
    const int nodes = BlockNodes * RegionBlocks;
    west_ = info.lowerleft.lam * kDegreesPerRadian;
    north_ = info.upperright.phi * kDegreesPerRadian;
    regionWidth_ = nodes * info.cs_lon * kDegreesPerRadian;
    regionHeight_ = nodes * info.cs_lat * kDegreesPerRadian;
    columns_ = (info.n_lon + nodes - 1) / nodes;
    rows_ = (info.n_lat + nodes - 1) / nodes;
  }
  parts_.resize(static_cast<std::size_t>(columns_ * rows_));
  ctx.ClearMessage();
  parts_[0].reset(proj_create(ctx.get(), definition_.c_str()));
  first_ = parts_[0].get();
}

PJ* RegionalGrid::For(double longitude, double latitude) {
  if (regionWidth_ == 0.0) return first_;
  const double column = std::floor((longitude - west_) / regionWidth_);
  const double row = std::floor((north_ - latitude) / regionHeight_);
  if (!(column >= 0.0 && column < columns_ && row >= 0.0 && row < rows_)) return first_;
  PjPtr& part = parts_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(column)];
  if (!part) part.reset(proj_create(ctx_->get(), definition_.c_str()));
  return part ? part.get() : first_;
}

}  // namespace Official
