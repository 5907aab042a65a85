// The German note on how a point went: the datum operation with its accuracy
// and grid, the state the point lies in, why the state's own grid was not
// taken where it has one, and how the height went.  gkconv transform writes
// it on standard error once for each kind of point, the window under its
// overview.
//
//   BeTA2007 – DHDN to ETRS89 (8), EPSG:15948, Genauigkeit 0,9 m, Gitter …/BETA2007.gsb (…); Land: Bayern;
//   Höhe unverändert übernommen: gk4 ohne Höhenart (mit +nhn Normalhöhen DHHN2016)
//   HeTA2010 – DHDN to ETRS89 (11), EPSG:9940, Genauigkeit 0,1 m, Gitter …/de_hvbg_hessen_HeTA2010.tif
//   (Landesgitter für Hessen); Land: Hessen; Höhe bleibt NHN (DHHN2016)
#pragma once

#include <string>

#include "official/transformer.h"

namespace Official {

// fromName, toName: the systems as the note names them ("gk4", "utm32+nhn").
std::string UseNote(Transformer& transformer, const Result& result, const std::string& fromName,
                    const std::string& toName);

// Why the state's grid was not taken: "der Punkt liegt außerhalb des
// Landesgitters HeTA2010"; empty without a fallback.
std::string FallbackText(const Result& result);

}  // namespace Official
