// The option table against the helps made from it and against the manual
// page cli/gkconv.1, and the one parser that reads every command's
// arguments with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/usage.h"

using namespace Cli;

namespace {

using Names = std::set<std::string>;

// The text of a line of the manual page without its escapes: "\-" is "-",
// font changes and quotes go.
std::string Unescaped(std::string line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') {
      out += '-';
      ++i;
    } else if (line[i] == '\\' && i + 2 < line.size() && line[i + 1] == 'f') {
      i += 2;
    } else if (line[i] != '"') {
      out += line[i];
    }
  }
  return out;
}

// The options a text names: its words that start with "-" (but not a
// negative number).
Names OptionsIn(const std::string& text) {
  Names names;
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
      word += c;
      continue;
    }
    if (word.size() >= 2 && word[0] == '-' && (word == "--" || std::isalpha(static_cast<unsigned char>(word.back())))) {
      names.insert(word);
    }
    word.clear();
  }
  return names;
}

std::vector<std::string> ManualPage() {
  std::ifstream in(GKW_MANUAL_PAGE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of a section of the manual page (".SH NAME" up to the next).
std::vector<std::string> Section(const std::vector<std::string>& page, const std::string& name) {
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : page) {
    if (line.rfind(".SH ", 0) == 0) in = line == ".SH " + name;
    else if (in) lines.push_back(line);
  }
  return lines;
}

// The command a usage line names after "gkconv" ("" for the program).
std::string CommandOf(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  while (words >> word && word != "gkconv") {
  }
  if (!(words >> word) || word[0] == '-' || word[0] == '[') return "";
  return word;
}

// The options of each command's usage lines: in the manual page's
// ÜBERSICHT (.SY blocks) ...
std::map<std::string, Names> ManualSynopsis() {
  std::map<std::string, Names> synopsis;
  std::string command;
  for (const std::string& raw : Section(ManualPage(), "ÜBERSICHT")) {
    const std::string line = Unescaped(raw);
    if (line.rfind(".SY", 0) == 0) command = CommandOf(line);
    for (const std::string& name : OptionsIn(line.rfind(".SY", 0) == 0 ? "" : line)) synopsis[command].insert(name);
    synopsis[command];
  }
  return synopsis;
}

// ... and in the usage lines of a help ("Aufruf:" up to the empty line).
std::map<std::string, Names> HelpSynopsis(const std::string& help) {
  std::map<std::string, Names> synopsis;
  std::istringstream in(help);
  std::string line, command;
  while (std::getline(in, line) && !line.empty()) {
    if (line.find("gkconv") != std::string::npos) command = CommandOf(line);
    if (line.find("gkconv") == std::string::npos && line.rfind("      ", 0) != 0) continue;  // "Aufruf:"
    for (const std::string& name : OptionsIn(line)) synopsis[command].insert(name);
    synopsis[command];
  }
  return synopsis;
}

// ... and in the table.
std::map<std::string, Names> TableSynopsis() {
  std::map<std::string, Names> synopsis;
  for (const CommandInfo& info : CommandTable()) {
    Names& names = synopsis[std::string(info.name)];
    for (const Option& o : OptionTable()) {
      if (o.Takes(info.command) && o.shown != Shown::Hidden) names.insert(std::string(o.names[0]));
    }
  }
  return synopsis;
}

}  // namespace

TEST(Usage, ManualPageHelpAndTableShowTheSameUsageLines) {
  const std::map<std::string, Names> table = TableSynopsis();
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(ManualSynopsis(), table);
  // The program's help has the usage lines of every command, the helps of
  // transform and route their own.
  EXPECT_EQ(HelpSynopsis(Usage()), table);
  std::map<std::string, Names> transform = HelpSynopsis(TransformUsage());
  EXPECT_EQ(transform, (std::map<std::string, Names>{{"transform", table.at("transform")}}));
  std::map<std::string, Names> route = HelpSynopsis(RouteUsage());
  EXPECT_EQ(route, (std::map<std::string, Names>{{"route", table.at("route")}}));
  // No usage line is wider than the help's width.
  for (const std::string& help : {Usage(), TransformUsage(), RouteUsage()}) {
    std::istringstream in(help);
    for (std::string line; std::getline(in, line) && !line.empty();) {
      const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(static_cast<std::size_t>(characters), UsageWidth) << line;
    }
  }
}

