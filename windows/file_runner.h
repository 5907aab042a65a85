// The worker of the file window: converts the inputs of one job one after
// another on a thread of its own (file_run.h), so that the window stays
// responsive; the window reads the progress at any time and may cancel.
// What happens is told by signals on the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "windows/file_job.h"
#include "windows/file_run.h"

namespace Windows {

class FileRunner : public QObject {
  Q_OBJECT

 public:
  // One input of the job and where it goes.
  struct Task {
    int input = 0;     // the window's number for it
    std::string path;  // the input file, or else `text`
    std::shared_ptr<const std::string> text;
    std::string target;  // the target file, or else into a text
    InputChoice choice;
  };

  explicit FileRunner(QObject* parent = nullptr);
  // Cancels a run and waits for its thread.
  ~FileRunner() override;

  // Starts converting the tasks in order with the job.
  void Start(const FileJob& job, std::vector<Task> tasks);
  // Ends the run at the next chunk; what was written of the input is removed.
  void Cancel();
  bool Running() const { return running_; }
  const RunProgress& Progress() const { return progress_; }

 signals:
  void TaskStarted(int input);
  // `text`: the converted text of an input without target file.
  void TaskFinished(int input, std::shared_ptr<const RunReport> report, std::shared_ptr<const std::string> text);
  // Every task is done or the run cancelled; `failure`: the job could not
  // be prepared (nothing converted).
  void Finished(const QString& failure);

 private:
  void Run(FileJob job, std::vector<Task> tasks);
  void Join();

  RunProgress progress_;
  std::thread thread_;
  bool running_ = false;
};

}  // namespace Windows
