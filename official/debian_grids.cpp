#include "official/debian_grids.h"

#include <cctype>

namespace Official {

namespace {

struct DebianGrid {
  std::string_view file;    // as proj-data 9.1 installs it in /usr/share/proj
  std::string_view dbName;  // as PROJ's database names it (empty: the same)
};

constexpr DebianGrid kDebianGrids[] = {
    {"BETA2007.gsb", "de_adv_BETA2007.tif"},                   // DHDN -> ETRS89, Germany
    {"CHENYX06_etrs.gsb", "ch_swisstopo_CHENyx06_ETRS.tif"},   // CH1903 -> ETRS89, Switzerland
    {"CHENYX06a.gsb", "ch_swisstopo_CHENyx06a.tif"},           // CH1903 -> CH1903+
    {"CHENYX06.gsb", ""},                                      //
    {"ntf_r93.gsb", "fr_ign_ntf_r93.tif"},                     // NTF -> RGF93, France
    {"nzgd2kgrid0005.gsb", "nz_linz_nzgd2kgrid0005.tif"},      // NZGD49 -> NZGD2000
    {"egm96_15.gtx", "us_nga_egm96_15.tif"},                   // EGM96 geoid heights
};

}  // namespace

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view DebianGridFile(std::string_view name) {
  const auto slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  for (const auto& grid : kDebianGrids) {
    if (SameFileName(name, grid.file) || (!grid.dbName.empty() && SameFileName(name, grid.dbName))) {
      return grid.file;
    }
  }
  return {};
}

}  // namespace Official
