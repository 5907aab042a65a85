// Files as spreadsheets save them and blocks as they copy them: a TAB block
// with decimal commas written back as the spreadsheet reads it, files in
// Windows-1252 read and written back in it, empty rows, thousands
// separators, the header's names over the converted columns, and values
// too long for the windows' places.  The points are those of
// point_files_test.cpp:
//   krass2bessel 4417807.78 5968789.62 0  ->  3615233.243 5968895.872 1.791
//   gk2wgs84 4417782.688 5968198.906 0    ->  53.8382989507 10.7494210502 37.652
#include <gtest/gtest.h>

#include <algorithm>

#include "common/default_points.h"
#include "common/point_conversions.h"
#include "files/code_page.h"
#include "pointfile/classic_lines.h"
#include "pointfile/header_names.h"

using namespace PointFile;

namespace {

using Outcome = testing_support::StreamOutcome;
using Options = testing_support::PieceOptions;

Outcome Convert(const Conversion& c, const std::string& input, const Options& o = {}) {
  return testing_support::ConvertInPieces(c, input, o);
}

using testing_support::GK2WGS84;
using testing_support::Krass2Bessel;
using testing_support::WGS2GK;

std::string Cp1252(const std::string& utf8) { return Files::Utf8ToCp1252(utf8); }

#define K "  3615233.243\t  5968895.872\t        1.791"

}  // namespace

