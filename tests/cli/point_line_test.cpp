/*
 * FindPoint takes a line of a point file and, for a point line, fills PointFields with the three
 * numbers and the span [begin, end) they occupy, so the text before and after can be kept as it
 * is. Any other line is sorted as PassThrough (empty, blank or '#'), NoPoint (no three numbers in
 * a row) or Overflow (a number among the three out of range).
 */
#include <gtest/gtest.h>

#include "point_line.h"

using namespace gkconv;

TEST(FindPoint, EveryInputFormGivesThePoint) {
  struct Case {
    const char* line;
    const char* before;  // text in front of the numbers
    const char* after;   // text behind them
  } cases[] = {
      {"4417807.78 5968789.62 0", "", ""},
      {"4417807.78\t5968789.62\t0", "", ""},
      {"4417807,78;5968789,62;0", "", ""},
      {"4417807.78,5968789.62,0", "", ""},
      {"4417807.78, 5968789.62, 0", "", ""},
      {"4417807,78 5968789,62 0", "", ""},
      {"P17 4417807.78 5968789.62 0 Kirchturm", "P17 ", " Kirchturm"},
      {"P17;4417807,78;5968789,62;0;Kirchturm am See", "P17;", ";Kirchturm am See"},
      {"  4417807.78   5968789.62 0  ", "  ", "  "},
      {"12 a 4417807.78 5968789.62 0", "12 a ", ""},
  };
  // For each form, the test reads the values back exactly and checks that the text outside [begin,
  // end) is exactly the given prefix and suffix.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PointFields p;
    ASSERT_EQ(FindPoint(c.line, p), LineKind::Point);
    EXPECT_EQ(p.values[0], 4417807.78);
    EXPECT_EQ(p.values[1], 5968789.62);
    EXPECT_EQ(p.values[2], 0.0);
    const std::string_view line = c.line;
    EXPECT_EQ(line.substr(0, p.begin), c.before);
    EXPECT_EQ(line.substr(p.end), c.after);
  }
}

TEST(FindPoint, OtherLines) {
  const std::pair<const char*, LineKind> cases[] = {
      {"", LineKind::PassThrough},
      {"   ", LineKind::PassThrough},
      {"# Y X H", LineKind::PassThrough},
      {"  #", LineKind::PassThrough},
      {"1 2", LineKind::NoPoint},
      {"1 2 x 3", LineKind::NoPoint},
      {"nan 1 2", LineKind::NoPoint},
      {"inf inf inf", LineKind::NoPoint},
      {"1.2.3 4 5", LineKind::NoPoint},
      {"1 1e400 2", LineKind::Overflow},
      {"1e400 x 1 2 3", LineKind::Point},
  };
  // "1 1e400 2" overflows because 1e400 is one of the three numbers. In "1e400 x 1 2 3", "x"
  // separates it from the three numbers that follow, so that line is still a Point.
  for (const auto& [line, kind] : cases) {
    PointFields p;
    EXPECT_EQ(FindPoint(line, p), kind) << '"' << line << '"';
  }
}
