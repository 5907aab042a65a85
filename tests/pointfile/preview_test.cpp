// The preview a window shows before converting a file: the first lines as
// the reader sees them and the rules they settle, tied to what a
// conversion of the same input writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pointfile/classic_lines.h"
#include "pointfile/header_names.h"
#include "pointfile/preview.h"

using namespace PointFile;

namespace {

// A source that hands out the text in pieces of `piece` bytes.
Source TextSource(const std::string& text, std::size_t& pos, std::size_t piece = 5) {
  return [&text, &pos, piece](char* buf, std::size_t n) {
    const std::size_t k = std::min({n, piece, text.size() - pos});
    std::copy_n(text.data() + pos, k, buf);
    pos += k;
    return k;
  };
}

Preview PreviewOf(const std::string& input, const char* columns = nullptr, std::size_t maxLines = 20) {
  std::size_t pos = 0;
  PreviewOptions options;
  options.name = "punkte.csv";
  options.maxLines = maxLines;
  if (columns) options.columns = *ParseColumns(columns);
  return ReadPreview(TextSource(input, pos), ClassicLines(Conversion{}).Shape(), options);
}

struct Converted {
  std::string out, messages;
};

Converted ConversionOf(const std::string& input, const char* columns = nullptr) {
  std::size_t pos = 0;
  StreamOptions options;
  options.name = "punkte.csv";
  if (columns) options.columns = *ParseColumns(columns);
  Converted r;
  ConvertStream(Conversion{}, TextSource(input, pos), [&](std::string_view s) { r.out += s; },
                [&](std::string_view s) { r.messages += s; }, options);
  return r;
}

const std::string GermanCsv =
    "\xEF\xBB\xBFPNr;Rechtswert;Hochwert;H\xC3\xB6he;Code\r\n"
    "1001;4417807,78;5968789,62;0,0;Grenzstein; alt\r\n"
    "1002;x;5968789,62;0;kaputt\r\n"
    "# Notiz\r\n"
    "1003;4417807,78;5968789,62;0,0;Stein\r\n";

}  // namespace

