// What a conversion used: the datum operation as PROJ's database names it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Official {

struct Operation {
  // PROJ's name: "DHDN to ETRS89 (8)" (BeTA2007), "Pulkovo 1942(83) to ETRS89 (2)"
  // (EPSG:1775), "Inverse of …" for the way back, steps joined by " + ";
  // NoDatumChangeName when both systems share a datum (projectionOnly).
  std::string name;
  // "EPSG:15948"; the codes of the steps joined by " + "; empty when none.
  std::string code;
  // Accuracy stated by the EPSG dataset [m]; 0 without a datum change; none
  // when unknown.
  std::optional<double> accuracy;
  // The grid files read (their paths as found), e.g. /usr/share/proj/BETA2007.gsb.
  std::vector<std::string> grids;
  // Both systems share a datum: map projections only, exact up to rounding.
  bool projectionOnly = false;
};

inline constexpr const char* NoDatumChangeName = "ohne Datumsübergang (nur Abbildung)";

// One German line: "DHDN to ETRS89 (8), EPSG:15948, Genauigkeit 0,9 m,
// Gitter /usr/share/proj/BETA2007.gsb".
std::string DescribeOperation(const Operation& operation);

}  // namespace Official
