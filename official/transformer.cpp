#include "official/transformer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "files/data_files.h"
#include "files/platform_files.h"
#include "numbers/decimal_text.h"
#include "official/area_rules.h"
#include "official/datum_operations.h"
#include "official/datums.h"
#include "official/proj_context.h"
#include "official/proj_errors.h"
#include "official/runnable_operation.h"
#include "official/state_source.h"
#include "official/zones.h"
#include "states/state_numbers.h"

namespace Official {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kMaxLatitude = 90.0;    // [degrees]
constexpr double kMaxLongitude = 180.0;  // [degrees]

std::string EpsgText(int code) { return "EPSG:" + std::to_string(code); }

constexpr int kEtrs89Geographic = 4258;  // EPSG code of ETRS89 in latitude and longitude

// The kind of the heights of a vertical CRS that a compound one names.
HeightKind VerticalKind(int crsCode, const PJ* crs, const PJ* vertical) {
  const char* code = proj_get_id_code(vertical, 0);
  const int number = code ? std::atoi(code) : 0;
  if (number == DhhnHeightEpsg) return HeightKind::Normal;
  if (number == Egm96HeightEpsg) return HeightKind::Egm96;
  throw Error(ErrorKind::UnsupportedSystem,
              EpsgText(crsCode) + " („" + NameOf(crs) + "“) trägt Höhen in „" + NameOf(vertical) + "“" +
                  (number ? " (EPSG:" + std::to_string(number) + ")" : std::string()) +
                  ": umgerechnet werden nur Normalhöhen DHHN2016 (EPSG:7837) und Höhen über EGM96 (EPSG:5773).");
}

// The CRS of an EPSG code: geographic or projected, or a compound of such a
// one and a vertical CRS (whose kind of heights goes to `heights`); else it
// cannot take part.
PjPtr CrsOf(ProjContext& ctx, int code, std::optional<HeightKind>* heights = nullptr) {
  const std::string text = std::to_string(code);
  ctx.ClearMessage();
  PjPtr crs(proj_create_from_database(ctx.get(), "EPSG", text.c_str(), PJ_CATEGORY_CRS, 0, nullptr));
  if (!crs) {
    throw Error(ErrorKind::UnknownSystem, "PROJ kennt kein Koordinatensystem " + EpsgText(code) + ".");
  }
  if (proj_get_type(crs.get()) == PJ_TYPE_COMPOUND_CRS) {
    PjPtr horizontal(proj_crs_get_sub_crs(ctx.get(), crs.get(), 0));
    const PjPtr vertical(proj_crs_get_sub_crs(ctx.get(), crs.get(), 1));
    if (horizontal && vertical) {
      const HeightKind kind = VerticalKind(code, crs.get(), vertical.get());
      if (heights) *heights = kind;
      crs = std::move(horizontal);
    }
  }
  switch (proj_get_type(crs.get())) {
    case PJ_TYPE_GEOGRAPHIC_2D_CRS:
    case PJ_TYPE_GEOGRAPHIC_3D_CRS:
    case PJ_TYPE_PROJECTED_CRS: return crs;
    default: break;
  }
  throw Error(ErrorKind::UnsupportedSystem, EpsgText(code) + " („" + NameOf(crs.get()) +
                                                "“) ist weder geografisch noch projiziert; umgerechnet werden "
                                                "nur Lage-Koordinaten geografischer oder projizierter Systeme.");
}

// Radians per unit of the first axis of a CRS, and whether that axis points
// north or south (latitude or northing first).
struct FirstAxis {
  double radiansPerUnit = kRadiansPerDegree;
  bool northOrSouth = false;
};

FirstAxis FirstAxisOf(ProjContext& ctx, const PJ* crs) {
  FirstAxis axis;
  const PjPtr cs(proj_crs_get_coordinate_system(ctx.get(), crs));
  const char* direction = nullptr;
  double factor = 0.0;
  if (cs && proj_cs_get_axis_info(ctx.get(), cs.get(), 0, nullptr, nullptr, &direction, &factor, nullptr,
                                  nullptr, nullptr)) {
    if (factor > 0.0) axis.radiansPerUnit = factor;
    const std::string d = direction ? direction : "";
    axis.northOrSouth = d == "north" || d == "south";
  }
  return axis;
}

// The single conversion from one CRS to another on the same datum, with
// longitude before latitude and easting before northing.
PjPtr ConversionBetween(ProjContext& ctx, const PJ* from, const PJ* to) {
  ctx.ClearMessage();
  const FactoryPtr factory(proj_create_operation_factory_context(ctx.get(), nullptr));
  const ObjectListPtr list(factory ? proj_create_operations(ctx.get(), from, to, factory.get()) : nullptr);
  if (list && proj_list_get_count(list.get()) > 0) {
    const PjPtr op(proj_list_get(ctx.get(), list.get(), 0));
    if (op) {
      PjPtr runnable = RunnableOperation(ctx, op.get());
      if (runnable) return runnable;
    }
  }
  throw Error(ErrorKind::ProjFailure, "PROJ kann nicht von „" + NameOf(from) + "“ nach „" + NameOf(to) +
                                          "“ umrechnen: " + ctx.LastMessage());
}

// Runs one step of a conversion on c.  False when the step cannot take the
// point, with PROJ's error number in code.
bool TryStep(PJ* step, PJ_COORD& c, int& code) {
  const PJ_COORD r = proj_trans(step, PJ_FWD, c);
  if (std::isfinite(r.xyzt.x) && std::isfinite(r.xyzt.y)) {
    c = r;
    return true;
  }
  code = proj_errno(step);
  proj_errno_reset(step);
  return false;
}

// Runs one step of a conversion; what went wrong in PROJ becomes an Error
// that names the step: kind ("Abbildung", "Transformation") and name.
PJ_COORD Apply(ProjContext& ctx, PJ* step, PJ_COORD c, const char* kind, const std::string& name) {
  int code = 0;
  if (!TryStep(step, c, code)) throw StepError(code, kind, name, proj_context_errno_string(ctx.get(), code));
  return c;
}

// The shortest text that reads back as the value, with a decimal comma.
std::string ExactText(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, r.ptr);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// A geographic source's angles must lie on the globe before PROJ sees them:
// latitude within ±90°, longitude within ±180° (in the source's angle unit).
void CheckAngle(const char* axis, double value, double limitDegrees, double degreesPerUnit) {
  const double limit = limitDegrees / degreesPerUnit;
  if (value >= -limit && value <= limit) return;
  const std::string unit = degreesPerUnit == 1.0 ? "°" : "";
  throw Error(ErrorKind::InvalidPoint, std::string("Die ") + axis + " " + ExactText(value) +
                                           " liegt nicht zwischen " + ExactText(-limit) + unit + " und " +
                                           ExactText(limit) + unit + ".");
}

// One end of a conversion: a system, its geographic CRS, and per zone the
// conversion between the two (none when the system is that geographic CRS).
struct End {
  System system;
  int firstZone = 0;               // zone of stages[0]; 0 for a system without zones
  std::vector<int> epsg;           // per zone
  std::vector<PjPtr> stages;       // per zone: source: system -> geographic, target: geographic -> system
  std::vector<std::string> names;  // per zone: PROJ's name of the system
  PjPtr geographic;                // the system's geodetic CRS
  double degreesPerUnit = 1.0;     // of the geographic CRS's angles
  bool latitudeOrNorthingFirst = false;  // the given order differs from PROJ's normalized one
  bool angular = false;                  // the system itself is geographic: longitude, latitude
  Datum datum = Datum::Other;
  HeightKind heights = HeightKind::Unstated;