TEST(Usage, ManualPageDocumentsEveryOptionOfTheTableAndNoOther) {
  // OPTIONEN has a subsection for the classic conversions, transform and
  // route; each .TP names options with their value.
  const std::map<std::string, Commands> sections = {
      {".SS \"krass2bessel, wgs2gk, gk2wgs84\"", Classic},
      {".SS transform", Of(Command::Transform)},
      {".SS route", Of(Command::Route)},
  };
  std::map<std::string, Names> documented;
  std::map<std::string, std::string> heads;  // option -> its .TP line, per section
  std::string section;
  bool head = false;
  for (const std::string& raw : Section(ManualPage(), "OPTIONEN")) {
    if (raw.rfind(".SS", 0) == 0) {
      section = raw;
      ASSERT_TRUE(sections.count(section)) << raw;
      continue;
    }
    if (head) {
      const std::string line = Unescaped(raw);
      for (const std::string& name : OptionsIn(line)) {
        documented[section].insert(name);
        heads[section + name] = line;
      }
    }
    head = raw == ".TP";
  }
  for (const auto& [name, commands] : sections) {
    SCOPED_TRACE(name);
    Names table;
    for (const Option& o : OptionTable()) {
      if ((o.commands & commands) == 0) continue;
      for (const std::string_view spelling : o.names) {
        if (spelling.empty()) continue;
        table.insert(std::string(spelling));
        // The value as the usage shows it stands beside the option.
        EXPECT_NE(heads[name + std::string(spelling)].find(std::string(o.value)), std::string::npos)
            << spelling << " " << o.value;
      }
    }
    EXPECT_EQ(documented[name], table);
  }
}

TEST(Usage, EveryHelpEntryOfTheTableStandsInTheHelpOfItsCommands) {
  for (const Option& o : OptionTable()) {
    if (o.help.empty()) continue;
    const std::string head = o.helpHead.empty()
                                 ? std::string(o.names[0]) + (o.value.empty() ? "" : " " + std::string(o.value))
                                 : std::string(o.helpHead);
    const std::string first = std::string(o.help.substr(0, o.help.find('\n')));
    for (const CommandInfo& info : CommandTable()) {
      if (!o.Takes(info.command)) continue;
      const std::string help = info.command == Command::Transform ? TransformUsage()
                               : info.command == Command::Route   ? RouteUsage()
                                                                  : Usage();
      const std::size_t indent = info.command == Command::Route ? 2 : 0;
      const std::size_t at = help.find("\n" + std::string(indent, ' ') + head + " ");
      ASSERT_NE(at, std::string::npos) << head << " in the help of " << info.name;
      // Its text follows the head on the same line.
      EXPECT_EQ(help.find(first, at), help.find_first_not_of(' ', at + 1 + indent + head.size())) << head;
    }
  }
}

