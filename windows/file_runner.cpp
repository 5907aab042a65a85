/*
 * Converts a job's tasks one after another on a worker thread and reports back through queued
 * calls on the runner's own thread. Start waits for any earlier thread, resets the shared
 * RunProgress and launches Run. Run prepares the job once; if that fails, Finished carries the
 * message and nothing is converted. Otherwise each task gets TaskStarted, a RunConversion and
 * TaskFinished, and `stop` is checked before each task.
 */
#include "windows/file_runner.h"

#include <QMetaObject>
#include <algorithm>

#include "windows/text.h"

namespace Windows {

FileRunner::FileRunner(QObject* parent) : QObject(parent) {}

FileRunner::~FileRunner() {
  // Setting stop first makes a running conversion end at its next chunk, so the join below does
  // not wait for the whole input.
  progress_.stop = true;
  Join();
}

void FileRunner::Start(const FileJob& job, std::vector<Task> tasks) {
  // The earlier thread must have ended before the counters are reset, and assigning to a still
  // joinable std::thread would terminate the program.
  Join();
  progress_.stop = false;
  progress_.linesTotal = 0;
  progress_.linesDone = 0;
  progress_.pointsConverted = 0;
  progress_.pointsBefore = 0;
  running_ = true;
  thread_ = std::thread(&FileRunner::Run, this, job, std::move(tasks));
}

void FileRunner::Cancel() { progress_.stop = true; }

void FileRunner::Join() {
  if (thread_.joinable()) thread_.join();
}

void FileRunner::Run(FileJob job, std::vector<Task> tasks) {
  // What the thread tells, handed to the window's thread.
  const auto post = [this](auto tell) { QMetaObject::invokeMethod(this, std::move(tell), Qt::QueuedConnection); };
  // This is the last thing the worker posts; by the time it runs on the window's thread, the
  // worker is about to return, so the Join here is short.
  const auto finish = [this, post](QString failure) {
    post([this, failure] {
      Join();
      running_ = false;
      emit Finished(failure);
    });
  };
  std::unique_ptr<PreparedJob> prepared;
  try {
    prepared = std::make_unique<PreparedJob>(job, progress_.pointsConverted);
  } catch (const JobError& e) {
    return finish(FromUtf8(e.what()));
  }
  // hardware_concurrency may report 0, hence at least one thread.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (const Task& task : tasks) {
    if (progress_.stop) break;
    post([this, input = task.input] { emit TaskStarted(input); });
    auto text = std::make_shared<std::string>();
    const RunInput in{task.path, task.text.get()};
    // Without a target file, the output goes into `text`, which TaskFinished hands to the window
    // together with the report.
    const RunTarget target{task.target, task.target.empty() ? text.get() : nullptr};
    auto report =
        std::make_shared<const RunReport>(RunConversion(*prepared, task.choice, in, target, progress_, threads));
    post([this, input = task.input, report, text] { emit TaskFinished(input, report, text); });
  }
  prepared.reset();  // its converters end on this thread
  finish(QString());
}

}  // namespace Windows