  std::size_t Index(int zone) const { return firstZone == 0 ? 0 : static_cast<std::size_t>(zone - firstZone); }
};

// The kind of a system's heights: as its name asks (+nhn, +egm96,
// EPSG:n+m), as its compound CRS says, else its own: ellipsoidal on ETRS89,
// none stated elsewhere (the Gauss-Krüger systems).
HeightKind HeightsOf(const System& system, Datum datum, const std::optional<HeightKind>& compound, const PJ* crs) {
  if (compound && system.heights != Heights::Own) {
    throw Error(ErrorKind::UnsupportedSystem, SystemName(system) + ": „" + NameOf(crs) +
                                                  "“ trägt schon Höhen; ein zweites Höhensystem geht nicht.");
  }
  switch (system.heights) {
    case Heights::Nhn: return HeightKind::Normal;
    case Heights::Egm96: return HeightKind::Egm96;
    case Heights::Own: break;
  }
  if (compound) return *compound;
  return datum == Datum::Etrs89 ? HeightKind::Ellipsoidal : HeightKind::Unstated;
}

End MakeEnd(ProjContext& ctx, const System& system, bool isSource) {
  End end;
  end.system = system;
  int first = 0, last = 0;
  if (system.family != Family::Epsg && system.family != Family::Etrs89Geographic) {
    const ZoneRange range = Zones(system.family);
    first = system.zone != 0 ? system.zone : range.first;
    last = system.zone != 0 ? system.zone : range.last;
  }
  end.firstZone = first;
  for (int zone = first; zone <= last; ++zone) {
    const int code = system.family == Family::Epsg ? system.epsg : EpsgCode({system.family, zone, 0});
    std::optional<HeightKind> compoundHeights;
    PjPtr crs = CrsOf(ctx, code, &compoundHeights);
    if (!end.geographic) {
      const PJ_TYPE own = proj_get_type(crs.get());
      end.angular = own == PJ_TYPE_GEOGRAPHIC_2D_CRS || own == PJ_TYPE_GEOGRAPHIC_3D_CRS;
      end.geographic.reset(proj_crs_get_geodetic_crs(ctx.get(), crs.get()));
      const PJ_TYPE type = end.geographic ? proj_get_type(end.geographic.get()) : PJ_TYPE_UNKNOWN;
      if (type != PJ_TYPE_GEOGRAPHIC_2D_CRS && type != PJ_TYPE_GEOGRAPHIC_3D_CRS) {
        throw Error(ErrorKind::UnsupportedSystem,
                    EpsgText(code) + " („" + NameOf(crs.get()) + "“) beruht auf keinem geografischen System.");
      }
      end.degreesPerUnit = FirstAxisOf(ctx, end.geographic.get()).radiansPerUnit / kRadiansPerDegree;
      if (std::abs(end.degreesPerUnit - 1.0) < 1e-12) end.degreesPerUnit = 1.0;  // degrees, up to rounding
      end.latitudeOrNorthingFirst = system.family == Family::Epsg ? FirstAxisOf(ctx, crs.get()).northOrSouth
                                                                    : NamedLatitudeFirst(system.family);
      end.datum = DatumOf(ctx, end.geographic.get());
      end.heights = HeightsOf(system, end.datum, compoundHeights, crs.get());
    }
    PjPtr stage;
    if (!proj_is_equivalent_to_with_ctx(ctx.get(), crs.get(), end.geographic.get(),
                                        PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS)) {
      stage = isSource ? ConversionBetween(ctx, crs.get(), end.geographic.get())
                       : ConversionBetween(ctx, end.geographic.get(), crs.get());
    }
    end.epsg.push_back(code);
    end.names.push_back(NameOf(crs.get()));
    end.stages.push_back(std::move(stage));
  }
  return end;
}

// Where the ETRS89 position of a point comes from, for its state and its
// height: the source itself (on ETRS89, or on WGS 84, which lies within a
// metre of it), the target after the datum operation, or a conversion of the
// source to ETRS89 of its own.
enum class Locate { Source, Target, Auxiliary };

bool NearEtrs89(Datum datum) { return datum == Datum::Etrs89 || datum == Datum::Wgs84; }

// What a state with a grid of its own gets in a plan.
struct StateChoice {
  const StateGrid* grid = nullptr;    // the state's grid for the plan's datums; nullptr when it has none
  const Candidate* operation = nullptr;  // its operation; nullptr when the plan has none
  GridFallback missing = GridFallback::None;  // why not, then
};

}  // namespace

