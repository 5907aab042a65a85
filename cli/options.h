// The options of gkconv: one table for all commands.  Each row is an option
// as one or more commands take it: its spellings, its value, where the
// usage lines show it, its entry in the help and what it sets.  The usage
// lines and the option entries of every help (usage.h) are made from it,
// and one parser reads every command's arguments with it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/stream_command.h"
#include "geodesy/pipelines.h"
#include "pointfile/conversion.h"
#include "pointfile/job.h"

namespace Cli {

// The commands of gkconv; Program is gkconv itself (--help, --version).
enum class Command { Krass2Bessel, WGS2GK, GK2WGS84, Transform, Route, Program };

// A set of commands, one bit each.
using Commands = unsigned;
constexpr Commands Of(Command c) { return 1u << static_cast<unsigned>(c); }
inline constexpr Commands Classic = Of(Command::Krass2Bessel) | Of(Command::WGS2GK) | Of(Command::GK2WGS84);

// Everything the arguments of a command set.
struct CommandLine {
  Command command = Command::Program;
  std::string name;    // the command as typed ("krass2bessel")
  StreamChoice stream;  // operands, --help, -c, --separator, --threads, "--"
  bool version = false;
  bool list = false;   // transform --list
  bool full = false;
  bool ownStrip = false;
  std::optional<std::int16_t> strip;
  PointFile::AngleOutput angles = PointFile::AngleOutput::Degrees;
  std::optional<Geodesy::ShiftParameters> params;
  std::optional<std::string> ini, from, to, output;
  std::optional<std::vector<std::string>> idents;  // route --ident
  std::optional<bool> nationwideGrid;  // transform --grid: true for beta2007, false for land
};

// Where the usage lines of a command show an option.
enum class Shown {
  Optional,  // in brackets: [--full]
  Required,  // bare: --from SYSTEM
  OwnLine,   // a usage line of its own: gkconv transform --list
  Hidden,    // not at all (--help, --version of a command, "--")
};

struct Option {
  // The spellings, the first as the usage lines show it.
  std::string_view names[2];
  std::string_view value;  // as the usage shows it ("A,B,C"); empty: the option takes none
  Commands commands;       // the commands that take it
  Shown shown;
  // Optional options of one group that stand side by side in the table are
  // alternatives in one bracket: [--strip K | --own-strip].
  int group;
  // Its entry in a help: the head (empty: the first name and the value)
  // and the text, its lines separated by "\n"; no text, no entry.
  std::string_view helpHead;
  std::string_view help;
  bool inlineValue;  // also as NAME=VALUE (route --ident=ABC)
  bool endsParsing;  // what follows is not read (route --help)
  // Sets what the option means; returns the problem with it ("" for none).
  // `spelling`: as typed; `value`: nullptr when the arguments end first.
  std::string (*apply)(CommandLine& line, std::string_view spelling, const std::string* value);

  bool Takes(Command c) const { return (commands & Of(c)) != 0; }
  bool Named(std::string_view spelling) const {
    return spelling == names[0] || (!names[1].empty() && spelling == names[1]);
  }
};

// A command: its name, the operands of its usage line and its summary in
// the program's help (lines separated by "\n").
struct CommandInfo {
  Command command;
  std::string_view name;
  std::string_view operands;
  std::string_view summary;
};

// The commands in the order of the help; the last is the program itself.
std::span<const CommandInfo> CommandTable();
const CommandInfo& InfoOf(Command c);

// The table, in the order of the usage lines.
std::span<const Option> OptionTable();

// The option of the command spelled so, or nullptr.
const Option* FindOption(Command c, std::string_view spelling);

// Reads args[first...] as the arguments of the command into line (line.command
// and line.name set beforehand); returns the problem with them, without the
// program's name ("" for none).
std::string ParseArguments(const std::vector<std::string>& args, std::size_t first, CommandLine& line);

// The text of --angles: dd, dm or dms.
std::optional<PointFile::AngleOutput> ParseAngles(const std::string& text);

// The job of a converting command's arguments (pointfile/job.h): its
// command line is the one that CommandWords gives back.
PointFile::Job JobOf(const CommandLine& line);

}  // namespace Cli
