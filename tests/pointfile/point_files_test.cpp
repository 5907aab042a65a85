// Point files as surveyors' and receivers' software writes them, converted
// whole: one table of input lines and output lines per dialect.  Every
// point below is the same point as the plain line of its conversion, so
// every converted value must be the same as that line's.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/default_points.h"
#include "common/point_conversions.h"
#include "pointfile/classic_lines.h"

using namespace PointFile;

namespace {

using Outcome = testing_support::StreamOutcome;

Outcome Convert(const Conversion& c, const std::string& input, const char* columns = nullptr) {
  return testing_support::ConvertInPieces(c, input, {columns});
}

using testing_support::GK2WGS84;
using testing_support::Krass2Bessel;
using testing_support::WGS2GK;

struct Row {
  const char* columns;  // -c, or nullptr
  const char* in;
  const char* out;
};

void Check(const Conversion& c, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    const Outcome r = Convert(c, row.in, row.columns);
    EXPECT_EQ(r.messages, "");
    EXPECT_EQ(r.result.bad, 0u);
    EXPECT_FALSE(r.result.stopped);
    EXPECT_EQ(r.out, row.out);
  }
}

// The plain lines and their results:
//   krass2bessel 4417807.78 5968789.62 0  ->  3615233.243 5968895.872 1.791
//   wgs2gk 53.838299 10.749421 0          ->  4417778.700 5968200.118 -39.364
//   gk2wgs84 4417782.688 5968198.906 0    ->  53.8382989507 10.7494210502 37.652
#define K "  3615233.243\t  5968895.872\t        1.791"
#define W "  4417778.700\t  5968200.118\t      -39.364"

}  // namespace

TEST(PointFiles, BlankSeparated) {
  Check(Krass2Bessel(), {
                            {nullptr, "4417807.78 5968789.62 0\n", K "\n"},
                            {nullptr, "4417807,78  5968789,62  0\r\n", K "\r\n"},
                            {nullptr, "P17 4417807.78 5968789.62 0 Grenzstein; alt, schief\n",
                             "P17 " K " Grenzstein; alt, schief\n"},
                            {nullptr, "\"Kirche am See\" 4417807.78 5968789.62 0\n", "\"Kirche am See\" " K "\n"},
                            {"2,3,4", "1001 4417807.78 5968789.62 0 Grenzstein\n", "1001 " K " Grenzstein\n"},
                            {"3,2,4", "1001 5968789.62 4417807.78 0\n",
                             "1001   5968895.872   3615233.243         1.791\n"},
                            // the header names the chosen columns: the target's names over them
                            {"Y,X,H", "Nr Y X H\n1001 4417807.78 5968789.62 0\n",
                             "Nr Rechtswert Hochwert H\xC3\xB6he\n1001 " K "\n"},
                        });
}

TEST(PointFiles, TabSeparated) {
  Check(Krass2Bessel(), {
                            // decimal points: the windows' texts
                            {nullptr, "P17\t4417807.78\t5968789.62\t0\tStein; alt\n", "P17\t" K "\tStein; alt\n"},
                            {"3,4,5", "1001\t\t4417807.78\t5968789.62\t0\n", "1001\t\t" K "\n"},
                            {nullptr, "Y\tX\tH\n4417807.78\t5968789.62\t0\n",
                             "Rechtswert\tHochwert\tH\xC3\xB6he\n" K "\n"},
                            // decimal commas, a spreadsheet's block: written back as it reads it
                            {nullptr, "P17\t4417807,78\t5968789,62\t0\tStein; alt\n",
                             "P17\t3615233,243\t5968895,872\t1,791\tStein; alt\n"},
                        });
}