// Everything prepared for one pair of systems.
struct Plan {
  End from;
  End to;
  std::vector<Candidate> candidates;       // the general ones; empty: both on the same datum
  std::vector<Candidate> stateCandidates;  // those on a state grid, taken only in their state
  std::array<StateChoice, States::StateCount + 1> states{};  // by state
  Region region = Region::Anywhere;        // where the datum operation holds, by state
  Locate locate = Locate::Source;
  std::vector<Candidate> locator;          // source -> ETRS89 for Locate::Auxiliary, the general ones
  const StateLookup* lookup = nullptr;     // the state boundaries, where the region or a state grid needs them
  std::optional<HeightStep> height;
  Operation noDatumChange{NoDatumChangeName, "", 0.0, {}, true};

  bool ChangesDatum() const { return !candidates.empty() || !stateCandidates.empty(); }
};

struct Transformer::Impl {
  explicit Impl(TransformerSetup s) : setup(std::move(s)), ctx(setup.dataFolders, setup.projDataDirectory) {
    if (!setup.states) setup.states = std::make_shared<StateSource>(setup.dataFolders);
  }

  Plan& PlanFor(const System& from, const System& to);
  void PrepareStates(Plan& plan);
  Result Run(Plan& plan, const Point& point, GridChoice grids);
  [[noreturn]] void RaiseOutside(const Plan& plan, double longitude, double latitude);

