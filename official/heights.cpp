#include "official/heights.h"

#include <cmath>

#include "numbers/decimal_text.h"
#include "official/data_file_errors.h"
#include "official/official_error.h"
#include "official/proj_errors.h"

namespace Official {

namespace {

// h -> the height above a surface, for longitude and latitude in degrees.
std::string AboveDefinition(const std::string& grid) {
  return "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +inv +proj=vgridshift +grids=" +
         grid + " +multiplier=1 +step +proj=unitconvert +xy_in=rad +xy_out=deg";
}

std::string Metres(double value) { return Numbers::ShortDecimalText(value) + " m"; }

std::string Egm96Departure() {
  return Metres(Egm96MedianDeparture) + " im Median, in den Alpen bis " + Metres(Egm96LargestDeparture);
}

// What a surface adds to the note: "dem Quasigeoid GCG2016 (Gitter …,
// Genauigkeit 0,02 m)".
std::string SurfaceText(const GeoidGrid& grid) {
  if (grid.Name() == "EGM96") {
    return "dem Geoid EGM96 (Gitter " + grid.Path() + "; gegenüber GCG2016 in Deutschland " + Egm96Departure() +
           " daneben)";
  }
  return "dem Quasigeoid GCG2016 (Gitter " + grid.Path() + ", Genauigkeit " + Metres(Gcg2016Accuracy) + ")";
}

std::optional<GeoidGrid> SurfaceOf(ProjContext& ctx, HeightKind kind) {
  switch (kind) {
    case HeightKind::Normal: return GeoidGrid::Gcg2016(ctx);
    case HeightKind::Egm96: return GeoidGrid::Egm96(ctx);
    case HeightKind::Ellipsoidal:
    case HeightKind::Unstated: break;
  }
  return std::nullopt;
}

[[noreturn]] void RaiseNoValue(const GeoidGrid& grid, double longitude, double latitude, int code) {
  const std::string where = "(Breite " + Numbers::DecimalText(latitude, 4) + "°, Länge " +
                            Numbers::DecimalText(longitude, 4) + "°)";
  if (grid.Name() == "GCG2016") {
    throw Error(ErrorKind::OutsideArea,
                "Die Höhe des Punktes " + where +
                    " lässt sich nicht umrechnen: er liegt außerhalb des Quasigeoids GCG2016, das nur Deutschland "
                    "und seine Küstengewässer abdeckt. Die Höhe wird nicht unverändert übernommen.");
  }
  throw StepError(code, "Höhenumrechnung", grid.Name(), "");
}

}  // namespace

const char* HeightKindText(HeightKind kind) {
  switch (kind) {
    case HeightKind::Ellipsoidal: return "ellipsoidisch (ETRS89/GRS80)";
    case HeightKind::Normal: return "NHN (DHHN2016)";
    case HeightKind::Egm96: return "EGM96";
    case HeightKind::Unstated: break;
  }
  return "ohne Höhenart";
}

std::string HeightAccuracyText(HeightKind given, HeightKind shown) {
  if (given == shown) return "exakt (eingegeben)";
  if (given == HeightKind::Egm96 || shown == HeightKind::Egm96) return Egm96Departure() + " (EGM96)";
  return Metres(Gcg2016Accuracy) + " (GCG2016)";
}

GeoidGrid::GeoidGrid(std::string name, std::string path, std::unique_ptr<RegionalGrid> above)
    : name_(std::move(name)), path_(std::move(path)), above_(std::move(above)) {}

GeoidGrid GeoidGrid::Gcg2016(ProjContext& ctx) {
  const std::string what = "das Quasigeoid GCG2016 des BKG für Normalhöhen DHHN2016";
  const std::string path = ctx.FindFile(Gcg2016File);
  if (path.empty()) throw MissingShippedFile(ctx, Gcg2016File, what);
  CheckShippedFile(path, Gcg2016Bytes, Gcg2016Fingerprint, what);
  auto above = std::make_unique<RegionalGrid>(ctx, AboveDefinition(Gcg2016File), path);
  if (!above->Valid()) throw DamagedShippedFile(path, what, ctx.LastMessage());
  return GeoidGrid("GCG2016", path, std::move(above));
}

GeoidGrid GeoidGrid::Egm96(ProjContext& ctx) {
  const std::string path = ctx.FindFile(Egm96File);
  auto above = path.empty() ? nullptr : std::make_unique<RegionalGrid>(ctx, AboveDefinition(Egm96File), path);
  if (!above || !above->Valid()) {
    throw Error(ErrorKind::MissingGrid,
                std::string("Das Geoid EGM96 (") + Egm96File + ") " +
                    (path.empty() ? "wurde nicht gefunden (gesucht in: " + ctx.SearchPathText() + ")"
                                  : "in " + path + " ist nicht lesbar (" + ctx.LastMessage() + ")") +
                    ". Bitte das Debian-Paket " + GridPackage + " installieren.");
  }
  return GeoidGrid("EGM96", path, std::move(above));
}

bool GeoidGrid::Run(PJ_DIRECTION direction, double longitude, double latitude, double height, double& out,
                    int& code) const {
  PJ* const above = above_->For(longitude, latitude);
  const PJ_COORD r = proj_trans(above, direction, proj_coord(longitude, latitude, height, HUGE_VAL));
  if (std::isfinite(r.xyzt.x) && std::isfinite(r.xyzt.z)) {
    out = r.xyzt.z;
    return true;
  }
  code = proj_errno(above);
  proj_errno_reset(above);
  return false;
}

bool GeoidGrid::Above(double longitude, double latitude, double ellipsoidal, double& above, int& code) const {
  return Run(PJ_FWD, longitude, latitude, ellipsoidal, above, code);
}

bool GeoidGrid::Ellipsoidal(double longitude, double latitude, double above, double& ellipsoidal, int& code) const {
  return Run(PJ_INV, longitude, latitude, above, ellipsoidal, code);
}

HeightStep::HeightStep(ProjContext& ctx, HeightKind from, HeightKind to) : from_(from), to_(to) {
  if (PassesThrough()) return;
  sourceSurface_ = SurfaceOf(ctx, from);
  targetSurface_ = SurfaceOf(ctx, to);
}

double HeightStep::Convert(double longitude, double latitude, double height) const {
  double h = height;
  int code = 0;
  if (sourceSurface_ && !sourceSurface_->Ellipsoidal(longitude, latitude, height, h, code)) {
    RaiseNoValue(*sourceSurface_, longitude, latitude, code);
  }
  double out = h;
  if (targetSurface_ && !targetSurface_->Above(longitude, latitude, h, out, code)) {
    RaiseNoValue(*targetSurface_, longitude, latitude, code);
  }
  return out;
}

std::string HeightStep::Describe(const std::string& fromName, const std::string& toName) const {
  if (from_ == HeightKind::Unstated || to_ == HeightKind::Unstated) {
    const std::string unstated = from_ != HeightKind::Unstated ? toName
                                 : to_ != HeightKind::Unstated ? fromName
                                                               : fromName + " und " + toName;
    return "Höhe unverändert übernommen: " + unstated + " ohne Höhenart (mit +nhn Normalhöhen DHHN2016)";
  }
  if (from_ == to_) return std::string("Höhe bleibt ") + HeightKindText(from_);
  std::string text = std::string("Höhe ") + HeightKindText(from_) + " → " + HeightKindText(to_) + " mit ";
  if (sourceSurface_) text += SurfaceText(*sourceSurface_);
  if (sourceSurface_ && targetSurface_) text += " und ";
  if (targetSurface_) text += SurfaceText(*targetSurface_);
  return text;
}

}  // namespace Official
