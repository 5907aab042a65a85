#include "official/datums.h"

#include <cstring>
#include <string>

#include "states/state_numbers.h"

namespace Official {

namespace {

struct DatumCode {
  const char* code;  // EPSG code of the datum or datum ensemble
  Datum datum;
};

constexpr DatumCode kDatumCodes[] = {
    {"6258", Datum::Etrs89}, {"6326", Datum::Wgs84}, {"6314", Datum::Dhdn},
    {"6178", Datum::Pulkovo83}, {"6745", Datum::Rd83},
};

Datum DatumByCode(const PJ* datum) {
  const char* auth = datum ? proj_get_id_auth_name(datum, 0) : nullptr;
  const char* code = datum ? proj_get_id_code(datum, 0) : nullptr;
  if (!auth || !code || std::strcmp(auth, "EPSG") != 0) return Datum::Other;
  for (const DatumCode& d : kDatumCodes) {
    if (std::strcmp(code, d.code) == 0) return d.datum;
  }
  return Datum::Other;
}

}  // namespace

Datum DatumOf(ProjContext& ctx, const PJ* geographic) {
  const PjPtr datum(proj_crs_get_datum(ctx.get(), geographic));
  if (datum) return DatumByCode(datum.get());
  const PjPtr ensemble(proj_crs_get_datum_ensemble(ctx.get(), geographic));
  return DatumByCode(ensemble.get());
}

Region RegionOf(Datum datum) {
  switch (datum) {
    case Datum::Dhdn: return Region::Germany;
    case Datum::Pulkovo83: return Region::FormerEast;
    case Datum::Rd83: return Region::Sachsen;
    case Datum::Etrs89:
    case Datum::Wgs84:
    case Datum::Other: break;
  }
  return Region::Anywhere;
}

Region Narrower(Region a, Region b) { return static_cast<int>(a) > static_cast<int>(b) ? a : b; }

bool RegionHolds(Region region, int state) {
  switch (region) {
    case Region::Anywhere: return true;
    case Region::Germany: return States::IsState(state);
    case Region::FormerEast: return States::IsFormerEast(state);
    case Region::Sachsen: return state == States::Sachsen;
  }
  return false;
}

const char* RegionText(Region region) {
  switch (region) {
    case Region::Germany: return "Deutschland";
    case Region::FormerEast:
      return "den östlichen Bundesländern (Mecklenburg-Vorpommern, Brandenburg, Berlin, Sachsen-Anhalt, Sachsen, "
             "Thüringen)";
    case Region::Sachsen: return "Sachsen";
    case Region::Anywhere: break;
  }
  return "";
}

const char* RegionDatumText(Region region) {
  switch (region) {
    case Region::Germany: return "DHDN";
    case Region::FormerEast: return "S42/83 (Pulkovo 1942(83))";
    case Region::Sachsen: return "RD/83";
    case Region::Anywhere: break;
  }
  return "";
}

}  // namespace Official