  TransformerSetup setup;
  ProjContext ctx;  // before every PROJ object below: destroyed after them
  std::vector<std::unique_ptr<Plan>> plans;
  Plan* last = nullptr;
  // Pairs that could not be prepared, with their error: raised again at once
  // for every further point instead of searching PROJ anew.
  struct Failure {
    System from, to;
    Error error;
  };
  std::vector<Failure> failures;
};

namespace {

// The first of the candidates whose area holds the point and whose grid
// reaches it, applied to c.  A grid that misses the point (outside it, or a
// node without a value) passes it on to the next such candidate, as PROJ
// does.  Returns the candidate's index, or -1 with `missed` set to the first
// candidate that missed (-1 when no area held the point) and its code; any
// other failure of PROJ throws.
int ApplyFirst(ProjContext& ctx, std::vector<Candidate>& candidates, PJ_COORD& c, double longitude, double latitude,
               int& missed, int& missCode) {
  missed = -1;
  for (int i = ChooseCandidate(candidates, longitude, latitude); i >= 0;
       i = ChooseCandidate(candidates, longitude, latitude, i + 1)) {
    Candidate& candidate = candidates[static_cast<std::size_t>(i)];
    int code = 0;
    if (TryStep(candidate.transform.get(), c, code)) return i;
    if (!GridMissesPoint(code)) {
      throw StepError(code, "Transformation", candidate.info.name, proj_context_errno_string(ctx.get(), code));
    }
    if (missed < 0) missed = i, missCode = code;
  }
  return -1;
}

}  // namespace

// What each state gets in a plan: its grid's operation, or why not.
void Transformer::Impl::PrepareStates(Plan& plan) {
  // Between DHDN and ETRS89 a shipped state grid that PROJ's database knows
  // by another name (HeTA2010) is built here, in the direction of the plan.
  const bool fromEtrs89 = plan.from.datum == Datum::Etrs89;
  const Datum other = fromEtrs89 ? plan.to.datum : plan.from.datum;
  const bool direct = fromEtrs89 != (plan.to.datum == Datum::Etrs89) && plan.from.degreesPerUnit == 1.0 &&
                      plan.to.degreesPerUnit == 1.0;
  const auto offered = [&](const StateGrid& grid) {
    return std::any_of(plan.stateCandidates.begin(), plan.stateCandidates.end(),
                       [&](const Candidate& c) { return c.stateGrid == &grid; });
  };
  for (const StateGrid& grid : StateGrids()) {
    if (direct && grid.shipped && grid.datum == other && !offered(grid)) {
      plan.stateCandidates.push_back(StateGridCandidate(ctx, grid, fromEtrs89));
    }
  }
  for (int state = 1; state <= States::StateCount; ++state) {
    StateChoice& choice = plan.states[static_cast<std::size_t>(state)];
    for (const Candidate& c : plan.stateCandidates) {
      if (c.stateGrid->state == state) {
        choice.operation = &c;  // the most accurate first, as DatumCandidates sorts them
        choice.grid = c.stateGrid;
        break;
      }
    }
    if (choice.operation) continue;
    choice.grid = StateGridOf(state, plan.from.datum);
    if (!choice.grid) choice.grid = StateGridOf(state, plan.to.datum);
    if (!choice.grid) continue;
    // A grid of the user's that is not on PROJ's search path, or a pair of
    // datums for which no operation uses the grid.
    choice.missing = !choice.grid->shipped && ctx.FindFile(choice.grid->file).empty() ? GridFallback::NotInstalled
                                                                                      : GridFallback::NotOffered;
  }
}

