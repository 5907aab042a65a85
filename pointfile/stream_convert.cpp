#include "pointfile/stream_convert.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <string_view>
#include <utility>

#include "files/text_file.h"
#include "pointfile/bad_lines.h"
#include "pointfile/chunk_lines.h"

namespace PointFile {
namespace {

// One run of ConvertStream.
class StreamRun {
 public:
  StreamRun(ConverterPool& converters, const Source& in, const Sink& out, const Sink& messages,
            const StreamOptions& options)
      : converters_(converters),
        out_(out),
        messages_(messages),
        options_(options),
        chunker_(in),
        dialect_(options.columns, converters.Conversion().Shape(), options.separator),
        settled_(dialect_),
        pointTexts_(converters.Conversion().PointTextsBeyondAscii()) {
    dialect_.SetColumnNames(converters.Conversion().Names());
    settled_.SetColumnNames(converters.Conversion().Names());
    if (options.encoding) Settled(*options.encoding, SettledBy::Option, 0);
  }

  StreamResult Run() {
    std::unique_ptr<Work> w = Take();
    if (chunker_.Next(w->chunk)) {
      TakeByteOrderMark(w->chunk);
      Plan(*w, true);
      if (Settle(w)) {
        w->rules = &dialect_;  // the first chunk still to convert settles on its own
        if (chunker_.AtEnd() || options_.threads <= 1) {
          RunHere(std::move(w));
        } else {
          RunParallel(std::move(w));
        }
      }
    }
    result_.encoding = encoding_;
    return result_;
  }

 private:
  // A chunk and its output.  The buffers are used again for later chunks,
  // so that after the first few chunks nothing more is allocated and the
  // memory stays the same however long the input is.
  struct Work {
    Chunk chunk;
    Converted result;
    InputDialect* rules = nullptr;  // settles (first chunks) or is settled
    Batch batch;
    ChunkEncoding encoding;  // of its lines, planned when it was read
    // It holds the input's first line beyond ASCII while nothing settled
    // the encoding: it converts when all in front of it is written, and the
    // chunks behind it wait for it.
    bool deciding = false;
  };

  std::unique_ptr<Work> Take() {
    if (spare_.empty()) return std::make_unique<Work>();
    std::unique_ptr<Work> w = std::move(spare_.back());
    spare_.pop_back();
    return w;
  }

  // Converts a chunk with a converter of the pool (on any thread).
  void Convert(Work& w) {
    w.result.Clear();
    std::unique_ptr<LineConverter> converter = converters_.Take();
    const ChunkSettings settings{&options_.name, w.encoding, rules_ == &settled_ ? &settled_.WrittenHeader() : nullptr};
    ConvertChunk(*converter, w.chunk, settings, *w.rules, w.batch, w.result);
    converter->TakeNotes(w.result.notes);
    converters_.Give(std::move(converter));
  }

  // The byte-order mark at the start of the input: not part of a field,
  // written in front of the first output when the output starts here, and
  // it says the input is UTF-8.
  void TakeByteOrderMark(Chunk& chunk) {
    if (!std::string_view(chunk.text).starts_with(Files::Utf8Bom)) return;
    chunk.text.erase(0, Files::Utf8Bom.size());
    if (options_.atOutputStart) byteOrderMark_ = Files::Utf8Bom;
    if (encoding_ == TextEncoding::Ascii) Settled(TextEncoding::Utf8, SettledBy::ByteOrderMark, 0);
  }

  void Settled(TextEncoding encoding, SettledBy by, std::uint64_t at) {
    encoding_ = encoding;
    settledBy_ = by;
    settledAt_ = at;
  }

  // The encoding of a chunk's lines, planned when it is read, with the
  // encoding settled by every chunk in front of it (text_encoding.h): its
  // first line beyond ASCII settles it for the whole input when it starts
  // within the first LookAhead bytes; further on the chunk converts in
  // order, once everything in front of it is written.
  void Plan(Work& w, bool firstChunk) {
    w.encoding = ChunkEncoding{encoding_, settledBy_, settledAt_, 0, false, pointTexts_};
    w.deciding = false;
    if (encoding_ != TextEncoding::Ascii) return;
    const FirstBeyondAscii first = FindFirstBeyondAscii(w.chunk);
    if (first.line == 0) return;
    if (firstChunk && first.offset < LookAhead) {
      Settled(first.utf8 ? TextEncoding::Utf8 : TextEncoding::Other, SettledBy::Line, first.line);
      w.encoding = ChunkEncoding{encoding_, settledBy_, settledAt_, 0, false, pointTexts_};
      return;
    }
    w.encoding.firstBeyondAscii = first.line;
    w.encoding.firstIsUtf8 = first.utf8;
    w.deciding = true;
  }

  // The rules settled on a copy from the first megabyte's lines: then the
  // first chunk (which settles them once more on its own) converts beside
  // the others, and the header is written with the results' names where it
  // names the point's columns.  Otherwise the chunks convert here, one by
  // one, until the rules are settled.  False when the run ends on the way.
  bool Settle(std::unique_ptr<Work>& w) {
    if (SettleOn(settled_, w->chunk.text, w->encoding)) {
      rules_ = &settled_;
      return true;
    }
    while (!dialect_.Decided()) {
      w->rules = &dialect_;
      Convert(*w);
      if (w->result.stopped) {
        messages_(w->result.messages);
        result_.stopped = true;
        return false;
      }
      Emit(std::move(w));
      w = Take();
      if (result_.cancelled || !chunker_.Next(w->chunk)) return false;
      Plan(*w, false);
    }
    return true;
  }

