// The guide docs/anleitung.md cannot drift from the program: each of its
// examples is run here with the built gkconv, in one temporary folder, in
// the order the guide gives them, and what it prints or writes is compared
// byte for byte with what the guide shows.
//
// The examples have a fixed form in the Markdown:
//   ```text datei=NAME        an input file: the block's lines, each ended
//                             by LF (by CR LF when the info says crlf), are
//                             written to NAME before the commands after it;
//   ```sh                     commands: a line "$ gkconv ..." is run by the
//                             shell, the lines under it up to the next "$ "
//                             line are its standard output (with "2>&1" in
//                             the command, standard error too);
//   ```text ergebnis=NAME     a file as the commands before it left it.
// Other blocks are only shown.  No line of them may look like a command, so
// that an example cannot slip out of the test by a typing error.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "common/temp_dir.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

struct Block {
  std::size_t line = 0;  // of the opening fence, counted from 1
  std::string language;  // the first word of the info
  std::string input;     // datei=NAME
  std::string result;    // ergebnis=NAME
  bool crlf = false;
  std::vector<std::string> lines;
  std::string lead;  // the paragraph just above the block
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<Block> FencedBlocks(const std::string& markdown) {
  std::vector<Block> blocks;
  const std::vector<std::string> lines = Lines(markdown);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("```")) continue;
    Block block;
    block.line = i + 1;
    std::size_t top = i;
    while (top > 0 && lines[top - 1].empty()) --top;
    while (top > 0 && !lines[top - 1].empty() && !lines[top - 1].starts_with("```")) {
      --top;
      block.lead = lines[top] + "\n" + block.lead;
    }
    std::istringstream info(lines[i].substr(3));
    for (std::string word; info >> word;) {
      if (word.starts_with("datei=")) block.input = word.substr(6);
      else if (word.starts_with("ergebnis=")) block.result = word.substr(9);
      else if (word == "crlf") block.crlf = true;
      else if (block.language.empty()) block.language = word;
    }
    for (++i; i < lines.size() && lines[i] != "```"; ++i) block.lines.push_back(lines[i]);
    EXPECT_LT(i, lines.size()) << "the block of line " << block.line << " is not closed";
    blocks.push_back(std::move(block));
  }
  return blocks;
}

std::string Joined(const std::vector<std::string>& lines, bool crlf) {
  std::string text;
  for (const std::string& line : lines) text += line + (crlf ? "\r\n" : "\n");
  return text;
}

// A text in single quotes for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The folder the examples run in, with its own copy of gkconv (so that no
// GPS.ini beside the built program counts), an empty home and configuration
// folder (the built-in parameters), and the project's data folder.
class ExampleFolder {
 public:
  ExampleFolder() {
    std::filesystem::create_directories(root_.Path() / "bin");
    std::filesystem::create_directories(root_.Path() / "home");
    std::filesystem::create_directories(Work());
    std::filesystem::copy_file(GKCONV_PATH, root_.Path() / "bin" / "gkconv");
  }

  std::filesystem::path Work() const { return root_.Path() / "arbeit"; }

  reliability::ProgramRun Run(const std::string& command) const {
    const std::string prelude = "cd " + Quoted(Work().string()) + " && export PATH=" +
                                Quoted((root_.Path() / "bin").string()) + ":\"$PATH\" HOME=" +
                                Quoted((root_.Path() / "home").string()) + " XDG_CONFIG_HOME=" +
                                Quoted((root_.Path() / "home" / ".config").string()) +
                                " GKW_DATA_DIR=" + Quoted(GKW_DATA_FOLDER) + " LC_ALL=C.UTF-8 && ";
    return reliability::RunProgram({"/bin/sh", "-c", prelude + command}, nullptr);
  }

 private:
  TempDir root_;
};

