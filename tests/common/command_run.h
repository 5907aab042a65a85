// A gkconv command run in the test's own process: its exit status and what
// it wrote to standard output and standard error.
#pragma once

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct CommandResult {
  int status;
  std::string out, err;
};

// A command as cli/ runs it: the arguments after the command's name, the two
// streams, the exit status.
using Command = std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>;

inline CommandResult RunCommand(const Command& command, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace testing_support