TEST(PointFiles, GermanSpreadsheet) {
  Check(Krass2Bessel(),
        {
            {nullptr, "P17;4417807,78;5968789,62;0;Kirchturm am See\n", "P17;3615233,243;5968895,872;1,791;Kirchturm am See\n"},
            {nullptr, "4417807.78;5968789.62;0\n", "3615233.243;5968895.872;1.791\n"},
            {"2,3,4", "1001;4417807,78;5968789,62;0,0;Grenzstein\n", "1001;3615233,243;5968895,872;1,791;Grenzstein\n"},
            {"2,3,4", "1001;4417807;5968789;0\n", "1001;3615232,490;5968895,220;1,791\n"},
            // the byte-order mark of a spreadsheet, a header, CR LF, quotes
            {"Rechtswert,Hochwert,Höhe",
             "\xEF\xBB\xBFPNr;Rechtswert;Hochwert;Höhe;Code\r\n"
             "1001;4417807,78;5968789,62;0,0;Grenzstein; alt\r\n"
             "\"1002\";\"4417807,78\";\"5968789,62\";\"0\";\"Stein; \"\"neu\"\"\"\r\n",
             "\xEF\xBB\xBFPNr;Rechtswert;Hochwert;Höhe;Code\r\n"
             "1001;3615233,243;5968895,872;1,791;Grenzstein; alt\r\n"
             "\"1002\";\"3615233,243\";\"5968895,872\";\"1,791\";\"Stein; \"\"neu\"\"\"\r\n"},
        });
}

TEST(PointFiles, EnglishCsv) {
  Check(Krass2Bessel(),
        {
            {nullptr, "P17,4417807.78,5968789.62,0,\"Stein, alt\"\n", "P17,3615233.243,5968895.872,1.791,\"Stein, alt\"\n"},
            {nullptr, "4417807.78, 5968789.62, 0\n", "3615233.243, 5968895.872, 1.791\n"},
            {"name,east,north", "id,name,east,north\n7,4417807.78,5968789.62,0\n",
             "id,Rechtswert,Hochwert,H\xC3\xB6he\n7,3615233.243,5968895.872,1.791\n"},
        });
}

