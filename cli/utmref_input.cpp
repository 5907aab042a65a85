#include "cli/utmref_input.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/stream_command.h"
#include "official/official_error.h"
#include "official/utmref.h"
#include "pointfile/bad_lines.h"
#include "pointfile/utmref_lines.h"

namespace Cli {

namespace {

// Converts the UTMREF lines of one input into out; false when a line was bad.
class UtmrefConversion {
 public:
  UtmrefConversion(const PointFile::TransformChoice& choice, Official::Transformer& transformer)
      : choice_(choice), transformer_(transformer) {}

  // The converted line of a UTMREF found in `line`, or the reason it cannot be.
  bool Convert(std::string_view line, const PointFile::UtmrefField& f, PointFile::Separator separator,
               std::string& converted, std::string& reason) {
    try {
      const Official::UtmrefPosition p = Official::ReadUtmref(f.text);
      const Official::System etrs89{Official::Family::Etrs89Geographic, 0, 0};
      const bool toUtmref = choice_.to.family == Official::Family::Utmref;
      // The height stands in the line as written: an ellipsoidal height, which
      // only a target with heights of the same kind keeps.
      if (f.height && choice_.to.heights != Official::Heights::Own) {
        reason = "die Höhe hinter einem UTMREF wird nicht umgerechnet; ein Ziel ohne +nhn oder +egm96 angeben";
        return false;
      }
      Official::Result r = transformer_.Transform(etrs89, toUtmref ? etrs89 : choice_.to,
                                                  {p.latitude, p.longitude, f.height.value_or(0.0), false});
      std::string values;
      if (toUtmref) {
        values = Official::UtmrefText(r.point.first, r.point.second);
        r.target = choice_.to;
      } else {
        const char mark = separator == PointFile::Separator::Semicolon ? ',' : '.';
        const char between = separator == PointFile::Separator::Blanks ? '\t' : static_cast<char>(separator);
        char buffers[2][PointFile::MaxResultText];
        values = std::string(PointFile::WriteTransformed(choice_, 0, r.point.first, mark, buffers[0])) + between +
                 std::string(PointFile::WriteTransformed(choice_, 1, r.point.second, mark, buffers[1]));
      }
      converted = std::string(line.substr(0, f.begin)) + values + std::string(line.substr(f.end));
      const std::string note = PointFile::OperationNote(choice_, transformer_, r);
      if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(note);
      return true;
    } catch (const Official::Error& e) {
      reason = e.what();
      return false;
    }
  }

  // Converts a whole input; messages and notes named by `name`.
  bool ConvertText(const std::string& text, const std::string& name, std::ostream& out, std::ostream& err) {
    bool good = true;
    std::optional<PointFile::Separator> separator;
    std::istringstream lines(text);
    std::string line, converted, reason, messages;
    for (std::uint64_t n = 1; std::getline(lines, line); ++n) {
      const bool crLf = !line.empty() && line.back() == '\r';
      if (crLf) line.pop_back();
      const std::string end = crLf ? "\r\n" : "\n";
      if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') {
        out << line << end;
        continue;
      }
      if (!separator) separator = PointFile::UtmrefSeparator(line);
      const std::optional<PointFile::UtmrefField> f = PointFile::FindUtmref(line, *separator);
      if (!f) {
        reason = "kein UTMREF gefunden (etwa 32U NV 12345 67890)";
      } else if (Convert(line, *f, *separator, converted, reason)) {
        out << converted << end;
        continue;
      }
      std::string bad;
      PointFile::AppendErrorLine(bad, n, reason);
      out << bad << end;
      messages.clear();
      PointFile::AppendMessageHead(messages, name, n);
      err << messages << reason << "\n";
      good = false;
    }
    WriteNotes(name, err);
    return good;
  }

  // The operations used since the last call, each once.
  void WriteNotes(const std::string& name, std::ostream& err) {
    for (const std::string& note : notes_) {
      std::string head;
      PointFile::AppendNoteHead(head, name);
      err << head << note << "\n";
    }
    notes_.clear();
  }

 private:
  const PointFile::TransformChoice& choice_;
  Official::Transformer& transformer_;
  std::vector<std::string> notes_;
};

// The operands as one UTMREF with an optional height, joined by blanks.
std::optional<std::string> PointOfOperands(const std::vector<std::string>& operands) {
  if (operands.empty()) return std::nullopt;
  std::string joined;
  for (const std::string& o : operands) joined += (joined.empty() ? "" : " ") + o;
  const std::optional<PointFile::UtmrefField> f = PointFile::FindUtmref(joined, PointFile::Separator::Blanks);
  if (!f || f->begin != 0) return std::nullopt;
  const std::size_t rest = joined.find_first_not_of(' ', f->end);
  if (rest != std::string::npos && (!f->height || joined.find(' ', rest) != std::string::npos)) return std::nullopt;
  return joined;
}

}  // namespace

int ConvertUtmrefInputs(const PointFile::TransformChoice& choice, Official::Transformer& transformer,
                        const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  UtmrefConversion conversion(choice, transformer);
  if (const std::optional<std::string> point = PointOfOperands(operands)) {
    const PointFile::UtmrefField f = *PointFile::FindUtmref(*point, PointFile::Separator::Blanks);
    std::string converted, reason;
    if (!conversion.Convert(f.text, {0, f.text.size(), f.text, f.height}, PointFile::Separator::Blanks, converted,
                            reason)) {
      err << "gkconv: " << reason << "\n";
      return 1;
    }
    conversion.WriteNotes("", err);
    out << converted << (f.height ? "\t" + point->substr(point->find_first_not_of(' ', f.end)) : "") << '\n';
    return OutputWritten(out, err) ? 0 : 1;
  }
  bool good = true;
  const std::vector<std::string> names = operands.empty() ? std::vector<std::string>{"-"} : operands;
  for (const std::string& name : names) {
    std::string text;
    if (name == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
      std::ifstream file(name, std::ios::binary);
      if (!file) {
        err << "gkconv: Datei \"" << name << "\" kann nicht geöffnet werden\n";
        good = false;
        continue;
      }
      text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    good = conversion.ConvertText(text, name == "-" ? std::string() : name, out, err) && good;
  }
  if (!OutputWritten(out, err)) return 1;
  return good ? 0 : 1;
}

}  // namespace Cli