Plan& Transformer::Impl::PlanFor(const System& from, const System& to) {
  if (last && last->from.system == from && last->to.system == to) return *last;
  for (auto& plan : plans) {
    if (plan->from.system == from && plan->to.system == to) return *(last = plan.get());
  }
  for (const auto& failure : failures) {
    if (failure.from == from && failure.to == to) throw failure.error;
  }
  auto plan = std::make_unique<Plan>();
  try {
    if (from.family == Family::Etrs89Utm && from.zone == 0) SourceZone(from, 0.0);  // "utm" is no source
    ctx.RequireDatabase();
    plan->from = MakeEnd(ctx, from, true);
    plan->to = MakeEnd(ctx, to, false);
    const bool datumChange = !proj_is_equivalent_to_with_ctx(
        ctx.get(), plan->from.geographic.get(), plan->to.geographic.get(), PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS);
    if (datumChange) plan->region = Narrower(RegionOf(plan->from.datum), RegionOf(plan->to.datum));
    // The state boundaries load while PROJ searches the operations.
    if (plan->region != Region::Anywhere) setup.states->StartLoading();
    if (datumChange) {
      for (Candidate& c : DatumCandidates(ctx, plan->from.geographic.get(), plan->to.geographic.get())) {
        (c.stateGrid ? plan->stateCandidates : plan->candidates).push_back(std::move(c));
      }
      if (plan->region != Region::Anywhere) PrepareStates(*plan);
    }
    plan->height.emplace(ctx, plan->from.heights, plan->to.heights);
    const bool needsPosition = plan->region != Region::Anywhere || !plan->height->PassesThrough();
    if (NearEtrs89(plan->from.datum)) {
      plan->locate = Locate::Source;
    } else if (datumChange && NearEtrs89(plan->to.datum)) {
      plan->locate = Locate::Target;
    } else if (needsPosition) {
      plan->locate = Locate::Auxiliary;
      const PjPtr etrs89 = CrsOf(ctx, kEtrs89Geographic);
      for (Candidate& c : DatumCandidates(ctx, plan->from.geographic.get(), etrs89.get())) {
        if (!c.stateGrid) plan->locator.push_back(std::move(c));
      }
    }
    if (plan->region != Region::Anywhere) plan->lookup = &setup.states->Lookup();
  } catch (const Error& e) {
    failures.push_back({from, to, e});
    throw;
  }
  plans.push_back(std::move(plan));
  return *(last = plans.back().get());
}

void Transformer::Impl::RaiseOutside(const Plan& plan, double longitude, double latitude) {
  const Area covered = CoveredArea(plan.candidates);
  throw Error(ErrorKind::OutsideArea,
              "Der Punkt (Breite " + Numbers::DecimalText(latitude, 4) + "°, Länge " + Numbers::DecimalText(longitude, 4) +
                  "° in " + NameOf(plan.from.geographic.get()) +
                  ") liegt außerhalb des Gebiets der amtlichen Transformationen von " +
                  NameOf(plan.from.geographic.get()) + " nach " + NameOf(plan.to.geographic.get()) + " (" +
                  Numbers::DecimalText(covered.south, 2) + "° bis " + Numbers::DecimalText(covered.north, 2) + "° Breite, " +
                  Numbers::DecimalText(covered.west, 2) + "° bis " + Numbers::DecimalText(covered.east, 2) +
                  "° Länge). Eine Näherung im Meterbereich wird nicht verwendet.");
}

