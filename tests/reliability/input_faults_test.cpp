// Inputs that no user should type or keep, and that the program must still
// take calmly: a "GPS.ini" of binary junk, input boxes with 10,000
// characters, NUL characters, "1e400", "nan" and "inf".
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numbers/box_number.h"
#include "common/temp_dir.h"
#include "geodesy/error.h"
#include "numbers/number_text.h"
#include "settings/profile_file.h"
#include "settings/shift_settings.h"

using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

int BoxError(const std::string& text, const std::string& separator = ".") {
  try {
    Numbers::BoxNumber(text, separator);
  } catch (const Geodesy::Error& e) {
    return e.Number();
  }
  return 0;
}

// Junk of the given size: random bytes with pieces of a real profile file
// mixed in, so that sections and keys are found among the junk.
std::string Junk(std::mt19937& random, std::size_t size) {
  static const char* const pieces[] = {"[GPS]", "[gps]\r\n", "\r\ndx=", "\ndm=", "rotz=", "=", "\r", "\n", "\r\n",
                                       "1e999", "-1e400", "591.28", "[", "]", ";", "" /* NUL */,
                                       "\xff\xfe", "\xef\xbb\xbf", "nan", "inf"};
  std::string s;
  std::uniform_int_distribution<int> byte(0, 255), pick(0, 29);
  while (s.size() < size) {
    const int p = pick(random);
    if (p < 20) {
      s += p == 15 ? std::string(1, '\0') : std::string(pieces[p]);
    } else {
      for (int i = 0; i < 8; ++i) s += static_cast<char>(byte(random));
    }
  }
  s.resize(size);
  return s;
}

}  // namespace

// Whatever the file holds, the load raises nothing and gives finite
// parameters: each key either has the number its value reads as, to the
// last bit as LeadingNumber reads it, or keeps its built-in value and is
// listed with its text.
TEST(JunkGpsIni, LoadingGivesFiniteParametersAndListsWhatItDoesNotTake) {
  TempDir dir;
  Settings::ShiftSettings settings{dir.Path().string()};
  std::mt19937 random(20240611);
  int problems = 0, taken = 0;
  for (int i = 0; i < 300; ++i) {
    const std::size_t size = i < 20 ? static_cast<std::size_t>(i) : std::uniform_int_distribution<std::size_t>(0, 20000)(random);
    const std::string junk = Junk(random, size);
    WriteFile(dir.File("GPS.ini"), junk);
    ASSERT_NO_THROW(Settings::LoadShiftParams(settings)) << "junk file " << i;
    std::size_t listed = 0;
    for (const auto& k : Settings::ShiftKeys) {
      const double value = settings.ShiftParams.*k.field;
      ASSERT_TRUE(std::isfinite(value)) << k.key << " in junk file " << i;
      const std::string text = Settings::ProfileRead(dir.File("GPS.ini"), "GPS", k.key, k.defaultText);
      if (listed < settings.problems.size() && settings.problems[listed].key == k.key) {
        EXPECT_EQ(settings.problems[listed].text, text) << k.key << " in junk file " << i;
        EXPECT_EQ(value, Numbers::LeadingNumber(k.defaultText)) << k.key << " in junk file " << i;
        ++listed;
        ++problems;
      } else {
        EXPECT_EQ(value, Numbers::LeadingNumber(text)) << k.key << " in junk file " << i;
        ++taken;
      }
    }
    EXPECT_EQ(listed, settings.problems.size()) << "junk file " << i;
  }
  EXPECT_GT(taken, 0);
  RecordProperty("problems", problems);
}

TEST(JunkGpsIni, FiveMegabytesOfJunkWithoutLineEnds) {
  TempDir dir;
  std::mt19937 random(7);
  std::string junk;
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 5 << 20; ++i) {
    const char c = static_cast<char>(byte(random));
    junk += (c == '\n' || c == '\r') ? 'x' : c;
  }
  WriteFile(dir.File("GPS.ini"), "[GPS]\r\ndx=" + junk);
  const Settings::ShiftParamsReading read = Settings::ReadShiftParams(dir.File("GPS.ini"));
  const Geodesy::ShiftParameters& p = read.params;
  // The junk is no number: dx keeps its built-in value, and the junk is
  // listed, as long as a value read can be.
  EXPECT_EQ(p.dx, 591.28);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].key, "dx");
  EXPECT_EQ(read.problems[0].text.size(), Settings::ProfileValueMax);
  EXPECT_EQ(p.dy, 81.35);  // the default: the key is not in the file
  // The value read is cut to 511 characters.
  EXPECT_EQ(Settings::ProfileRead(dir.File("GPS.ini"), "GPS", "dx", "").size(), Settings::ProfileValueMax);
  // Writing a key into such a file keeps the junk.
  Settings::ProfileWrite(dir.File("GPS.ini"), "GPS", "dy", "1");
  EXPECT_EQ(testing_support::ReadFile(dir.File("GPS.ini")), "[GPS]\r\ndx=" + junk + "\r\ndy=1\r\n");
}

