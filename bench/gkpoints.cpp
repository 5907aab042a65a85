// gkpoints: point files for the benchmarks, written to standard output.
//
//   gkpoints gk  N [SEED]   grid points "Y X H" (metres, 3 decimals)
//   gkpoints wgs N [SEED]   geographic points "LAT LON H" (degrees with 9
//                           decimals, height in metres) over the same ground
//   gkpoints gk  N SEED csv the same points as a German spreadsheet saves
//   gkpoints wgs N SEED csv them: a byte-order mark, a header line, then
//                           "PNR;A;B;H;Code" with point numbers from 1001,
//                           decimal commas and CR LF ("gkconv -c 2,3,4")
//
// See points.h for the area.  N = 0 writes without end, for streaming tests.
// The same SEED always gives the same file.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "points.h"

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "gk") != 0 && std::strcmp(argv[1], "wgs") != 0)) {
    std::fputs("usage: gkpoints gk|wgs N [SEED [csv]]\n", stderr);
    return 2;
  }
  const bool csv = argc > 4 && std::strcmp(argv[4], "csv") == 0;
  const bool geographic = std::strcmp(argv[1], "wgs") == 0;
  const unsigned long long count = std::strtoull(argv[2], nullptr, 10);
  gkbench::Random rnd;
  if (argc > 3) rnd.state = std::strtoull(argv[3], nullptr, 10);
  const int decimals = geographic ? 9 : 3;

  static char buf[1 << 16];
  std::size_t used = 0;
  if (csv) {
    const char* header = geographic ? "\xEF\xBB\xBFPNr;Breite;L\xC3\xA4nge;H\xC3\xB6he;Code\r\n"
                                    : "\xEF\xBB\xBFPNr;Rechtswert;Hochwert;H\xC3\xB6he;Code\r\n";
    used = std::strlen(header);
    std::memcpy(buf, header, used);
  }
  for (unsigned long long i = 0; count == 0 || i < count; ++i) {
    const gkbench::Point pt = gkbench::NextPoint(rnd, geographic);
    if (used + 128 > sizeof buf) {
      if (std::fwrite(buf, 1, used, stdout) != used) return 1;
      used = 0;
    }
    char* p = buf + used;
    char* const end = buf + sizeof buf;
    if (csv) {
      p = std::to_chars(p, end, 1001 + i).ptr;
      *p++ = ';';
    }
    for (int j = 0; j < 3; ++j) {
      if (j) *p++ = csv ? ';' : ' ';
      char* const number = p;
      p = std::to_chars(p, end, pt.v[j], std::chars_format::fixed, j == 2 ? 3 : decimals).ptr;
      if (csv) std::replace(number, p, '.', ',');
    }
    if (csv) {
      static const char code[] = ";Grenzstein; alt\r";
      std::memcpy(p, code, sizeof code - 1);
      p += sizeof code - 1;
    }
    *p++ = '\n';
    used = static_cast<std::size_t>(p - buf);
  }
  if (std::fwrite(buf, 1, used, stdout) != used) return 1;
  return std::fflush(stdout) == 0 ? 0 : 1;
}