Result Transformer::Impl::Run(Plan& plan, const Point& point, GridChoice grids) {
  if (!std::isfinite(point.first) || !std::isfinite(point.second) || !std::isfinite(point.height)) {
    throw Error(ErrorKind::InvalidPoint, "Eine Koordinate des Punktes ist keine endliche Zahl.");
  }
  // Into PROJ's normalized order: longitude, latitude or easting, northing.
  double x = point.first, y = point.second;
  if (plan.from.latitudeOrNorthingFirst) std::swap(x, y);
  if (plan.from.angular) {
    CheckAngle("Breite", y, kMaxLatitude, plan.from.degreesPerUnit);
    CheckAngle("Länge", x, kMaxLongitude, plan.from.degreesPerUnit);
  }

  // 1. From the source system to its geographic coordinates.
  const int sourceZone = SourceZone(plan.from.system, x);
  PJ_COORD c = proj_coord(x, y, point.height, HUGE_VAL);
  const std::size_t sourceIndex = plan.from.Index(sourceZone);
  if (PJ* stage = plan.from.stages[sourceIndex].get()) {
    c = Apply(ctx, stage, c, "Abbildung", plan.from.names[sourceIndex]);
  }
  const double longitude = c.xyzt.x * plan.from.degreesPerUnit;
  const double latitude = c.xyzt.y * plan.from.degreesPerUnit;

  // The point's ETRS89 position [degrees], once it is known.
  bool located = plan.locate == Locate::Source;
  double etrsLongitude = longitude, etrsLatitude = latitude;
  // Locate::Auxiliary: the source's position through the general operation
  // to ETRS89 (in degrees); false, with the source's position left, where
  // none takes the point.
  const auto locateAside = [&] {
    PJ_COORD e = c;
    int missed = 0, missCode = 0;
    if (ApplyFirst(ctx, plan.locator, e, longitude, latitude, missed, missCode) < 0) return false;
    etrsLongitude = e.xyzt.x;
    etrsLatitude = e.xyzt.y;
    return true;
  };

  Result result;
  // 2. The datum operation for the point's place.
  const Operation* operation = &plan.noDatumChange;
  if (plan.ChangesDatum()) {
    // The general operation: the most accurate whose area holds the point.
    PJ_COORD general = c;
    int missed = -1, missCode = 0;
    const int chosen = ApplyFirst(ctx, plan.candidates, general, longitude, latitude, missed, missCode);
    if (plan.region != Region::Anywhere) {
      // Its state: from the ETRS89 position (the general result where the
      // target is on ETRS89; where that failed, the source's position, a
      // hundred metres or so off, serves to name the area).
      if (plan.locate == Locate::Target && chosen >= 0) {
        etrsLongitude = general.xyzt.x * plan.to.degreesPerUnit;
        etrsLatitude = general.xyzt.y * plan.to.degreesPerUnit;
        located = true;
      } else if (plan.locate == Locate::Auxiliary) {
        located = locateAside();
      }
      const AreaDecision decision = DecideArea(*plan.lookup, plan.region, etrsLatitude, etrsLongitude);
      if (!decision.inside) {
        throw Error(ErrorKind::OutsideArea,
                    OutsideRegionText(*plan.lookup, plan.region, decision.place, etrsLatitude, etrsLongitude));
      }
      result.state = decision.place.state;
      result.nearBorder = decision.place.nearBorder;
      // The state's own grid, where it has one.
      if (States::IsState(result.state)) {
        const StateChoice& choice = plan.states[static_cast<std::size_t>(result.state)];
        result.stateGrid = choice.grid;
        if (choice.grid && grids == GridChoice::Beta2007) {
          result.fallback = GridFallback::Forced;
        } else if (choice.operation) {
          PJ_COORD own = c;
          int code = 0;
          if (TryStep(choice.operation->For(longitude, latitude), own, code)) {
            c = own;
            operation = &choice.operation->info;
          } else if (GridMissesPoint(code)) {
            result.fallback = GridFallback::MissesPoint;
          } else {
            throw StepError(code, "Transformation", choice.operation->info.name,
                            proj_context_errno_string(ctx.get(), code));
          }
        } else if (choice.grid) {
          result.fallback = choice.missing;
        }
      }
    }
    if (operation == &plan.noDatumChange) {
      if (chosen < 0) {
        if (missed < 0) RaiseOutside(plan, longitude, latitude);
        const Candidate& miss = plan.candidates[static_cast<std::size_t>(missed)];
        throw StepError(missCode, "Transformation", miss.info.name, proj_context_errno_string(ctx.get(), missCode));
      }
      c = general;
      operation = &plan.candidates[static_cast<std::size_t>(chosen)].info;
    }
    if (plan.locate == Locate::Target) {
      etrsLongitude = c.xyzt.x * plan.to.degreesPerUnit;
      etrsLatitude = c.xyzt.y * plan.to.degreesPerUnit;
      located = true;
    }
  }

  // 3. The height, at the point's ETRS89 position.
  double height = point.height;
  if (point.hasHeight) {
    result.height = &*plan.height;
    if (!plan.height->PassesThrough()) {
      if (!located && !locateAside()) {
        throw Error(ErrorKind::OutsideArea,
                    "Die Höhe des Punktes (Breite " + Numbers::DecimalText(latitude, 4) + "°, Länge " +
                        Numbers::DecimalText(longitude, 4) + "° in " + NameOf(plan.from.geographic.get()) +
                        ") lässt sich nicht umrechnen: keine amtliche Transformation bringt ihn nach ETRS89, "
                        "wo die Höhengitter gelten. Die Höhe wird nicht unverändert übernommen.");
      }
      height = plan.height->Convert(etrsLongitude, etrsLatitude, point.height);
    }
  }

  // 4. Into the target system, in the zone its longitude gives.
  const int targetZone = TargetZone(plan.to.system, c.xyzt.x * plan.to.degreesPerUnit);
  const std::size_t index = plan.to.Index(targetZone);
  if (PJ* stage = plan.to.stages[index].get()) c = Apply(ctx, stage, c, "Abbildung", plan.to.names[index]);

  result.point = {c.xyzt.x, c.xyzt.y, height, point.hasHeight};
  if (plan.to.latitudeOrNorthingFirst) std::swap(result.point.first, result.point.second);
  result.target = plan.to.system;
  if (plan.to.firstZone != 0) result.target.zone = targetZone;
  result.targetEpsg = plan.to.epsg[index];
  result.operation = operation;
  return result;
}