// Hand-edited values (a decimal comma, a word, an empty value, an
// overflow) and what is told of them: tests/settings/shift_settings_test.cpp
// (HandEditedIni).

// The input boxes of the conversion windows.
TEST(InputBoxes, TenThousandCharacters) {
  EXPECT_EQ(BoxError(std::string(10000, '1')), Geodesy::ErrOverflow);   // a number of 10,000 digits
  EXPECT_EQ(BoxError(std::string(10000, 'a')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError(std::string(10000, ' ')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError(std::string(10000, '-')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError(std::string(10000, '.')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError("4417807.78" + std::string(9990, 'x')), Geodesy::ErrTypeMismatch);
  // 10,000 characters that are a coordinate: leading zeros and decimals.
  const std::string zeros = std::string(5000, '0') + "4417807.78" + std::string(4990, '0');
  EXPECT_EQ(Numbers::BoxNumber(zeros, "."), 4417807.78);
  const std::string tiny = "0." + std::string(9997, '0') + "1";  // 1e-9998: below the range, 0
  EXPECT_EQ(Numbers::BoxNumber(tiny, "."), 0.0);
  EXPECT_EQ(BoxError("1e" + std::string(9998, '9')), Geodesy::ErrOverflow);
  EXPECT_EQ(Numbers::BoxNumber("1e-" + std::string(9997, '9'), "."), 0.0);
}

TEST(InputBoxes, NulCharacters) {
  const std::string nul(1, '\0');
  EXPECT_EQ(BoxError(nul), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError("12" + nul), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError(nul + "12"), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError("1" + nul + "2"), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError(std::string(10000, '\0')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(BoxError("1,5", std::string(1, '\0')), Geodesy::ErrTypeMismatch);
  EXPECT_EQ(Numbers::BoxNumber("1" + nul + "5", nul), 1.5);  // a separator of NUL is still a separator
}

TEST(InputBoxes, OverflowNanAndInfinity) {
  EXPECT_EQ(BoxError("1e400"), Geodesy::ErrOverflow);
  EXPECT_EQ(BoxError("-1e400"), Geodesy::ErrOverflow);
  EXPECT_EQ(BoxError("1.8e308"), Geodesy::ErrOverflow);
  EXPECT_EQ(Numbers::BoxNumber("1.7976931348623157e308", "."), 1.7976931348623157e308);
  for (const char* text : {"nan", "NaN", "-nan", "inf", "-inf", "Inf", "infinity", "1e", "e5", "0x10", "1.5.3", "--1"}) {
    EXPECT_EQ(BoxError(text), Geodesy::ErrTypeMismatch) << text;
  }
  EXPECT_EQ(Numbers::BoxNumber("1e-400", "."), 0.0);
}

// The parameter texts (the parameter window's boxes and "GPS.ini") read the
// same extremes with their own rules: no number gives 0, an overflow error 6.
TEST(ParameterTexts, Extremes) {
  EXPECT_THROW(Numbers::LeadingNumber(std::string(10000, '1')), Geodesy::Error);
  EXPECT_EQ(Numbers::LeadingNumber(std::string(10000, 'a')), 0.0);
  EXPECT_EQ(Numbers::LeadingNumber("nan"), 0.0);
  EXPECT_EQ(Numbers::LeadingNumber("inf"), 0.0);
  EXPECT_EQ(Numbers::LeadingNumber("12" + std::string(1, '\0') + "34"), 12.0);
  try {
    Numbers::LeadingNumber("1e400");
    ADD_FAILURE() << "no overflow";
  } catch (const Geodesy::Error& e) {
    EXPECT_EQ(e.Number(), Geodesy::ErrOverflow);
  }
  EXPECT_EQ(Numbers::StripNull(std::string(10000, '\0')), "");
}
