// gkfilewin: the file window's converter without a display, for
// bench/compare: the same call the window's worker makes for one input
// (windows/file_run.h: the lines counted for the progress, the streaming
// converter on all cores, the output written to a temporary file that takes
// the target's place at the end), timed.
//
//   gkfilewin krass2bessel|wgs2gk|gk2wgs84 INPUT TARGET [-c A,B,C]
//   gkfilewin transform FROM TO INPUT TARGET [-c A,B[,C]]
//
// Prints one line: the wall time in seconds, the points converted, the
// lines, and the longest time in milliseconds in which the window would
// have shown no progress (what it shows sampled every millisecond, from
// the start of the run to its end).  gk2wgs84 converts with the built-in
// parameters, as gkconv --params with the defaults of GPS.ini.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "windows/file_job.h"
#include "windows/file_run.h"

namespace {

using Clock = std::chrono::steady_clock;

int Usage() {
  std::fputs(
      "usage: gkfilewin krass2bessel|wgs2gk|gk2wgs84 INPUT TARGET [-c COLUMNS]\n"
      "       gkfilewin transform FROM TO INPUT TARGET [-c COLUMNS]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  Windows::FileJob job;
  const std::string command = argv[1];
  int next = 2;
  if (command == "krass2bessel") {
    job.kind = Windows::FileConversion::Krass2Bessel;
  } else if (command == "wgs2gk") {
    job.kind = Windows::FileConversion::WGS2GK;
  } else if (command == "gk2wgs84") {
    job.kind = Windows::FileConversion::GK2WGS84;
  } else if (command == "transform" && argc >= 6) {
    job.kind = Windows::FileConversion::Transform;
    job.from = argv[2];
    job.to = argv[3];
    next = 4;
  } else {
    return Usage();
  }
  const std::string input = argv[next];
  const std::string target = argv[next + 1];
  Windows::InputChoice choice;
  if (argc > next + 3 && std::strcmp(argv[next + 2], "-c") == 0) {
    const auto columns = PointFile::ParseColumns(argv[next + 3], 2);
    if (!columns) return Usage();
    choice.columns = *columns;
  }

  const Clock::time_point start = Clock::now();
  Windows::RunProgress progress;
  std::atomic<bool> finished{false};
  // What the window's timer would see: the longest stretch without progress.
  long long longestGap = 0;
  std::thread sampler([&] {
    std::uint64_t seen = 0;
    bool counting = false;
    Clock::time_point last = start;
    while (!finished) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const std::uint64_t done = progress.LinesShown();
      const Clock::time_point now = Clock::now();
      if (done != seen || progress.counting != counting) {
        seen = done;
        counting = progress.counting;
        last = now;
      }
      longestGap =
          std::max<long long>(longestGap, std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
    }
  });
  Windows::RunReport report;
  try {
    Windows::PreparedJob prepared(job, progress.pointsConverted);
    report = Windows::RunConversion(prepared, choice, {input, nullptr}, {target, nullptr}, progress,
                                    std::max(1u, std::thread::hardware_concurrency()));
  } catch (const Windows::JobError& e) {
    finished = true;
    sampler.join();
    std::fprintf(stderr, "gkfilewin: %s\n", e.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  finished = true;
  sampler.join();
  if (report.outcome != Windows::RunReport::Outcome::Done) {
    std::fprintf(stderr, "gkfilewin: %s\n", report.message.c_str());
    return 1;
  }
  std::printf("%.3f %llu %llu %lld\n", seconds, static_cast<unsigned long long>(report.points),
              static_cast<unsigned long long>(report.lines), longestGap);
  return 0;
}