// What a spreadsheet puts on the clipboard or saves as text: TAB-separated,
// regional decimal commas.  It comes back in its own dialect, unpadded with
// commas; with decimal points (or whole numbers only) the windows' texts.
TEST(SpreadsheetFiles, TabBlockWithDecimalCommasComesBackAsTheSpreadsheetReadsIt) {
  const struct {
    Conversion c;
    const char* columns;
    std::string in, out;
  } cases[] = {
      {Krass2Bessel(), nullptr, "4417807,78\t5968789,62\t0\n", "3615233,243\t5968895,872\t1,791\n"},
      // a header, CR LF, a point number chosen around
      {Krass2Bessel(), "2,3,4", "PNr\tRechtswert\tHochwert\tHöhe\r\n1001\t4417807,78\t5968789,62\t0,0\r\n",
       "PNr\tRechtswert\tHochwert\tHöhe\r\n1001\t3615233,243\t5968895,872\t1,791\r\n"},
      // quoted cells stay quoted
      {Krass2Bessel(), "2,3,4", "\"1001\"\t\"4417807,78\"\t\"5968789,62\"\t\"0\"\t\"Stein\"\n",
       "\"1001\"\t\"3615233,243\"\t\"5968895,872\"\t\"1,791\"\t\"Stein\"\n"},
      // one value with a comma settles it, later lines follow the first
      {Krass2Bessel(), nullptr, "4417807,78\t5968789.62\t0\n4417807.78\t5968789.62\t0\n",
       "3615233,243\t5968895,872\t1,791\n3615233,243\t5968895,872\t1,791\n"},
      {GK2WGS84(), nullptr, "4417782,688\t5968198,906\t0\n", "53,8382989507\t10,7494210502\t37,652\n"},
      {GK2WGS84(AngleOutput::Minutes), nullptr, "4417782,688\t5968198,906\t0\n",
       "N53°50,297937'\tE10°44,965263'\t37,652\n"},
      {WGS2GK(), nullptr, "53,838299\t10,749421\t0\n", "4417778,700\t5968200,118\t-39,364\n"},
      // no comma in the settling line: today's windows' texts
      {Krass2Bessel(), nullptr, "4417807.78\t5968789.62\t0\n", K "\n"},
      {Krass2Bessel(), nullptr, "4417808\t5968790\t0\n4417807,78\t5968789,62\t0\n",
       "  3615233.447\t  5968896.261\t        1.791\n" K "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    Options o;
    o.columns = c.columns;
    const Outcome r = Convert(c.c, c.in, o);
    EXPECT_EQ(r.messages, "");
    EXPECT_EQ(r.out, c.out);
  }
}

// A German spreadsheet's "CSV" is Windows-1252: the umlauts of its header
// match -c Höhe (UTF-8, from the command line), and every byte comes back as
// it was, with the renamed header and the converter's texts in Windows-1252.
TEST(SpreadsheetFiles, Windows1252FileIsReadAndWrittenBackInIt) {
  const std::string in = Cp1252("PNr;Rechtswert;Hochwert;Höhe;Ort\r\n"
                                "1001;4417807,78;5968789,62;0,0;Müllerstraße\r\n"
                                "1002;x;5968789,62;0,0;Straße\r\n");
  Options o;
  o.columns = "Rechtswert,Hochwert,höhe";
  const Outcome r = Convert(Krass2Bessel(), in, o);
  EXPECT_FALSE(r.result.stopped) << r.messages;
  EXPECT_EQ(r.result.encoding, TextEncoding::Other);
  EXPECT_EQ(r.out, Cp1252("PNr;Rechtswert;Hochwert;Höhe;Ort\r\n"
                          "1001;3615233,243;5968895,872;1,791;Müllerstraße\r\n"
                          "# Fehler in Zeile 3: Spalte 2 ist keine Zahl\r\n"));
  EXPECT_EQ(r.messages, "gkconv: punkte.csv, Zeile 3: Spalte 2 ist keine Zahl\n");  // messages stay UTF-8

  // The names over the converted columns and an error text with an umlaut,
  // in the file's encoding; a header named wrongly is told in UTF-8.
  const Outcome w = Convert(GK2WGS84(AngleOutput::Seconds),
                            Cp1252("Nr;Rechtswert;Hochwert;Höhe\n1;4417782,688;5968198,906;0\n2;1e999;1;1\n"),
                            Options{"2,3,4"});
  EXPECT_EQ(w.out, Cp1252("Nr;Breite;Länge;Höhe\n1;\"N53°50'17,8762\"\"\";\"E10°44'57,9158\"\"\";37,652\n"
                          "# Fehler in Zeile 3: Zahl außerhalb des Wertebereichs (Überlauf)\n"));
  const Outcome named = Convert(Krass2Bessel(), in, Options{"Rechtswert,Hochwert,Hoehe"});
  EXPECT_TRUE(named.result.stopped);
  EXPECT_NE(named.messages.find("\"PNr;Rechtswert;Hochwert;Höhe;Ort\""), std::string::npos) << named.messages;
}

// The first line beyond ASCII settles the encoding; a line that contradicts
// UTF-8 is a bad line naming the option; --encoding settles it beforehand.
TEST(SpreadsheetFiles, EncodingSettledByTheFirstLineBeyondAscii) {
  const std::string point = "4417807.78 5968789.62 0";
  const std::string latin1 = "\xFC";                // ü in Windows-1252
  const std::string utf8 = "\xC3\xBC";              // ü in UTF-8
  const std::string mark = "\xEF\xBB\xBF";
  const std::string notUtf8Line2 =
      "# Fehler in Zeile 2: kein gültiges UTF-8, die Eingabe wird aber als UTF-8 gelesen (Zeile 1 ist UTF-8); ist "
      "sie ganz in Windows-1252, --encoding cp1252 angeben\n";
  const struct {
    std::string in;
    std::optional<TextEncoding> option;
    TextEncoding encoding;
    std::string out;
    std::uint64_t bad;
  } cases[] = {
      {point + "\n", std::nullopt, TextEncoding::Ascii, K "\n", 0},
      {point + " M" + utf8 + "hle\n" + point + " Br" + utf8 + "cke\n", std::nullopt, TextEncoding::Utf8,
       K " M" + utf8 + "hle\n" K " Br" + utf8 + "cke\n", 0},
      {point + " M" + latin1 + "hle\n" + point + " Br" + utf8 + "cke\n", std::nullopt, TextEncoding::Other,
       K " M" + latin1 + "hle\n" K " Br" + utf8 + "cke\n", 0},  // every byte is a Windows-1252 character
      {point + " M" + utf8 + "hle\n" + point + " Br" + latin1 + "cke\n", std::nullopt, TextEncoding::Utf8,
       K " M" + utf8 + "hle\n" + notUtf8Line2, 1},
      {mark + point + "\n" + point + " M" + latin1 + "hle\n", std::nullopt, TextEncoding::Utf8,
       mark + K "\n# Fehler in Zeile 2: kein gültiges UTF-8, die Eingabe wird aber als UTF-8 gelesen (sie beginnt "
              "mit der UTF-8-Markierung); ist sie ganz in Windows-1252, --encoding cp1252 angeben\n",
       1},
      {point + " M" + utf8 + "hle\n" + point + " Br" + latin1 + "cke\n", TextEncoding::Other, TextEncoding::Other,
       K " M" + utf8 + "hle\n" K " Br" + latin1 + "cke\n", 0},
      {point + " Br" + latin1 + "cke\n", TextEncoding::Utf8, TextEncoding::Utf8,
       "# Fehler in Zeile 1: kein gültiges UTF-8 (--encoding utf8)\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    Options o;
    o.encoding = c.option;
    const Outcome r = Convert(Krass2Bessel(), c.in, o);
    EXPECT_EQ(r.result.encoding, c.encoding);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.result.bad, c.bad);
  }
}

// Nothing is written before the first megabyte is read: a line beyond ASCII
// in it settles the encoding for the texts in front of it too.  Further on,
// a text of the converter's own beyond ASCII (an error line, in UTF-8)
// settles UTF-8 first.  Either way the output is the same whatever the
// pieces the input arrives in and the number of threads.
TEST(SpreadsheetFiles, EncodingPastTheFirstMegabyteIsExactAndTheSameOnEveryThread) {
  std::string ascii;
  while (ascii.size() < (3u << 20)) ascii += "P1 4417807.78 5968789.62 0\n";
  const std::string late = "P2 4417807.78 5968789.62 0 M\xFChle\n";  // Windows-1252, beyond 3 MB
  const std::string bad = "1e999 1 1\n";                             // "Überlauf": an error text beyond ASCII

  const Outcome cp = Convert(Krass2Bessel(), ascii + late, Options{nullptr, std::nullopt, 1, 1 << 16});
  EXPECT_EQ(cp.result.encoding, TextEncoding::Other);
  EXPECT_EQ(cp.result.bad, 0u);
  EXPECT_TRUE(std::string_view(cp.out).ends_with("P2 " K " M\xFChle\n"));

  const std::string early = "# Kopf\n" + bad + ascii + late;  // the error line comes first
  const Outcome one = Convert(Krass2Bessel(), early, Options{nullptr, std::nullopt, 1, 1 << 16});
  EXPECT_EQ(one.result.encoding, TextEncoding::Utf8);
  EXPECT_EQ(one.result.bad, 2u);
  const std::string lateLine = std::to_string(std::count(early.begin(), early.end(), '\n'));
  EXPECT_TRUE(std::string_view(one.out).ends_with(
      "# Fehler in Zeile " + lateLine +
      ": kein gültiges UTF-8, die Eingabe wird aber als UTF-8 gelesen (in Zeile 2 steht schon Text von gkconv in "
      "UTF-8); ist sie ganz in Windows-1252, --encoding cp1252 angeben\n"))
      << one.out.substr(one.out.size() - 300);
  for (const auto& [threads, piece] : {std::pair{2u, std::size_t{1} << 16}, std::pair{2u, std::size_t{777}},
                                       std::pair{1u, std::size_t{1} << 20}}) {
    const Outcome other = Convert(Krass2Bessel(), early, Options{nullptr, std::nullopt, threads, piece});
    EXPECT_TRUE(other.out == one.out) << threads << " threads, pieces of " << piece;
    EXPECT_EQ(other.messages, one.messages);
  }
  // Within the first megabyte the line comes first.
  const Outcome near = Convert(Krass2Bessel(), bad + late, Options{nullptr, std::nullopt, 2, 5});
  EXPECT_EQ(near.result.encoding, TextEncoding::Other);
  EXPECT_EQ(near.out, Cp1252("# Fehler in Zeile 1: Zahl außerhalb des Wertebereichs (Überlauf)\n") + "P2 " K " M\xFChle\n");
}

// A spreadsheet writes an empty row as empty fields: it passes through like
// an empty line, also in front of the header and in a file read by -c.
TEST(SpreadsheetFiles, RowsOfEmptyFieldsPassThrough) {
  for (const char* row : {";;;", ";;;;", ",,,", "\t\t\t", " ; ; ", ""}) {
    SCOPED_TRACE(row);
    const std::string r = row;
    const Outcome o = Convert(Krass2Bessel(),
                              r + "\nPNr;Rechtswert;Hochwert;Höhe\n" + r + "\r\n1001;4417807,78;5968789,62;0\n" + r + "\n",
                              Options{"2,3,4"});
    EXPECT_EQ(o.out, r + "\nPNr;Rechtswert;Hochwert;Höhe\n" + r + "\r\n1001;3615233,243;5968895,872;1,791\n" + r +
                         "\n");
    EXPECT_EQ(o.result.bad, 0u);
  }
  // A row with anything in it is no empty row.
  const Outcome a = Convert(Krass2Bessel(), "4417807,78;5968789,62;0\n;;x;\n");
  EXPECT_EQ(a.result.bad, 1u);
}

// A number with thousands separators is never read as another number: its
// line is a bad line whose message says to remove them, also as a first
// line (no header) and in a settled file.
TEST(SpreadsheetFiles, ThousandsSeparatorsMakeABadLineThatSaysSo) {
  const std::string reason = "ist eine Zahl mit Tausendertrennzeichen (wie 3.477.000,00): die "
                             "Tausendertrennzeichen entfernen";
  const struct {
    const char* columns;
    std::string in;
    std::string firstError;  // the error line of the first bad line
  } cases[] = {
      {"2,3,4", "PNr;Rechtswert;Hochwert;Höhe\n1;4.417.807,78;5.968.789,62;0\n1;4417807,78;5968789,62;0\n",
       "# Fehler in Zeile 2: Spalte 2 " + reason},
      {"2,3,4", "1;4417807,78;5968789,62;0\n1;4417807,78;5.968.789;0\n", "# Fehler in Zeile 2: Spalte 3 " + reason},
      {nullptr, "3.477.000,00;5968789,62;0\n4417807,78;5968789,62;0\n", "# Fehler in Zeile 1: Spalte 1 " + reason},
      {nullptr, "4417807.78 5968789.62 0\n4,417,807.78 5968789.62 0\n", "# Fehler in Zeile 2: Spalte 1 " + reason},
      {nullptr, "4417807.78,5968789.62,0\n\"4,417,807.78\",5968789.62,0\n",
       "# Fehler in Zeile 2: Spalte 1 " + reason},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const Outcome o = Convert(Krass2Bessel(), c.in, Options{c.columns});
    EXPECT_EQ(o.result.bad, 1u);
    EXPECT_NE(o.out.find(c.firstError + "\n"), std::string::npos) << o.out;
  }
  for (const char* text : {"3.477.000,00", "3.477.000", "-3.477,5", "3,477,000.00", "+12,345"}) {
    EXPECT_TRUE(HasThousandsSeparators(text)) << text;
  }
  for (const char* text : {"3477000,00", "3.47.000", "3.4770", "1234.567.890", "3.477,000.0", "01.02.2015", "3.",
                           ".477", "3.477,", "a.477.000"}) {
    EXPECT_FALSE(HasThousandsSeparators(text)) << text;
  }
}

// The header's names over the converted columns, for each target of the
// classic conversions; only a header that names the point's columns.
TEST(SpreadsheetFiles, HeaderNamesOfTheConvertedColumnsAreTheTargets) {
  const struct {
    Conversion c;
    const char* columns;
    std::string in, header;  // the header written
  } cases[] = {
      {Krass2Bessel(), "2,3,4", "PNr;RW;HW;H;Code\n1;4417807,78;5968789,62;0;x\n", "PNr;Rechtswert;Hochwert;Höhe;Code"},
      {WGS2GK(), "2,3,4", "PNr;Breite;Länge;Höhe\n1;53,838299;10,749421;0\n", "PNr;Rechtswert;Hochwert;Höhe"},
      {GK2WGS84(), "2,3,4", "PNr;Rechtswert;Hochwert;Höhe\n1;4417782,688;5968198,906;0\n", "PNr;Breite;Länge;Höhe"},
      {GK2WGS84(), "Hochwert,Rechtswert,Höhe", "Nr;Hochwert;Rechtswert;Höhe\n1;5968198,906;4417782,688;0\n",
       "Nr;Breite;Länge;Höhe"},  // each name over its own value's column
      // quoted names stay quoted, blanks around them stay
      {GK2WGS84(), "2,3,4", "\"PNr\"; \"RW\" ;\"HW\";\"H\"\n1;4417782,688;5968198,906;0\n",
       "\"PNr\"; \"Breite\" ;\"Länge\";\"Höhe\""},
      // without -c: as many fields as the first point line
      {GK2WGS84(), nullptr, "Y;X;H;Bemerkung\n4417782,688;5968198,906;0;Kirche\n", "Breite;Länge;Höhe;Bemerkung"},
      {GK2WGS84(), nullptr, "Y\tX\tH\n4417782,688\t5968198,906\t0\n", "Breite\tLänge\tHöhe"},
      {GK2WGS84(), nullptr, "Y;X;H\n4417782,688;5968198,906;0;Kirche\n", "Y;X;H"},
      {GK2WGS84(), nullptr, "Punktliste\n4417782,688;5968198,906;0\n", "Punktliste"},
      {GK2WGS84(), "2,3,4", "Punktliste\n1;4417782,688;5968198,906;0\n", "Punktliste"},
      {GK2WGS84(), "2,3,4", "PNr;;Hochwert;Höhe\n1;4417782,688;5968198,906;0\n", "PNr;;Hochwert;Höhe"},
      // blank-separated: a title of a few words is no column names; only -c
      // by names says they are
      {GK2WGS84(), nullptr, "Liste der Punkte\n4417782.688 5968198.906 0\n", "Liste der Punkte"},
      {GK2WGS84(), "2,3,4", "Liste der Punkte vom Amt\n1 4417782.688 5968198.906 0\n", "Liste der Punkte vom Amt"},
      {GK2WGS84(), "Y,X,H", "Nr Y X H\n1 4417782.688 5968198.906 0\n", "Nr Breite Länge Höhe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const Outcome o = Convert(c.c, c.in, Options{c.columns});
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.header) << o.messages;
  }
}

TEST(SpreadsheetFiles, NamesOfEveryTarget) {
  using Official::Family;
  const Official::Axes grid{}, latitudeFirst{true, true, true}, longitudeFirst{true, true, false};
  const struct {
    ColumnNames names, expected;
  } cases[] = {
      {ClassicColumnNames(Geodesy::Krass2BesselKind), {"Rechtswert", "Hochwert", "Höhe"}},
      {ClassicColumnNames(Geodesy::WGS2GKKind), {"Rechtswert", "Hochwert", "Höhe"}},
      {ClassicColumnNames(Geodesy::GK2WGS84Kind), {"Breite", "Länge", "Höhe"}},
      {TransformColumnNames({Family::DhdnGaussKrueger, 4, 0}, grid), {"Rechtswert", "Hochwert", ""}},
      {TransformColumnNames({Family::Pulkovo83GaussKrueger, 0, 0}, grid), {"Rechtswert", "Hochwert", ""}},
      {TransformColumnNames({Family::Rd83GaussKrueger, 5, 0}, grid), {"Rechtswert", "Hochwert", ""}},
      {TransformColumnNames({Family::Etrs89Geographic, 0, 0}, latitudeFirst), {"Breite", "Länge", ""}},
      {TransformColumnNames({Family::Etrs89Utm, 32, 0}, grid), {"Ostwert UTM32", "Nordwert UTM32", ""}},
      {TransformColumnNames({Family::Etrs89Utm, 33, 0}, grid), {"Ostwert UTM33", "Nordwert UTM33", ""}},
      {TransformColumnNames({Family::Etrs89Utm, 0, 0}, grid), {"Ostwert UTM (mit Zone)", "Nordwert UTM", ""}},
      {TransformColumnNames({Family::Etrs89UtmZonePrefix, 32, 0}, grid),
       {"Ostwert UTM32 (mit Zone)", "Nordwert UTM32", ""}},
      {TransformColumnNames({Family::Epsg, 0, 4326}, latitudeFirst), {"Breite", "Länge", ""}},
      {TransformColumnNames({Family::Epsg, 0, 4258}, longitudeFirst), {"Länge", "Breite", ""}},
      {TransformColumnNames({Family::Epsg, 0, 31468}, grid), {"EPSG:31468 Achse 1", "EPSG:31468 Achse 2", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.names, c.expected);
  // A name with the separator in it is quoted: in a blank-separated header.
  HeaderColumns blank;
  blank.count = 2;
  blank.fields[0] = 1;
  blank.fields[1] = 2;
  blank.lineFields = 4;
  EXPECT_EQ(RenamedHeader("Nr  RW HW  H", blank, {"Ostwert UTM32", "Nordwert UTM32", ""}),
            "Nr  \"Ostwert UTM32\" \"Nordwert UTM32\"  H");
  EXPECT_EQ(RenamedHeader("Nr RW HW", blank, {"Ostwert UTM32", "Nordwert UTM32", ""}), std::nullopt);
  // UTMREF, one text where two numbers stood: one name over both columns
  const ColumnNames utmref = TransformColumnNames({Family::Utmref, 0, 0}, grid);
  const HeaderColumns semicolon{Separator::Semicolon, 2, {1, 2, 0}, 4};
  EXPECT_EQ(RenamedHeader("Punkt;Rechtswert;Hochwert;Bemerkung", semicolon, utmref),
            std::optional<std::string>("Punkt;UTMREF;Bemerkung"));
  EXPECT_EQ(RenamedHeader("Punkt;\"RW\";\"HW\";Bemerkung", semicolon, utmref),
            std::optional<std::string>("Punkt;\"UTMREF\";Bemerkung"));
  const HeaderColumns apart{Separator::Semicolon, 2, {0, 2, 0}, 4};
  EXPECT_EQ(RenamedHeader("Rechtswert;Punkt;Hochwert;Bemerkung", apart, utmref),
            std::optional<std::string>("UTMREF;Punkt;Hochwert;Bemerkung"));
}

// A value that does not fit the windows' places is written whole, with its
// sign and leading digits, in every dialect; one that fits as before.
TEST(SpreadsheetFiles, ValuesTooLongForTheirPlacesAreWrittenWhole) {
  const struct {
    Conversion c;
    std::string in, out;
  } cases[] = {
      // gk2wgs84's height has five places: -12344.799 lost its sign and first digit
      {GK2WGS84(), "4417782.688 5968198.906 -12382.33\n", "  53.8382957295\t  10.7494201621\t-12344.799\n"},
      {GK2WGS84(), "P1;4417782,688;5968198,906;-12382,33\n", "P1;53,8382957295;10,7494201621;-12344,799\n"},
      {GK2WGS84(), "4417782.688\t5968198.906\t-12382.33\n", "  53.8382957295\t  10.7494201621\t-12344.799\n"},
      // above 1e13 the windows show blanks
      {Krass2Bessel(), "4417807.78 5968789.62 100000000000000\n",
       "  3615356.179\t  5968782.429\t99999280007727.500\n"},
      // those that fit: as before, padded where there is room
      {GK2WGS84(), "4417782.688 5968198.906 12345\n", "  53.8383021499\t  10.7494219323\t12382.774\n"},
      {GK2WGS84(), "4417782.688 5968198.906 9000\n", "  53.8383012843\t  10.7494216936\t 9037.741\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const Outcome o = Convert(c.c, c.in);
    EXPECT_EQ(o.messages, "");
    EXPECT_EQ(o.out, c.out);
  }
}