TEST(Guide, EveryExampleGivesWhatTheGuideShows) {
  const std::string guide = ReadFile(GKW_GUIDE);
  ASSERT_FALSE(guide.empty()) << GKW_GUIDE;
  ExampleFolder folder;
  int commands = 0, inputs = 0, results = 0;
  for (const Block& block : FencedBlocks(guide)) {
    SCOPED_TRACE("docs/anleitung.md, block of line " + std::to_string(block.line));
    // A reader sees no info string: the text above names the file.
    for (const std::string& name : {block.input, block.result}) {
      if (!name.empty()) {
        EXPECT_NE(block.lead.find("`" + name + "`"), std::string::npos) << block.lead;
      }
    }
    if (!block.input.empty()) {
      WriteFile((folder.Work() / block.input).string(), Joined(block.lines, block.crlf));
      ++inputs;
    } else if (!block.result.empty()) {
      EXPECT_EQ(ReadFile((folder.Work() / block.result).string()), Joined(block.lines, block.crlf))
          << block.result;
      ++results;
    } else if (block.language == "sh") {
      // Text stands between a file and its command, so that they do not run
      // into one grey block.
      EXPECT_FALSE(block.lead.empty());
      ASSERT_FALSE(block.lines.empty());
      ASSERT_TRUE(block.lines[0].starts_with("$ ")) << "a command block begins with a command";
      for (std::size_t i = 0; i < block.lines.size();) {
        const std::string command = block.lines[i].substr(2);
        EXPECT_TRUE(command.starts_with("gkconv ")) << command;
        std::vector<std::string> shown;
        for (++i; i < block.lines.size() && !block.lines[i].starts_with("$ "); ++i) shown.push_back(block.lines[i]);
        const reliability::ProgramRun run = folder.Run(command);
        EXPECT_EQ(run.out, Joined(shown, false)) << command << "\nstandard error:\n" << run.err;
        ++commands;
      }
    } else {
      // Shown only: nothing that a reader would take for an example.
      for (const std::string& line : block.lines) {
        EXPECT_FALSE(line.starts_with("$ ") || line.starts_with("gkconv ")) << line;
      }
    }
  }
  // The guide's tasks: the examples are found at all.
  EXPECT_GE(commands, 12);
  EXPECT_GE(inputs, 4);
  EXPECT_GE(results, 2);
}

// The form of the examples is read as the test reads it.
TEST(Guide, BlocksAreReadByTheirInfo) {
  const std::vector<Block> blocks = FencedBlocks(
      "Text\nDie Datei `a.txt`:\n\n```text datei=a.txt\nx\ty\n```\n```sh\n$ gkconv a\nout\n```\n"
      "```text ergebnis=b.gpx crlf\n<gpx>\n```\n");
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].line, 4u);
  EXPECT_EQ(blocks[0].lead, "Text\nDie Datei `a.txt`:\n");
  EXPECT_EQ(blocks[1].lead, "");
  EXPECT_EQ(blocks[0].input, "a.txt");
  EXPECT_EQ(blocks[0].lines, std::vector<std::string>{"x\ty"});
  EXPECT_EQ(blocks[1].language, "sh");
  EXPECT_EQ(blocks[1].lines, (std::vector<std::string>{"$ gkconv a", "out"}));
  EXPECT_EQ(blocks[2].result, "b.gpx");
  EXPECT_TRUE(blocks[2].crlf);
  EXPECT_EQ(Joined(blocks[2].lines, blocks[2].crlf), "<gpx>\r\n");
}

// man renders the page without a warning of groff or man.
TEST(ManualPage, RendersWithoutWarnings) {
  ASSERT_STRNE(MAN_PATH, "") << "man (package man-db) is not installed";
  const reliability::ProgramRun run = reliability::RunProgram(
      {"/usr/bin/env", "MANWIDTH=80", "LC_ALL=C.UTF-8", MAN_PATH, "--warnings", "-E", "UTF-8", "-P", "cat", "-l",
       GKW_MANUAL_PAGE},
      nullptr);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The route text format is on the page, with its example.
  for (const char* text : {"ROUTENDATEIEN", "Zeile 2 bis 5", "X113429Y480814", "1→→Marienplatz→→→→→X113429Y480814"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