TEST(Options, OneParserForEveryCommand) {
  const struct {
    Command command;
    std::vector<std::string> args;
    std::string problem;
    std::vector<std::string> operands;
  } cases[] = {
      // negative numbers are operands of the converting commands, options of route
      {Command::Krass2Bessel, {"-4417807.78", "-.5", "-", ""}, "", {"-4417807.78", "-.5", "-", ""}},
      {Command::Route, {"-5"}, "Unbekannte Angabe \"-5\".", {}},
      {Command::Route, {"-", "a.txt"}, "", {"-", "a.txt"}},
      // behind "--" everything is an operand
      {Command::Transform, {"--", "--from", "-c"}, "", {"--from", "-c"}},
      {Command::Route, {"--", "--help"}, "", {"--help"}},
      // an option of another command is unknown
      {Command::WGS2GK, {"--own-strip"}, "unbekannte Option \"--own-strip\" für wgs2gk", {}},
      {Command::Transform, {"--version"}, "unbekannte Option \"--version\" für transform", {}},
      // NAME=VALUE only where the option takes it
      {Command::Krass2Bessel, {"--strip=3"}, "unbekannte Option \"--strip=3\" für krass2bessel", {}},
      {Command::Route, {"--ident=ABC", "a.txt"}, "", {"a.txt"}},
      {Command::Route, {"-o=x.rte"}, "Unbekannte Angabe \"-o=x.rte\".", {}},
      // a missing or wrong value, named as typed
      {Command::Krass2Bessel, {"--columns"},
       "--columns braucht drei verschiedene Spalten A,B,C: Nummern ab 1 (2,3,4) oder Namen aus der Kopfzeile "
       "(Rechtswert,Hochwert,Höhe)",
       {}},
      {Command::Transform, {"-c", "1"},
       "-c braucht zwei oder drei verschiedene Spalten A,B[,C] (die Koordinaten, dahinter die Höhe): Nummern ab 1 "
       "(2,3,4) oder Namen aus der Kopfzeile (Rechtswert,Hochwert)",
       {}},
      {Command::Transform, {"--from", "gk4", "--from", "gk3"}, "--from steht zweimal", {}},
      {Command::Transform, {"--to"}, "--to braucht den Namen eines Systems", {}},
      {Command::Route, {"--output", ""}, "--output braucht einen Dateinamen.", {}},
      {Command::Route, {"--ident", "ABC,de"},
       "Die Kennung \"de\" ist ungültig: jede Kennung besteht aus drei Großbuchstaben A-Z.", {}},
      {Command::GK2WGS84, {"--threads", "2", "--params", "1,2,3"},
       "--params braucht sieben Zahlen dx,dy,dz,dm,rotx,roty,rotz (Dezimalpunkt)", {}},
      // a value is taken even when it looks like an option
      {Command::Krass2Bessel, {"--separator", "--full"}, "--separator braucht semicolon, tab, comma oder blank", {}},
      // route's help ends the reading, the others read on
      {Command::Route, {"--help", "--frob"}, "", {}},
      {Command::Transform, {"--help", "--frob"}, "unbekannte Option \"--frob\" für transform", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CommandLine line;
    line.command = c.command;
    line.name = std::string(InfoOf(c.command).name);
    EXPECT_EQ(ParseArguments(c.args, 0, line), c.problem);
    if (c.problem.empty()) {
      EXPECT_EQ(line.stream.operands, c.operands);
    }
  }
  // What the options set.
  CommandLine line;
  line.command = Command::GK2WGS84;
  line.name = "gk2wgs84";
  ASSERT_EQ(ParseArguments({"-c", "2,3,4", "--separator", "tab", "--threads", "3", "--angles", "dms", "--full",
                            "--ini", "x.ini", "--params", "1,2,3,4,5,6,7", "-h", "--version", "p.txt"},
                           0, line),
            "");
  EXPECT_TRUE(line.stream.columns.given);
  EXPECT_EQ(line.stream.separator, PointFile::Separator::Tab);
  EXPECT_EQ(line.stream.threads, 3u);
  EXPECT_EQ(line.angles, PointFile::AngleOutput::Seconds);
  EXPECT_TRUE(line.full && line.stream.help && line.version);
  EXPECT_EQ(line.ini, "x.ini");
  ASSERT_TRUE(line.params);
  EXPECT_EQ(line.params->rotz, 7);
  EXPECT_EQ(line.stream.operands, std::vector<std::string>{"p.txt"});
}

TEST(Usage, RouteHelpAndManualPageDescribeTheRouteTextFormat) {
  // The facts a user needs to write a route text file, in the help of
  // gkconv route and in the manual page's section on route text files.
  std::string page;
  for (const std::string& line : Section(ManualPage(), "ROUTENDATEIEN")) page += Unescaped(line) + "\n";
  const std::string help = RouteUsage();
  for (const char* fact : {"Zeile 1", "ersten", "=", "Zeile 6", "TAB", "mindestens", "acht", "Feld 3",
                           "Beschreibung", "Feld 8", "XddmmssYddmmss", "Länge", "Breite", "nur Nord und Ost",
                           "übergangen", "X113429Y480814", "Marienplatz", "20 Zeichen", "40 Zeichen"}) {
    EXPECT_NE(help.find(fact), std::string::npos) << "help: " << fact;
    EXPECT_NE(page.find(fact), std::string::npos) << "manual page: " << fact;
  }
  EXPECT_NE(page.find("Zeile 2 bis 5"), std::string::npos);
  EXPECT_NE(help.find("Zeile 2 - 5"), std::string::npos);
}
