#!/usr/bin/env bash
# Compares the Bessel Gauss-Krüger projection with PROJ's exact transverse
# Mercator (Poder/Engsager).  The projection's constants c and n describe an
# ellipsoid with a = 6377397.155 m; PROJ gets that ellipsoid, so that only
# the projection formulas are compared.  Limits by distance from the central
# meridian: 0.02 mm within 3 degrees, 1 mm within 6, 1 cm within 9.
set -euo pipefail
points=$1
cct=$2
proj="+proj=tmerc +lon_0=12 +x_0=4500000 +k=1 +a=6377397.155 +rf=299.152815351336 +algo=poder_engsager"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$points" > "$tmp/fwd"
awk '{print $1, $2, 0, 0}' "$tmp/fwd" | "$cct" -d 7 $proj > "$tmp/fwd_proj"
"$points" inverse > "$tmp/inv"
awk '{print $1, $2, 0, 0}' "$tmp/inv" | "$cct" -d 12 -I $proj > "$tmp/inv_proj"

paste "$tmp/fwd" "$tmp/fwd_proj" | awk '
  function abs(v) { return v < 0 ? -v : v }
  { dl = abs($1 - 12); d = abs($3 - $5); if (abs($4 - $6) > d) d = abs($4 - $6)
    limit = dl <= 3 ? 0.00002 : (dl <= 6 ? 0.001 : 0.01)
    if (d > limit) { printf "forward lon %s lat %s: %.6f m from PROJ (limit %s)\n", $1, $2, d, limit; bad++ }
    n++ }
  END { printf "forward: %d points compared\n", n; exit bad > 0 }'

# Inverse: longitude and latitude in degrees; 1e-9 degrees is about 0.1 mm.
paste "$tmp/inv" "$tmp/inv_proj" | awk '
  function abs(v) { return v < 0 ? -v : v }
  { dl = abs($3 - 12); d = abs($3 - $5); if (abs($4 - $6) > d) d = abs($4 - $6)
    limit = dl <= 3 ? 2e-10 : (dl <= 6 ? 1e-8 : 1e-7)
    if (d > limit) { printf "inverse E %s N %s: %.3g degrees from PROJ (limit %s)\n", $1, $2, d, limit; bad++ }
    n++ }
  END { printf "inverse: %d points compared\n", n; exit bad > 0 }'
