// The text of a result a user reads: FormatFixed where its width holds the
// value, the value whole where FormatFixed would cut or blank it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "geodesy/error.h"
#include "numbers/format_fixed.h"

using Numbers::FormatFixed;
using Numbers::FormatFixedWhole;

namespace {

std::string Fixed(double value, int W, int D) {
  return FormatFixed(value, static_cast<std::int16_t>(W), static_cast<std::int16_t>(D));
}

std::string Whole(double value, int W, int D) {
  return FormatFixedWhole(value, static_cast<std::int16_t>(W), static_cast<std::int16_t>(D));
}

struct Case {
  double value;
  int W, D;
  const char* expected;
};

// Values that fit their width: the text is FormatFixed's, padding, rounding
// and nudge included, up to an integer text (sign included) of exactly W.
const Case Fitting[] = {
    {4512345.6785, 9, 3, "  4512345.678"},
    {-123.4567, 9, 3, "     -123.457"},
    {-0.5, 9, 3, "       -0.500"},
    {0, 9, 3, "        0.000"},
    {-12345678.9, 9, 3, "-12345678.900"},
    {123456789.1234, 9, 3, "123456789.123"},
    {1e13 - 1, 14, 3, " 9999999999999.000"},
    {52.5200066, 4, 10, "  52.5200066010"},
    {-180, 4, 10, "-180.0000000010"},
    {0.1234567891, 4, 10, "   0.1234567891"},
    {45.123, 5, 3, "   45.123"},
    {-9999.9, 5, 3, "-9999.900"},
    {99999.9994, 5, 3, "99999.999"},
    {-1.26, 4, 1, "  -1.3"},
    {-999.94, 4, 1, "-999.9"},
    {9999.94, 4, 1, "9999.9"},
    {2.5, 3, 0, "  2"},
    {-7.6, 3, 0, " -8"},
    {99, 2, 0, "99"},
};

// Values whose integer text is longer than W, or above 1e13: the whole
// value with the same decimals, the minus sign kept, no padding.
const Case Overlong[] = {
    // a height below -10 km in GK2GPS's label
    {-12345.678, 5, 3, "-12345.678"},
    {123456.7, 5, 3, "123456.700"},
    // the rounding carries into a sixth digit
    {99999.9996, 5, 3, "100000.000"},
    // Krass2GK's difference labels: the sign alone did not fit
    {-1234.5, 4, 1, "-1234.5"},
    {-12345.6, 4, 1, "-12345.6"},
    {-999.96, 4, 1, "-1000.0"},
    {9999.96, 4, 1, "10000.0"},
    {1234567890.123, 9, 3, "1234567890.123"},
    {-123456789.5, 9, 3, "-123456789.500"},
    {-12345.25, 4, 1, "-12345.2"},  // an exact half is dropped, as FormatFixed drops it
    {-12345.26, 4, 1, "-12345.3"},
    {1e13, 9, 3, "10000000000000.000"},
    {-2e13, 9, 3, "-20000000000000.000"},
    // above the blank limit
    {2e13, 9, 3, "20000000000000.000"},
    {2e13, 5, 3, "20000000000000.000"},
    {2e13, 2, 0, "20000000000000"},
    {2e13, 16, 3, "  20000000000000.000"},  // room enough: padded as FormatFixed pads
    {1.5e14, 4, 10, "150000000000000.0000000000"},
    // from 1e15 on the 15 significant digits, then zeros up to the point
    {1e20, 5, 3, "100000000000000000000.000"},
    {-1.23456789012345678e20, 4, 1, "-123456789012346000000.0"},
    {-4.5e16, 2, 0, "-45000000000000000"},
    // degrees of a longitude far off the earth
    {-1234.56789, 4, 10, "-1234.5678900010"},
    {101, 2, 0, "101"},
    {-7.6, 1, 0, "-8"},
};

}  // namespace

TEST(FormatFixedWhole, FittingValuesAreFormatFixedsTexts) {
  for (const Case& c : Fitting) {
    SCOPED_TRACE(testing::Message() << c.value << " W=" << c.W << " D=" << c.D);
    EXPECT_EQ(Whole(c.value, c.W, c.D), c.expected);
    EXPECT_EQ(Fixed(c.value, c.W, c.D), c.expected);
  }
}

TEST(FormatFixedWhole, OverlongValuesAreWrittenWhole) {
  for (const Case& c : Overlong) {
    SCOPED_TRACE(testing::Message() << c.value << " W=" << c.W << " D=" << c.D);
    const std::string text = Whole(c.value, c.W, c.D);
    EXPECT_EQ(text, c.expected);
    EXPECT_NE(text, Fixed(c.value, c.W, c.D));
  }
}

// Over many magnitudes and the widths of the program: a text as long as
// FormatFixed's is FormatFixed's; a longer one is exactly FormatFixed's
// text in a field as wide as its integer text (so its digits, decimals and
// rounding are FormatFixed's), and that integer text did not fit in W.
TEST(FormatFixedWhole, IsFormatFixedInAFieldWideEnough) {
  const int widths[][2] = {{9, 3}, {4, 1}, {4, 10}, {5, 3}, {2, 0}, {3, 0}, {1, 2}};
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-6, 12);
  int whole = 0;
  for (int i = 0; i < 20000; ++i) {
    const double sign = (i % 2) ? -1.0 : 1.0;
    const double value = sign * mantissa(random) * std::pow(10.0, exponent(random));
    for (const auto& wd : widths) {
      const int W = wd[0], D = wd[1];
      const std::string fixed = Fixed(value, W, D);
      const std::string text = Whole(value, W, D);
      if (text.size() == fixed.size()) {
        ASSERT_EQ(text, fixed) << value << " W=" << W << " D=" << D;
        continue;
      }
      ++whole;
      ASSERT_GT(text.size(), fixed.size()) << value << " W=" << W << " D=" << D;
      const std::size_t integerLength = D > 0 ? text.find('.') : text.size();
      ASSERT_GT(integerLength, static_cast<std::size_t>(W));
      EXPECT_NE(text[0], ' ');
      EXPECT_EQ(text[0] == '-', value < 0) << value;
      ASSERT_EQ(text, Fixed(value, static_cast<int>(integerLength), D)) << value << " W=" << W << " D=" << D;
    }
  }
  EXPECT_GT(whole, 1000);
}

TEST(FormatFixedWhole, ErrorsAreFormatFixeds) {
  const auto number = [](double v, int W, int D) {
    try {
      Whole(v, W, D);
    } catch (const Geodesy::Error& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(number(std::nan(""), 9, 3), Geodesy::ErrInvalidArgument);
  EXPECT_EQ(number(-std::numeric_limits<double>::infinity(), 9, 3), Geodesy::ErrOverflow);
  // No longer blanked: positive infinity has no digits to show.
  EXPECT_EQ(number(std::numeric_limits<double>::infinity(), 9, 3), Geodesy::ErrOverflow);
  EXPECT_EQ(number(-1e300, 4, 10), Geodesy::ErrOverflow);
  EXPECT_EQ(number(1, -1, 3), Geodesy::ErrInvalidArgument);
  EXPECT_EQ(number(1, 32767, 1), Geodesy::ErrOverflow);
}