TEST(Preview, GermanSpreadsheetWithByteOrderMarkAndHeader) {
  const Preview p = PreviewOf(GermanCsv, "Rechtswert,Hochwert,Höhe", 4);
  EXPECT_TRUE(p.byteOrderMark);
  EXPECT_EQ(p.encoding, TextEncoding::Utf8);
  EXPECT_TRUE(p.crLf);
  ASSERT_TRUE(p.decided);
  EXPECT_FALSE(p.stopped);
  EXPECT_EQ(p.dialect.separator, Separator::Semicolon);
  EXPECT_EQ(p.dialect.decimalMark, ',');
  EXPECT_EQ(p.dialect.values, 3);
  EXPECT_TRUE(p.dialect.columnsChosen);
  EXPECT_EQ((std::vector<int>(p.dialect.column, p.dialect.column + 3)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.header, "PNr;Rechtswert;Hochwert;H\xC3\xB6he;Code");
  EXPECT_EQ(p.headerFields, (std::vector<std::string>{"PNr", "Rechtswert", "Hochwert", "H\xC3\xB6he", "Code"}));

  ASSERT_EQ(p.lines.size(), 4u);  // maxLines
  EXPECT_TRUE(p.lines[0].header);
  EXPECT_EQ(p.lines[0].kind, LineKind::PassThrough);
  EXPECT_EQ(p.lines[0].text, "PNr;Rechtswert;Hochwert;H\xC3\xB6he;Code");  // without the mark and the CR LF

  const PreviewLine& point = p.lines[1];
  EXPECT_EQ(point.number, 2u);
  EXPECT_EQ(point.kind, LineKind::Point);
  EXPECT_EQ(point.fields, (std::vector<std::string>{"1001", "4417807,78", "5968789,62", "0,0", "Grenzstein", " alt"}));
  EXPECT_EQ((std::vector<double>(point.point.values, point.point.values + 3)),
            (std::vector<double>{4417807.78, 5968789.62, 0.0}));
  EXPECT_EQ(point.point.where[0].field, 1);

  // The bad line with the reason a conversion writes in its place.
  const PreviewLine& bad = p.lines[2];
  EXPECT_EQ(bad.kind, LineKind::NotAValue);
  EXPECT_FALSE(bad.reason.empty());
  const Converted c = ConversionOf(GermanCsv, "Rechtswert,Hochwert,Höhe");
  EXPECT_NE(c.out.find("\r\n# Fehler in Zeile 3: " + bad.reason + "\r\n"), std::string::npos) << c.out;
  EXPECT_EQ(p.lines[3].kind, LineKind::PassThrough);
  EXPECT_FALSE(p.lines[3].header);
}

TEST(Preview, AmbiguousLineNamesTheColumnsToChooseAsTheConversionDoes) {
  // Without -c the point number in front makes four numbers in a row.
  const Preview p = PreviewOf(GermanCsv);
  ASSERT_TRUE(p.stopped);
  EXPECT_EQ(p.stopLine, 2u);
  EXPECT_EQ(p.choice, InputDialect::StopChoice::Columns);
  EXPECT_EQ(p.suggestedColumns, (std::array<int, 3>{2, 3, 4}));
  const Converted c = ConversionOf(GermanCsv);
  EXPECT_EQ(c.out, "");  // nothing converted
  EXPECT_EQ(c.messages, p.stopMessage + "\n");
  EXPECT_NE(p.stopMessage.find("-c 2,3,4"), std::string::npos) << p.stopMessage;
  ASSERT_EQ(p.lines.size(), 5u);
  EXPECT_EQ(p.lines[1].kind, LineKind::Ambiguous);
  // The lines behind the stop are listed as they stand, split at the
  // separator of the stop line.
  EXPECT_EQ(p.lines[4].kind, LineKind::PassThrough);
  EXPECT_EQ(p.lines[4].fields, (std::vector<std::string>{"1003", "4417807,78", "5968789,62", "0,0", "Stein"}));

  // Another point at another separator: --separator is the choice.
  const std::string notiz = "P1 4417807.78 5968789.62 0 Notiz; 3; 4; 5\n";
  const Preview s = PreviewOf(notiz);
  ASSERT_TRUE(s.stopped);
  EXPECT_EQ(s.choice, InputDialect::StopChoice::Separator);
  EXPECT_EQ(ConversionOf(notiz).messages, s.stopMessage + "\n");
}

TEST(Preview, EachLineReadAsTheConversionReadsIt) {
  // A preview of a blank-separated file with a name in front, text behind,
  // bad lines and comments: every bad line's reason is the one the
  // conversion writes, every point line is converted.
  const std::string input =
      "# Punkte\nPunkt Rechtswert Hochwert Höhe\n\nP1 4417807.78 5968789.62 0 Kirche\n1 2\n"
      "P2 4417807.78 1e999 0\nP3 4417807,78 5968789,62 0\n1001 4417807.78 5968789.62 0\n";
  const Preview p = PreviewOf(input);
  ASSERT_TRUE(p.decided);
  EXPECT_FALSE(p.stopped);
  EXPECT_FALSE(p.byteOrderMark);
  EXPECT_FALSE(p.crLf);
  EXPECT_EQ(p.dialect.separator, Separator::Blanks);
  EXPECT_TRUE(p.lines[1].header);
  const Converted c = ConversionOf(input);
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < c.out.size();) {
    const std::size_t nl = c.out.find('\n', pos);
    out.push_back(c.out.substr(pos, nl - pos));
    pos = nl + 1;
  }
  ASSERT_EQ(out.size(), p.lines.size());
  const LineKind kinds[] = {LineKind::PassThrough, LineKind::PassThrough, LineKind::PassThrough, LineKind::Point,
                            LineKind::NoPoint,     LineKind::Overflow,    LineKind::Point,       LineKind::Ambiguous};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const PreviewLine& l = p.lines[i];
    SCOPED_TRACE(l.text);
    EXPECT_EQ(l.kind, kinds[i]);
    if (l.kind == LineKind::PassThrough) {
      EXPECT_EQ(out[i], l.text);
    } else if (l.kind == LineKind::Point) {
      EXPECT_NE(out[i].find("3615233.243\t  5968895.872"), std::string::npos) << out[i];
    } else {
      EXPECT_EQ(out[i], "# Fehler in Zeile " + std::to_string(l.number) + ": " + l.reason);
    }
  }
  EXPECT_EQ(p.lines[3].fields, (std::vector<std::string>{"P1", "4417807.78", "5968789.62", "0", "Kirche"}));
}

