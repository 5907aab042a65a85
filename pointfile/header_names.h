// The names of the columns a conversion writes: written over the names of
// the input's header where the header names the point's columns, and shown
// by the file window above its columns.  One table for every target:
//
//   target                                  first                      second           third (height)
//   Gauss-Krüger Bessel (krass2bessel,      Rechtswert                 Hochwert         Höhe
//     wgs2gk)
//   WGS84 (gk2wgs84)                        Breite                     Länge            Höhe
//   transform: gk2 … gk5, gk, s42gk3 …      Rechtswert                 Hochwert         -
//     s42gk, rd83gk4, rd83gk5
//   etrs89                                  Breite                     Länge            -
//   utm32, utm33                            Ostwert UTM32              Nordwert UTM32   -
//   utm32z, utm33z                          Ostwert UTM32 (mit Zone)   Nordwert UTM32   -
//   utm (the zone of each point in front)   Ostwert UTM (mit Zone)     Nordwert UTM     -
//   EPSG:n in latitude and longitude        Breite, Länge in the order of PROJ          -
//   EPSG:n otherwise                        EPSG:n Achse 1             EPSG:n Achse 2   -
//
// "-": gkconv transform passes the height through, and its column keeps its
// name.  All other columns keep theirs too.
//
// The header names the point's columns when each of the point's values has
// a field with a name at its place in it, and
// - -c names the columns by their names in the header, or
// - the input is separated by ";", TAB or ",", and -c chose the columns by
//   number or, without -c, the header has as many fields as the first point
//   line (split at the same separator).
// A blank-separated header may just as well be a title of a few words: only
// -c by names renames it.  A renamed field keeps its quotes and the blanks
// around it; a name that holds the separator (a blank in a blank-separated
// file) is put in quotes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "geodesy/conversion_kind.h"
#include "official/system_names.h"
#include "official/transformer.h"
#include "pointfile/line_fields.h"

namespace PointFile {

// The names of the three values of a point as a conversion writes them;
// an empty name: that value passes through and keeps its column's name.
using ColumnNames = std::array<std::string, 3>;

// The second name of a target whose point is one text (UTMREF): where the
// two columns stand side by side, the lines write the text over both
// fields, and the header joins their names into the first name.
inline constexpr std::string_view JoinedColumn = "\x1e";

// The names of a classic conversion's results.
ColumnNames ClassicColumnNames(const Geodesy::ConversionKind& kind);

// The names of gkconv transform's results in `target` (as the user named
// it: utm for the zone of each point), whose axes are `axes`.
ColumnNames TransformColumnNames(const Official::System& target, const Official::Axes& axes);

// Where the point's values stand in the lines of an input.
struct HeaderColumns {
  Separator separator = Separator::Blanks;
  int count = 0;                // values of the point: 2 or 3
  int fields[3] = {0, 0, 0};    // their 0-based fields
  int lineFields = 0;           // the fields of the first point line; 0: the columns were chosen (-c)
};

// The header with the names over the point's columns, or nullopt when the
// header does not name them (see above) or no name is written.
std::optional<std::string> RenamedHeader(std::string_view header, const HeaderColumns& columns,
                                         const ColumnNames& names);

}  // namespace PointFile
