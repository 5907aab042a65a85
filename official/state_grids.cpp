#include "official/state_grids.h"

#include "official/debian_grids.h"
#include "states/state_numbers.h"

namespace Official {

namespace {

constexpr StateGrid kStateGrids[] = {
    {States::Hessen, "HeTA2010", "für Hessen", "de_hvbg_hessen_HeTA2010.tif", "HeTa2010.gsb", "EPSG:9940", "DHDN to ETRS89 (11)",
     0.1, Datum::Dhdn, true, 1283407, 0x845d8569dc0f76ddULL},
    {States::Saarland, "SeTa2016", "für das Saarland", "de_lgvl_saarland_SeTa2016.tif", "SeTa2016.gsb", "EPSG:9310",
     "DHDN to ETRS89 (10)", 0.01, Datum::Dhdn, true, 547937, 0x504ebb7968bf698aULL},
    {States::BadenWuerttemberg, "BWTA2017", "für Baden-Württemberg", "de_lgl_bw_BWTA2017.tif", "BWTA2017.gsb", "EPSG:9338",
     "DHDN to ETRS89 (9)", 0.1, Datum::Dhdn, false, 0, 0},
    {States::Sachsen, "NTv2_SN", "für Sachsen", "de_geosn_NTv2_SN.tif", "NTv2_SN.gsb", "EPSG:6948", "RD/83 to ETRS89 (2)", 0.03,
     Datum::Rd83, false, 0, 0},
};

}  // namespace

std::span<const StateGrid> StateGrids() { return kStateGrids; }

const StateGrid* StateGridOfFile(std::string_view name) {
  const auto slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  for (const StateGrid& grid : kStateGrids) {
    if (SameFileName(name, grid.file) || (grid.databaseFile && SameFileName(name, grid.databaseFile))) return &grid;
  }
  return nullptr;
}

const StateGrid* StateGridOf(int state, Datum datum) {
  for (const StateGrid& grid : kStateGrids) {
    if (grid.state == state && grid.datum == datum) return &grid;
  }
  return nullptr;
}

}  // namespace Official