TEST(Preview, EncodingOfTheText) {
  const struct {
    std::string text;
    TextEncoding encoding;
  } cases[] = {
      {"4417807.78;5968789.62;0", TextEncoding::Ascii},
      {"H\xC3\xB6he", TextEncoding::Utf8},                    // Höhe
      {"53\xC2\xB0" "50'", TextEncoding::Utf8},               // 53°50'
      {"\xE2\x80\xB3 \xF0\x9F\x98\x80", TextEncoding::Utf8},  // three and four bytes
      {"H\xF6he", TextEncoding::Other},                       // Windows-1252
      {"53\xB0" "50'", TextEncoding::Other},
      {"\xC3", TextEncoding::Other},      // cut short
      {"\xC0\xAF", TextEncoding::Other},  // overlong
  };
  for (const auto& c : cases) EXPECT_EQ(EncodingOf(c.text), c.encoding) << c.text;
  EXPECT_EQ(PreviewOf("Nr;Rechtswert;Hochwert;H\xF6he\n1;4417807,78;5968789,62;0\n", "2,3,4").encoding,
            TextEncoding::Other);
}

// A spreadsheet's file in Windows-1252 is shown in UTF-8, with its encoding
// and the header a conversion writes; a spreadsheet's TAB block settles a
// decimal comma, as the conversion writes it back.
TEST(Preview, SpreadsheetFileInWindows1252AndTabBlock) {
  std::size_t pos = 0;
  const std::string input = "Nr;Rechtswert;Hochwert;H\xF6he;Ort\r\n1;4417807,78;5968789,62;0;M\xFChle\r\n;;;;\r\n";
  PreviewOptions options;
  options.columns = *ParseColumns("Rechtswert,Hochwert,Höhe");
  options.names = ClassicColumnNames(Geodesy::GK2WGS84Kind);
  const Preview p = ReadPreview(TextSource(input, pos), ClassicLines(Conversion{}).Shape(), options);
  EXPECT_EQ(p.encoding, TextEncoding::Other);
  ASSERT_EQ(p.lines.size(), 3u);
  EXPECT_EQ(p.lines[0].text, "Nr;Rechtswert;Hochwert;Höhe;Ort");
  EXPECT_EQ(p.lines[1].fields.back(), "Mühle");
  EXPECT_EQ(p.lines[1].kind, LineKind::Point);
  EXPECT_EQ(p.lines[2].kind, LineKind::PassThrough);
  EXPECT_EQ(p.header, "Nr;Rechtswert;Hochwert;Höhe;Ort");
  EXPECT_EQ(p.writtenHeader, "Nr;Breite;Länge;Höhe;Ort");

  pos = 0;
  const std::string block = "1001\t4417807,78\t5968789,62\t0\n";
  const Preview b = ReadPreview(TextSource(block, pos), ClassicLines(Conversion{}).Shape(), PreviewOptions{});
  EXPECT_EQ(b.encoding, TextEncoding::Ascii);
  EXPECT_TRUE(b.stopped);  // a point number in front: -c
  pos = 0;
  PreviewOptions chosen;
  chosen.columns = *ParseColumns("2,3,4");
  const Preview c = ReadPreview(TextSource(block, pos), ClassicLines(Conversion{}).Shape(), chosen);
  EXPECT_EQ(c.dialect.separator, Separator::Tab);
  EXPECT_EQ(c.dialect.decimalMark, ',');
}
