// The pieces of the GPX file: reading route texts as UTF-8 or Windows-1252,
// XML escaping and positions from the ddmmss digits.
#include "gpx_writer.h"

#include <gtest/gtest.h>

namespace RouteExport {
namespace {

TEST(GpxText, Utf8StaysAndEverythingElseIsReadAsWindows1252) {
  struct Case {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"Harz", "Harz"},
      {"S\xC3\xBC" "d", "S\xC3\xBC" "d"},               // UTF-8 ü
      {"S\xFC" "d", "S\xC3\xBC" "d"},                   // Windows-1252 ü
      {"\x80 5", "\xE2\x82\xAC 5"},                     // euro sign
      {"\x84quote\x93", "\xE2\x80\x9Equote\xE2\x80\x9C"},
      {"\x81", "\xC2\x81"},                             // a byte the code page leaves open
      {"\xC3\x28", "\xC3\x83("},                        // broken sequence: the whole text is 1252
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // overlong form is no UTF-8
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // a surrogate is no UTF-8
      {"\xF0\x9F\x97\xBA", "\xF0\x9F\x97\xBA"},         // four bytes
  };
  for (const Case& c : cases) EXPECT_EQ(TextAsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(GpxText, XmlSpecialAndForbiddenCharacters) {
  struct Case {
    std::string text;
    std::string xml;
  } cases[] = {
      {"Berg & Tal <Gipfel> \"x\"", "Berg &amp; Tal &lt;Gipfel&gt; &quot;x&quot;"},
      {"a\x01" "b", "a\xEF\xBF\xBD" "b"},
      {std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
      {"a\rb", "a&#xD;b"},
      {"\xC3\xA4\xE2\x82\xAC", "\xC3\xA4\xE2\x82\xAC"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlText(c.text), c.xml);
}

TEST(GpxPosition, SixDigitsAreDegreesMinutesSeconds) {
  struct Case {
    std::string text;
    bool ok;
    double degrees;
  } cases[] = {
      {"514759", true, 51.7997222222}, {"103656", true, 10.6155555556}, {"000001", true, 0.0002777778},
      {"900000", true, 90.0},          {"51475", false, 0},             {"5147590", false, 0},
      {"51475x", false, 0},            {" 14759", false, 0},            {"", false, 0},
  };
  for (const Case& c : cases) {
    double degrees = -1;
    EXPECT_EQ(DmsDegrees(c.text, degrees), c.ok) << c.text;
    if (c.ok) {
      EXPECT_NEAR(degrees, c.degrees, 1e-9) << c.text;
    }
  }
}

TEST(GpxPosition, LatitudeFromBytesNineToFourteenLongitudeFromTwoToSeven) {
  struct Case {
    std::string coordinates;
    bool ok;
    double latitude;
    double longitude;
  } cases[] = {
      {"X103656Y514759", true, 51.7997222222, 10.6155555556},
      {"E103656N514759 trailing", true, 51.7997222222, 10.6155555556},
      {"X103656Y51475", false, 0, 0},   // latitude lacks a digit
      {"X10365 Y514759", false, 0, 0},  // longitude lacks a digit
      {"X0123", false, 0, 0},
      {"", false, 0, 0},
      {"X000000Y900001", false, 0, 0},  // beyond the pole
  };
  for (const Case& c : cases) {
    double latitude = -1;
    double longitude = -1;
    EXPECT_EQ(WaypointPosition(c.coordinates, latitude, longitude), c.ok) << c.coordinates;
    if (c.ok) {
      EXPECT_NEAR(latitude, c.latitude, 1e-9);
      EXPECT_NEAR(longitude, c.longitude, 1e-9);
    }
  }
}

TEST(GpxPosition, DegreesAreWrittenWithAPointAndNineDecimals) {
  EXPECT_EQ(DegreesText(51.79972222222222), "51.799722222");
  EXPECT_EQ(DegreesText(0.0002777777777), "0.000277778");
  EXPECT_EQ(DegreesText(90.0), "90.000000000");
}

}  // namespace
}  // namespace RouteExport