TEST(PointFiles, ByteOrderMarkAndHeaderPassThrough) {
  Check(Krass2Bessel(), {
                            {nullptr, "\xEF\xBB\xBF" "4417807.78 5968789.62 0\n", "\xEF\xBB\xBF" K "\n"},
                            {nullptr, "\xEF\xBB\xBFY X H\r\n4417807.78 5968789.62 0\r\n", "\xEF\xBB\xBFY X H\r\n" K "\r\n"},
                            {nullptr, "# Punkte\nPunkt Rechtswert Hochwert Höhe\n\nP1 4417807.78 5968789.62 0\n",
                             "# Punkte\nPunkt Rechtswert Hochwert Höhe\n\nP1 " K "\n"},
                            {nullptr, "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
                        });
}

TEST(PointFiles, LatitudesAndLongitudesAsReceiversAndPeopleWriteThem) {
  Check(WGS2GK(), {
                      {nullptr, "53.838299 10.749421 0\n", W "\n"},
                      {nullptr, "N53 50.29794 E010 44.96526 0\n", W "\n"},
                      {nullptr, "WP1 N53 50.29794 E010 44.96526 0 Stein\n", "WP1 " W " Stein\n"},
                      {nullptr, "53°50.29794' 10°44.96526' 0\n", W "\n"},
                      {nullptr, "N53°50.29794' E10°44.96526' 0\n", W "\n"},
                      {nullptr, "53:50.29794 10:44.96526 0\n", W "\n"},
                      {nullptr, "53°50'17.8764\" 10°44'57.9156\" 0\n", W "\n"},
                      {nullptr, "53° 50' 17.8764\"N 10° 44' 57.9156\"O 0\n", W "\n"},
                      {nullptr, "53°50.29794' N 10°44.96526' E 0 N\n", W " N\n"},
                      {nullptr, "WP1;N53 50,29794;E010 44,96526;0\n", "WP1;4417778,700;5968200,118;-39,364\n"},
                      {nullptr, "\"53°50'17,8764\"\"\";\"10°44'57,9156\"\"\";0\n", "\"4417778,700\";\"5968200,118\";-39,364\n"},
                      {nullptr, "53:50:17.8764,10:44:57.9156,0\n", "4417778.700,5968200.118,-39.364\n"},
                      {"1,3,5", "N53 50.29794 E010 44.96526 0\n", W "\n"},
                      {"2,3,4", "17;53,838299;10,749421;0\n", "17;4417778,700;5968200,118;-39,364\n"},
                  });
}

TEST(PointFiles, DegreesAndMinutesWritten) {
  Check(GK2WGS84(), {{nullptr, "4417782.688 5968198.906 0\n", "  53.8382989507\t  10.7494210502\t   37.652\n"}});
  Check(GK2WGS84(AngleOutput::Minutes),
        {
            {nullptr, "4417782.688 5968198.906 0\n", "N53°50.297937'\tE10°44.965263'\t   37.652\n"},
            {nullptr, "P1;4417782,688;5968198,906;0\n", "P1;N53°50,297937';E10°44,965263';37,652\n"},
            {nullptr, "P1,4417782.688,5968198.906,0\n", "P1,N53°50.297937',E10°44.965263',37.652\n"},
        });
  Check(GK2WGS84(AngleOutput::Seconds),
        {
            {nullptr, "4417782.688\t5968198.906\t0\n", "N53°50'17.8762\"\tE10°44'57.9158\"\t   37.652\n"},
            // the seconds sign in a CSV: quoted as CSV writers quote it
            {nullptr, "P1;4417782,688;5968198,906;0\n", "P1;\"N53°50'17,8762\"\"\";\"E10°44'57,9158\"\"\";37,652\n"},
        });
}

TEST(PointFiles, AmbiguousFirstLineConvertsNothing) {
  const struct {
    Conversion c;
    const char* in;
    const char* option;
  } cases[] = {
      {Krass2Bessel(), "1001 4417807.78 5968789.62 0\n4417807.78 5968789.62 0\n", "-c 2,3,4"},
      {Krass2Bessel(), "\xEF\xBB\xBF" "1001;4417807,78;5968789,62;0,0;Grenzstein\n", "-c 2,3,4"},
      {WGS2GK(), "1001 N53 50.29794 E010 44.96526 0\n", "-c 2,4,6"},
  };
  for (const auto& c : cases) {
    const Outcome r = Convert(c.c, c.in);
    EXPECT_TRUE(r.result.stopped);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), '\n'), 1) << r.messages;
    EXPECT_EQ(r.messages.rfind("gkconv: punkte.csv, Zeile 1: ", 0), 0u) << r.messages;
    EXPECT_NE(r.messages.find(c.option), std::string::npos) << r.messages;
  }
  // Text behind the point that, split at ";", holds another point.
  const Outcome other = Convert(Krass2Bessel(), "P1 4417807.78 5968789.62 0 Notiz; 3; 4; 5\n");
  EXPECT_TRUE(other.result.stopped);
  EXPECT_EQ(other.out, "");
  EXPECT_NE(other.messages.find("--separator"), std::string::npos) << other.messages;
  // A later ambiguous line is a bad line.
  const Outcome later = Convert(Krass2Bessel(), "4417807.78 5968789.62 0\n1001 4417807.78 5968789.62 0\n");
  EXPECT_FALSE(later.result.stopped);
  EXPECT_EQ(later.result.bad, 1u);
  EXPECT_EQ(later.out.rfind(K "\n# Fehler in Zeile 2: mehr als drei Zahlen", 0), 0u) << later.out;
}

TEST(PointFiles, BadAnglesAreBadLinesNeverPoints) {
  const Outcome r = Convert(WGS2GK(),
                        "53.838299 10.749421 0\n"
                        "N53 61.5 E010 44.96526 0\n"      // minutes of 61.5
                        "53°50.5'17\" 10.749421 0\n"      // decimals before the last part
                        "E10.749421 N53.838299 0\n"       // swapped
                        "53.838299 10.749421 12°\n"       // a height in degrees
                        "N53 E010 0\n");                  // receivers' degrees without minutes
  EXPECT_EQ(r.result.bad, 5u);
  EXPECT_EQ(r.out.rfind(W "\n", 0), 0u);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '#'), 5) << r.out;
}
