// Running part of a test in a child process (POSIX): as an unprivileged
// user, with a limit on the size of written files, or to be killed while it
// works.  Test code only.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace reliability {

// The user and group "nobody" that a child takes when the tests run as root
// (root writes into read-only folders regardless of their permissions).
inline constexpr uid_t UnprivilegedUid = 65534;
inline constexpr gid_t UnprivilegedGid = 65534;

struct ChildOptions {
  bool unprivileged = false;      // give up root (no effect for other users)
  long long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes; SIGXFSZ ignored
};

struct ChildResult {
  int status = -1;       // exit status, or -1 when killed by a signal
  int signal = 0;        // the signal that ended it
  std::string report;    // what the child wrote into its report pipe
};

inline bool RunningAsRoot() { return geteuid() == 0; }

// Puts the process into the state the options ask for; false on failure.
inline bool Enter(const ChildOptions& o) {
  if (o.unprivileged && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(UnprivilegedGid) != 0 || setuid(UnprivilegedUid) != 0) return false;
  }
  if (o.fileSizeLimit >= 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails with EFBIG instead
    const rlimit limit{static_cast<rlim_t>(o.fileSizeLimit), static_cast<rlim_t>(o.fileSizeLimit)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  }
  return true;
}

// Runs body in a child; body writes its findings with the given function
// and returns the exit status.  The child ends with _exit, so nothing of the
// test framework runs twice.
inline ChildResult RunInChild(const ChildOptions& o, const std::function<int(const std::function<void(const std::string&)>&)>& body) {
  int fds[2];
  ChildResult r;
  if (pipe(fds) != 0) return r;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const auto say = [&](const std::string& s) {
      std::size_t done = 0;
      while (done < s.size()) {
        const ssize_t n = write(fds[1], s.data() + done, s.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
    };
    int status = 99;
    if (!Enter(o)) {
      say("cannot enter the child state: " + std::string(std::strerror(errno)));
    } else {
      try {
        status = body(say);
      } catch (const std::exception& e) {
        say(std::string("unexpected exception: ") + e.what());
        status = 98;
      }
    }
    close(fds[1]);
    _exit(status);
  }
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) r.report.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
  if (WIFSIGNALED(st)) r.signal = WTERMSIG(st);
  return r;
}

// A started program or child that the test ends with SIGKILL.
class Killable {
 public:
  explicit Killable(const std::function<void()>& body) {
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      body();
      _exit(0);
    }
  }
  // Starts a program with its arguments; standard output and error go to
  // /dev/null.
  explicit Killable(const std::vector<std::string>& argv) {
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~Killable() { Kill(); }
  bool Started() const { return pid_ > 0; }

  // Kills it (if it still runs) and waits; true when the kill ended it.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    return WIFSIGNALED(st);
  }

 private:
  pid_t pid_ = -1;
};

// Output of a program run to its end: exit status, standard output and
// error, and the most memory it held (kilobytes).
struct ProgramRun {
  int status = -1;
  std::string out, err;
  long maxRssKb = 0;
};

// Runs a program; `feed` writes its standard input through the given file
// descriptor (and is run on this thread while the output is collected by
// the child's own pipes in a second process).  stdoutPath, when set, takes
// the standard output instead of a pipe (e.g. "/dev/full").
inline ProgramRun RunProgram(const std::vector<std::string>& argv, const std::function<void(int fd)>& feed,
                             const std::string& stdoutPath = "") {
  ProgramRun r;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    if (stdoutPath.empty()) {
      dup2(out[1], 1);
    } else {
      const int fd = open(stdoutPath.c_str(), O_WRONLY);
      dup2(fd, 1);
    }
    dup2(err[1], 2);
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // A helper process collects both outputs, so that the feeding here never
  // waits on a full output pipe.
  int collected[2];
  if (pipe(collected) != 0) return r;
  const pid_t collector = fork();
  if (collector == 0) {
    close(in[1]);
    close(collected[0]);
    std::string o, e;
    fd_set set;
    bool outOpen = true, errOpen = true;
    char buf[65536];
    while (outOpen || errOpen) {
      FD_ZERO(&set);
      if (outOpen) FD_SET(out[0], &set);
      if (errOpen) FD_SET(err[0], &set);
      if (select(std::max(out[0], err[0]) + 1, &set, nullptr, nullptr, nullptr) < 0) break;
      for (const int fd : {out[0], err[0]}) {
        if (!FD_ISSET(fd, &set)) continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) {
          (fd == out[0] ? outOpen : errOpen) = false;
        } else {
          (fd == out[0] ? o : e).append(buf, static_cast<std::size_t>(n));
        }
      }
    }
    const std::string message = std::to_string(o.size()) + "\n" + o + e;
    std::size_t done = 0;
    while (done < message.size()) {
      const ssize_t n = write(collected[1], message.data() + done, message.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(out[0]);
  close(err[0]);
  close(collected[1]);
  signal(SIGPIPE, SIG_IGN);
  if (feed) feed(in[1]);
  close(in[1]);
  std::string all;
  char buf[65536];
  ssize_t n;
  while ((n = read(collected[0], buf, sizeof buf)) > 0) all.append(buf, static_cast<std::size_t>(n));
  close(collected[0]);
  waitpid(collector, nullptr, 0);
  int st = 0;
  rusage usage{};
  wait4(pid, &st, 0, &usage);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.maxRssKb = usage.ru_maxrss;
  const std::size_t nl = all.find('\n');
  if (nl != std::string::npos) {
    const std::size_t outSize = std::stoul(all.substr(0, nl));
    r.out = all.substr(nl + 1, outSize);
    r.err = all.substr(nl + 1 + outSize);
  }
  return r;
}

// Writes all bytes to a descriptor; false when the reader went away.
inline bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace reliability
