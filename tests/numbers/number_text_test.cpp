#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "numbers/box_number.h"
#include "geodesy/error.h"
#include "numbers/number_text.h"

using namespace Numbers;

namespace {
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Geodesy::Error& e) {
    return e.Number();
  }
  return 0;
}
}  // namespace

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  const std::pair<const char*, double> cases[] = {
      {"591.28", 591.28},   {"5 91.28", 591.28}, {" 5 9\t1.2\n8 ", 591.28}, {"12.5abc", 12.5},
      {"abc", 0},           {"1,5", 1},          {"", 0},                   {"-1.477", -1.477},
      {"+.5", 0.5},         {"1e5", 1e5},        {"1E-3x", 1e-3},           {"1e", 1},
      {"2e+", 2},           {"-", 0},            {".", 0},                  {"1e-400", 0},
      {"0.0736", 0.0736},   {"1.5.5", 1.5},      {"--1", 0},                {"007", 7},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(LeadingNumber(text), value) << '"' << text << '"';
  }
  EXPECT_EQ(ErrorOf([] { LeadingNumber("1e400"); }), Geodesy::ErrOverflow);
  EXPECT_EQ(ErrorOf([] { LeadingNumber(std::string(400, '9')); }), Geodesy::ErrOverflow);
}

// The whole text as one number: the forms NumberText writes and
// LeadingNumber reads, blanks around them; the value is LeadingNumber's to
// the last bit.  Anything else is no number (13), not its leading part.
TEST(TryNumberText, OneNumberWithBlanksAroundOrAnError) {
  const char* const numbers[] = {
      "591.28", " 591.28 ", "\t-1.477\t", "+.5", "5.", "1e5", "1E-3", "-0", "0.0736", "007",
      "1e-400", "1.23456789012346E+17", "-2.5E-07", "1E+15", "4512345.678", "+12.6",
  };
  for (const char* text : numbers) {
    double value = -99;
    EXPECT_EQ(TryNumberText(text, value), 0) << '"' << text << '"';
    const double leading = LeadingNumber(text);
    EXPECT_EQ(std::memcmp(&value, &leading, sizeof value), 0) << '"' << text << '"';
  }
  const std::pair<std::string, int> others[] = {
      {"", 13},       {" ", 13},      {"591,28", 13}, {"1,5", 13},     {"abc", 13},    {"5 91.28", 13},
      {"12.5abc", 13}, {"1e", 13},    {"2e+", 13},    {"-", 13},       {".", 13},      {"1.5.5", 13},
      {"--1", 13},    {"0x10", 13},   {"inf", 13},    {"nan", 13},     {"1 e5", 13},   {"5\n", 13},
      {"1e999", 6},   {"-1e400", 6},  {std::string(400, '9'), 6},
  };
  for (const auto& [text, error] : others) {
    double value = -99;
    EXPECT_EQ(TryNumberText(text, value), error) << '"' << text << '"';
    EXPECT_EQ(value, -99) << '"' << text << '"';
  }
}

TEST(NumberText, WritesAtMostFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {591.28, "591.28"},   {-1.477, "-1.477"},  {0.0736, "0.0736"},
      {582, "582"},         {9.822, "9.822"},    {0, "0"},
      {-0.52, "-0.52"},     {1e15, "1E+15"},     {0.0001, "0.0001"},
      {0.00001, "1E-05"},   {-2.5e-7, "-2.5E-07"}, {123456789012345678.0, "1.23456789012346E+17"},
      {1.0 / 3, "0.333333333333333"}, {4512345.678000001, "4512345.678"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
}

TEST(NumberText, ReadsBackToTheSameValue) {
  // Any value read from a text of up to 15 significant digits survives the
  // way into the file and back.
  std::mt19937_64 random(12345);
  for (int i = 0; i < 20000; ++i) {
    const long long mantissa = static_cast<long long>(random() % 1000000000000000ULL);
    const int exponent = static_cast<int>(random() % 80) - 40;
    const std::string text = (i % 2 ? "-" : "") + std::to_string(mantissa) + "e" + std::to_string(exponent);
    const double value = LeadingNumber(text);
    ASSERT_EQ(LeadingNumber(NumberText(value)), value) << text << " -> " << NumberText(value);
    // and as one whole number, as the profile file is read
    double whole = 0;
    ASSERT_EQ(TryNumberText(NumberText(value), whole), 0) << NumberText(value);
    ASSERT_EQ(std::memcmp(&whole, &value, sizeof value), 0) << text << " -> " << NumberText(value);
  }
}

TEST(StripNull, CutsAtTheFirstNul) {
  using namespace std::string_literals;
  EXPECT_EQ(StripNull("abc"), "abc");
  EXPECT_EQ(StripNull("\0abc"s), "");
  EXPECT_EQ(StripNull("C:\\a.txt\0\0\0"s), "C:\\a.txt");
  EXPECT_EQ(StripNull(""), "");
}

TEST(BoxNumber, RegionalSeparatorOrPoint) {
  struct Case {
    const char* text;
    const char* separator;
    double value;
  } ok[] = {
      {"4417807.78", ",", 4417807.78}, {"4417807,78", ",", 4417807.78}, {"4417807.78", ".", 4417807.78},
      {"  -12.5 ", ",", -12.5},        {"+3", ".", 3},                  {"1,5e3", ",", 1500},
      {"1E-3", ".", 0.001},            {".5", ",", 0.5},                {"5.", ".", 5},
      {"\t0\t", ",", 0},               {"1e-400", ".", 0},
  };
  for (const Case& c : ok) EXPECT_EQ(BoxNumber(c.text, c.separator), c.value) << c.text << " " << c.separator;

  struct Bad {
    const char* text;
    const char* separator;
  } bad[] = {
      {"", ","},       {"   ", "."},   {"abc", ","},     {"1,5", "."},     {"1.234,5", ","},
      {"1 000", ","},  {"12a", "."},   {"nan", "."},     {"inf", "."},     {"1e", "."},
      {"--1", "."},    {"1e+", ","},   {",", ","},       {"1.5.5", "."},   {"0x10", "."},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(ErrorOf([&] { BoxNumber(b.text, b.separator); }), Geodesy::ErrTypeMismatch) << '"' << b.text << '"';
  }
  using namespace std::string_literals;
  EXPECT_EQ(ErrorOf([] { BoxNumber("1\0"s + "2", "."); }), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(ErrorOf([] { BoxNumber("1e400", "."); }), Geodesy::ErrOverflow);
  EXPECT_EQ(ErrorOf([] { BoxNumber("-" + std::string(10000, '9'), ","); }), Geodesy::ErrOverflow);
}
