// A piece of the sweep run in a child process of its own (fork), so that a
// crash, a hang or a sanitizer's report ends that child only and is seen.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ombra::sweep {

struct ChildEnd {
  bool exited = false;    // ended by exit (with `status`)
  int status = 0;
  int signal = 0;         // the signal that ended it, when not exited
  bool timedOut = false;  // killed after the time allowed
  std::chrono::milliseconds timeout{0};
  std::string out;        // its standard output
  std::string err;        // its standard error
};

struct StartedChild {
  int pid = 0;
  std::string folder;
  std::chrono::steady_clock::time_point deadline;
  std::chrono::milliseconds timeout{0};
};

// Starts `body` in a child process whose working folder is `folder` (which
// must exist) and whose standard output and error go to files there; the
// child exits with what `body` answers. A child still running after
// `timeout` is killed when it is next looked at. The folder is left as the
// child left it.
StartedChild StartChild(const std::string& folder, const std::function<int()>& body,
                        std::chrono::milliseconds timeout);

// True, with how it ended, once the child has ended or was killed past its
// deadline; false while it runs.
bool ChildEnded(const StartedChild& child, ChildEnd* end);

// StartChild, then waits for the end.
ChildEnd RunInChild(const std::string& folder, const std::function<int()>& body,
                    std::chrono::milliseconds timeout);

// "exit 1", "signal 11 (Segmentation fault)", "killed after 60 s".
std::string DescribeEnd(const ChildEnd& end);

// A new empty folder under `parent` (made when missing), named from
// `stem`; answers its path. Throws std::runtime_error when it cannot.
std::string MakeFolder(const std::string& parent, const std::string& stem);

// The CPU time (user and system, in seconds) of every child process that
// has ended and been waited for, with theirs.
double ChildrenCpuSeconds();

}  // namespace ombra::sweep