  // Small input or one thread: the chunks convert here, one after another.
  void RunHere(std::unique_ptr<Work> w) {
    for (;;) {
      Convert(*w);
      Emit(std::move(w));
      w = Take();
      w->rules = rules_;
      if (result_.cancelled || !chunker_.Next(w->chunk)) return;
      Plan(*w, false);
    }
  }

  // Large input: up to `threads` chunks convert at once while this thread
  // reads the next and writes the finished ones in order.  A chunk that
  // settles the encoding converts here when all in front of it is written.
  // A run that is stopped leaves the chunks on their way to finish
  // unwritten.
  void RunParallel(std::unique_ptr<Work> w) {
    std::deque<std::future<std::unique_ptr<Work>>> pending;
    // Writes the chunks on their way until at most `keep` are left; false
    // when the run is stopped.
    const auto emitUntil = [this, &pending](std::size_t keep) {
      while (pending.size() > keep) {
        Emit(pending.front().get());
        pending.pop_front();
        if (result_.cancelled) return false;
      }
      return true;
    };
    const auto submit = [this, &pending, &emitUntil](std::unique_ptr<Work> work) {
      if (work->deciding) {
        if (!emitUntil(0)) return false;
        Convert(*work);
        Emit(std::move(work));
        return !result_.cancelled;
      }
      pending.push_back(std::async(std::launch::async, [this, work = std::move(work)]() mutable {
        Convert(*work);
        return std::move(work);
      }));
      return true;
    };
    if (!submit(std::move(w))) return;
    for (;;) {
      std::unique_ptr<Work> next = Take();
      next->rules = rules_;
      const bool more = chunker_.Next(next->chunk);
      if (more) {
        // The encoding a chunk beyond ASCII meets depends on the texts
        // written in front of it.
        if (encoding_ == TextEncoding::Ascii && !next->chunk.ascii && !emitUntil(0)) return;
        Plan(*next, false);
        if (!submit(std::move(next))) return;
      } else {
        spare_.push_back(std::move(next));
      }
      if (!emitUntil(more ? options_.threads : 0) || !more) return;
    }
  }

  // Writes the notes, messages and output of a converted chunk, in input
  // order, and tells the progress; or, when the caller asks to stop,
  // writes nothing and ends the run.  The encoding the chunk settled holds
  // for the chunks behind it.
  void Emit(std::unique_ptr<Work> w) {
    if (options_.stopRequested && options_.stopRequested()) {
      result_.cancelled = true;
    } else {
      if (encoding_ == TextEncoding::Ascii && w->result.encoding != TextEncoding::Ascii) {
        Settled(w->result.encoding, w->result.settledBy, w->result.settledAt);
      }
      WriteNotes(w->result.notes);
      if (!w->result.messages.empty()) messages_(w->result.messages);
      if (!byteOrderMark_.empty()) {
        out_(byteOrderMark_);
        byteOrderMark_ = {};
      }
      out_(w->result.out);
      result_.bad += w->result.bad;
      result_.lines = w->chunk.firstLine + w->chunk.lineCount - 1;
      if (options_.progress) options_.progress({w->chunk.endByte, options_.totalBytes, result_.lines});
    }
    spare_.push_back(std::move(w));
  }

  // Each note once, when the first chunk that gave it is written.
  void WriteNotes(std::vector<std::string>& notes) {
    std::string text;
    for (std::string& note : notes) {
      if (std::find(noted_.begin(), noted_.end(), note) != noted_.end()) continue;
      AppendNoteHead(text, options_.name);
      text += note + "\n";
      noted_.push_back(std::move(note));
    }
    if (!text.empty()) messages_(text);
  }

  ConverterPool& converters_;
  const Sink& out_;
  const Sink& messages_;
  const StreamOptions& options_;
  Chunker chunker_;
  InputDialect dialect_;   // the rules, settled by the first chunks' lines
  InputDialect settled_;   // the same settled beforehand on the first chunk
  InputDialect* rules_ = &dialect_;  // the settled rules for the chunks behind
  const bool pointTexts_;            // the conversion's point texts go beyond ASCII
  // The input's encoding as the chunks read so far settle it.
  TextEncoding encoding_ = TextEncoding::Ascii;
  SettledBy settledBy_ = SettledBy::Nothing;
  std::uint64_t settledAt_ = 0;
  StreamResult result_;
  std::vector<std::unique_ptr<Work>> spare_;
  std::string_view byteOrderMark_;  // written in front of the first output
  std::vector<std::string> noted_;  // the notes given so far
};

}  // namespace

std::unique_ptr<LineConverter> ConverterPool::Take() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<LineConverter> converter = std::move(idle_.back());
      idle_.pop_back();
      return converter;
    }
  }
  return conversion_.NewConverter();
}

void ConverterPool::Give(std::unique_ptr<LineConverter> converter) {
  const std::lock_guard<std::mutex> lock(mutex_);
  idle_.push_back(std::move(converter));
}

StreamResult ConvertStream(ConverterPool& converters, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options) {
  return StreamRun(converters, in, out, messages, options).Run();
}

StreamResult ConvertStream(const LineConversion& c, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options) {
  ConverterPool converters(c);
  return ConvertStream(converters, in, out, messages, options);
}

}  // namespace PointFile
