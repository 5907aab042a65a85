// gkpoints: point files for the benchmarks, written to standard output.
//
//   gkpoints gk  N [SEED]   grid points "Y X H" (metres, 3 decimals)
//   gkpoints wgs N [SEED]   geographic points "LAT LON H" (degrees with 9
//                           decimals, height in metres) over the same ground
//
// See points.h for the area.  N = 0 writes without end, for streaming tests.
// The same SEED always gives the same file.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "points.h"

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "gk") != 0 && std::strcmp(argv[1], "wgs") != 0)) {
    std::fputs("usage: gkpoints gk|wgs N [SEED]\n", stderr);
    return 2;
  }
  const bool geographic = std::strcmp(argv[1], "wgs") == 0;
  const unsigned long long count = std::strtoull(argv[2], nullptr, 10);
  gkbench::Random rnd;
  if (argc > 3) rnd.state = std::strtoull(argv[3], nullptr, 10);
  const int decimals = geographic ? 9 : 3;

  static char buf[1 << 16];
  std::size_t used = 0;
  for (unsigned long long i = 0; count == 0 || i < count; ++i) {
    const gkbench::Point pt = gkbench::NextPoint(rnd, geographic);
    if (used + 128 > sizeof buf) {
      if (std::fwrite(buf, 1, used, stdout) != used) return 1;
      used = 0;
    }
    char* p = buf + used;
    char* const end = buf + sizeof buf;
    for (int j = 0; j < 3; ++j) {
      if (j) *p++ = ' ';
      p = std::to_chars(p, end, pt.v[j], std::chars_format::fixed, j == 2 ? 3 : decimals).ptr;
    }
    *p++ = '\n';
    used = static_cast<std::size_t>(p - buf);
  }
  if (std::fwrite(buf, 1, used, stdout) != used) return 1;
  return std::fflush(stdout) == 0 ? 0 : 1;
}