TransformerSetup ProgramSetup() {
  return {Files::DataFolders(Files::platform::ProgramFolder()), {}, StateSource::ForProcess(), GridChoice::StateGrid};
}

Transformer::Transformer() : Transformer(ProgramSetup()) {}
Transformer::Transformer(const std::string& projDataDirectory)
    : Transformer([&] {
        TransformerSetup setup = ProgramSetup();
        setup.projDataDirectory = projDataDirectory;
        return setup;
      }()) {}
Transformer::Transformer(TransformerSetup setup) : impl_(std::make_unique<Impl>(std::move(setup))) {}
Transformer::~Transformer() = default;
Transformer::Transformer(Transformer&&) noexcept = default;
Transformer& Transformer::operator=(Transformer&&) noexcept = default;

void Transformer::Prepare(const System& from, const System& to) { impl_->PlanFor(from, to); }

Axes Transformer::AxesOf(const System& system) {
  if (system.family != Family::Epsg) {
    const bool geographic = system.family == Family::Etrs89Geographic;
    return {geographic, geographic, geographic && NamedLatitudeFirst(system.family)};
  }
  ProjContext& ctx = impl_->ctx;
  ctx.RequireDatabase();
  std::optional<HeightKind> heights;
  const PjPtr crs = CrsOf(ctx, system.epsg, &heights);
  const PJ_TYPE type = proj_get_type(crs.get());
  Axes axes;
  if (type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS) {
    const FirstAxis first = FirstAxisOf(ctx, crs.get());
    axes.angular = true;
    axes.degrees = std::abs(first.radiansPerUnit / kRadiansPerDegree - 1.0) < 1e-12;
    axes.latitudeFirst = first.northOrSouth;
  }
  return axes;
}

Result Transformer::Transform(const System& from, const System& to, const Point& point) {
  return impl_->Run(impl_->PlanFor(from, to), point, impl_->setup.grids);
}

Result Transformer::Transform(const System& from, const System& to, const Point& point, GridChoice grids) {
  return impl_->Run(impl_->PlanFor(from, to), point, grids);
}

std::string Transformer::PlaceText(const Result& result) {
  if (result.state == NoState) return {};
  return Official::PlaceText(impl_->setup.states->Lookup(), result.state, result.nearBorder);
}

}  // namespace Official
