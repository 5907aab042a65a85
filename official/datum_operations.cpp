#include "official/datum_operations.h"

#include <algorithm>
#include <string_view>

#include "official/data_file_errors.h"
#include "official/debian_grids.h"
#include "official/official_error.h"
#include "official/runnable_operation.h"
#include "official/state_grids.h"

namespace Official {

namespace {

constexpr double kUnknownAccuracy = -1.0;  // what PROJ returns when EPSG states none

// Every operation between the two, whatever its grids, without ballpark ones.
FactoryPtr OperationFactory(ProjContext& ctx) {
  FactoryPtr factory(proj_create_operation_factory_context(ctx.get(), nullptr));
  if (!factory) return factory;
  proj_operation_factory_context_set_spatial_criterion(ctx.get(), factory.get(),
                                                       PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
  proj_operation_factory_context_set_grid_availability_use(ctx.get(), factory.get(),
                                                           PROJ_GRID_AVAILABILITY_IGNORED);
  proj_operation_factory_context_set_allow_ballpark_transformations(ctx.get(), factory.get(), 0);
  return factory;
}

// "EPSG:15948" from PROJ's identifier of an operation.  PROJ wraps the
// authority of an inverse or of an operation whose grid it renamed:
// INVERSE(DERIVED_FROM(EPSG)).
std::string IdentifierOf(const PJ* op) {
  const char* auth = proj_get_id_auth_name(op, 0);
  const char* code = proj_get_id_code(op, 0);
  if (!auth || !code) return {};
  std::string_view authority(auth);
  const auto open = authority.find_last_of('(');
  if (open != std::string_view::npos) authority.remove_prefix(open + 1);
  const auto close = authority.find(')');
  if (close != std::string_view::npos) authority = authority.substr(0, close);
  return std::string(authority) + ":" + code;
}

// The code of the operation, or of its steps joined by " + ".
std::string CodeOf(ProjContext& ctx, const PJ* op) {
  if (proj_get_type(op) != PJ_TYPE_CONCATENATED_OPERATION) return IdentifierOf(op);
  std::string codes;
  const int steps = proj_concatoperation_get_step_count(ctx.get(), op);
  for (int i = 0; i < steps; ++i) {
    const PjPtr step(proj_concatoperation_get_step(ctx.get(), op, i));
    const std::string code = step ? IdentifierOf(step.get()) : std::string();
    if (code.empty()) continue;
    if (!codes.empty()) codes += " + ";
    codes += code;
  }
  return codes;
}

Area AreaOf(ProjContext& ctx, const PJ* op) {
  Area area;
  double west, south, east, north;
  if (proj_get_area_of_use(ctx.get(), op, &west, &south, &east, &north, nullptr) && west > -1000.0) {
    area = {west, south, east, north};
  }
  return area;
}

double AreaSize(const Area& a) {
  const double width = a.west <= a.east ? a.east - a.west : a.east - a.west + 360.0;
  return width * (a.north - a.south);
}

[[noreturn]] void RaiseMissingGrid(ProjContext& ctx, const PJ* op, std::string_view grid, std::string_view file,
                                   const std::string& code) {
  std::string name(grid);
  if (file != grid) name = std::string(file) + " (" + std::string(grid) + ")";
  throw Error(ErrorKind::MissingGrid,
              "Das Gitter " + name + " für „" + NameOf(op) + "“" + (code.empty() ? "" : " (" + code + ")") +
                  " wurde nicht gefunden (gesucht in: " + ctx.SearchPathText() +
                  "). Ohne das Gitter bliebe nur eine Näherung im Meterbereich, die nicht verwendet wird. "
                  "Bitte das Debian-Paket " + GridPackage + " installieren.");
}

// A state grid as the errors name it: "SeTa2016, das Landesgitter für das Saarland".
std::string StateGridText(const StateGrid& grid) {
  return std::string(grid.name) + ", das Landesgitter " + grid.forState;
}

// The grid files of an operation, and the state grid among them.  False when
// one of them is missing and neither Debian nor the program ships it; throws
// when one of them does.
bool FindGrids(ProjContext& ctx, const PJ* op, const std::string& code, std::vector<std::string>& files,
               const StateGrid*& stateGrid) {
  const int count = proj_coordoperation_get_grid_used_count(ctx.get(), op);
  for (int i = 0; i < count; ++i) {
    const char *shortName = nullptr, *fullName = nullptr, *package = nullptr, *url = nullptr;
    int directDownload = 0, openLicense = 0, available = 0;
    if (!proj_coordoperation_get_grid_used(ctx.get(), op, i, &shortName, &fullName, &package, &url, &directDownload,
                                           &openLicense, &available)) {
      return false;
    }
    const std::string_view grid = shortName ? shortName : "";
    const StateGrid* ofState = StateGridOfFile(grid);
    if (ofState) stateGrid = ofState;
    if (!available || !fullName || !*fullName) {
      // A shipped grid under its own name must be there; under the name of
      // PROJ's database alone (HeTa2010.gsb) the transformer builds its
      // operation itself (StateGridCandidate).
      if (ofState && ofState->shipped && SameFileName(grid.substr(grid.find_last_of("/\\") + 1), ofState->file)) {
        throw MissingShippedFile(ctx, ofState->file, StateGridText(*ofState));
      }
      const std::string_view debianFile = DebianGridFile(grid);
      if (!debianFile.empty()) RaiseMissingGrid(ctx, op, grid, debianFile, code);
      return false;
    }
    if (ofState && ofState->shipped) CheckShippedFile(fullName, ofState->bytes, ofState->fingerprint, StateGridText(*ofState));
    files.emplace_back(fullName);
  }
  return true;
}

// Most accurate first; unknown accuracy last; of equal ones the smaller area.
bool MoreAccurate(const Candidate& a, const Candidate& b) {
  const double x = a.info.accuracy.value_or(kUnknownAccuracy);
  const double y = b.info.accuracy.value_or(kUnknownAccuracy);
  const bool knownX = x >= 0.0, knownY = y >= 0.0;
  if (knownX != knownY) return knownX;
  if (x != y) return x < y;
  return AreaSize(a.area) < AreaSize(b.area);
}

}  // namespace

std::vector<Candidate> DatumCandidates(ProjContext& ctx, const PJ* sourceGeographic, const PJ* targetGeographic) {
  ctx.ClearMessage();
  const FactoryPtr factory = OperationFactory(ctx);
  const ObjectListPtr list(factory ? proj_create_operations(ctx.get(), sourceGeographic, targetGeographic,
                                                            factory.get())
                                   : nullptr);
  if (!list) {
    throw Error(ErrorKind::ProjFailure, "PROJ konnte die Transformationen von " + NameOf(sourceGeographic) +
                                            " nach " + NameOf(targetGeographic) + " nicht ermitteln: " +
                                            ctx.LastMessage());
  }
  std::vector<Candidate> candidates;
  const int count = proj_list_get_count(list.get());
  for (int i = 0; i < count; ++i) {
    const PjPtr op(proj_list_get(ctx.get(), list.get(), i));
    if (!op || proj_coordoperation_has_ballpark_transformation(ctx.get(), op.get())) continue;
    Candidate c;
    c.info.name = NameOf(op.get());
    c.info.code = CodeOf(ctx, op.get());
    if (!FindGrids(ctx, op.get(), c.info.code, c.info.grids, c.stateGrid)) continue;
    const double accuracy = proj_coordoperation_get_accuracy(ctx.get(), op.get());
    if (accuracy >= 0.0) c.info.accuracy = accuracy;
    c.area = AreaOf(ctx, op.get());
    ctx.ClearMessage();
    if (proj_coordoperation_is_instantiable(ctx.get(), op.get())) c.transform = RunnableOperation(ctx, op.get());
    if (!c.transform && c.stateGrid && c.stateGrid->shipped) {
      throw DamagedShippedFile(c.info.grids.empty() ? c.stateGrid->file : c.info.grids.back(),
                               StateGridText(*c.stateGrid), ctx.LastMessage());
    }
    if (!c.transform) {
      throw Error(ErrorKind::ProjFailure,
                  "PROJ kann „" + c.info.name + "“ nicht ausführen: " + ctx.LastMessage());
    }
    candidates.push_back(std::move(c));
  }
  if (candidates.empty()) {
    throw Error(ErrorKind::OutsideArea, "Von " + NameOf(sourceGeographic) + " nach " + NameOf(targetGeographic) +
                                            " kennt PROJ keine Transformation (eine bloße Näherung im "
                                            "Meterbereich wird nicht verwendet).");
  }
  std::stable_sort(candidates.begin(), candidates.end(), MoreAccurate);
  return candidates;
}

Candidate StateGridCandidate(ProjContext& ctx, const StateGrid& grid, bool inverse) {
  const std::string path = ctx.FindFile(grid.file);
  if (path.empty()) throw MissingShippedFile(ctx, grid.file, StateGridText(grid));
  CheckShippedFile(path, grid.bytes, grid.fingerprint, StateGridText(grid));
  Candidate c;
  c.stateGrid = &grid;
  c.info.name = std::string(inverse ? "Inverse of " : "") + grid.operationName;
  c.info.code = grid.code;
  c.info.accuracy = grid.accuracy;
  c.info.grids.push_back(path);
  // By its name: PROJ searches the same folders in the same order.
  const std::string definition = std::string("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad ") +
                                 "+step " + (inverse ? "+inv " : "") + "+proj=hgridshift +grids=" + grid.file +
                                 " +step +proj=unitconvert +xy_in=rad +xy_out=deg";
  c.regional = std::make_unique<RegionalGrid>(ctx, definition, path);
  if (!c.regional->Valid()) throw DamagedShippedFile(path, StateGridText(grid), ctx.LastMessage());
  return c;
}

int ChooseCandidate(const std::vector<Candidate>& candidates, double longitude, double latitude, int from) {
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < candidates.size(); ++i) {
    if (candidates[i].area.Contains(longitude, latitude)) return static_cast<int>(i);
  }
  return -1;
}

Area CoveredArea(const std::vector<Candidate>& candidates) {
  Area covered{180.0, 90.0, -180.0, -90.0};
  for (const auto& c : candidates) {
    covered.west = std::min(covered.west, c.area.west);
    covered.south = std::min(covered.south, c.area.south);
    covered.east = std::max(covered.east, c.area.east);
    covered.north = std::max(covered.north, c.area.north);
  }
  return covered;
}

}  // namespace Official
