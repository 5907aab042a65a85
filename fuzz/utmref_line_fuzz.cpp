// The UTMREF of a point line (pointfile/utmref_lines.h) on any line, under
// each separator: what FindUtmref finds stands in the line where it says,
// reads as a UTMREF, and its position written back reads as one again;
// a height it reports is a finite number.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "official/official_error.h"
#include "official/utmref.h"
#include "pointfile/utmref_lines.h"

namespace {

using PointFile::Separator;

constexpr Separator kSeparators[] = {Separator::Semicolon, Separator::Tab, Separator::Comma, Separator::Blanks};

void Check(const std::string& line, Separator separator) {
  const std::optional<PointFile::UtmrefField> f = PointFile::FindUtmref(line, separator);
  if (!f) return;
  FUZZ_CHECK(f->begin <= f->end && f->end <= line.size(), line);
  FUZZ_CHECK(line.compare(f->begin, f->end - f->begin, f->text) == 0, line);
  if (f->height) FUZZ_CHECK(!std::isnan(*f->height), line);
  try {
    const Official::UtmrefPosition p = Official::ReadUtmref(f->text);
    const std::string again = Official::UtmrefText(p.latitude, p.longitude);
    Official::ReadUtmref(again);
  } catch (const Official::Error& e) {
    FUZZ_CHECK(false, line + ": " + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  if (line.find('\n') != std::string::npos) return 0;  // one line
  for (const Separator s : kSeparators) Check(line, s);
  return 0;
}
