/*
 * Runs a function in a forked child whose working folder is a given folder and whose standard
 * output and error go to files there, so that a crash or hang ends only the child. ChildEnded
 * polls with a non-blocking waitpid; once the child exits, is signalled or is killed past its
 * deadline, it reads both files back into a ChildEnd. StartChild must come first, and RunInChild
 * joins the two with a growing pause between polls. MakeFolder gives each child a fresh folder.
 */
#include "tests/sweep/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace ombra::sweep {

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Points the descriptor at a new file of the folder.
void Redirect(int descriptor, const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Exit code 125 marks a failed setup in the child; _Exit skips the parent's copied atexit
  // handlers and stdio buffers.
  if (file < 0 || ::dup2(file, descriptor) < 0) std::_Exit(125);
  ::close(file);
}

}  // namespace

StartedChild StartChild(const std::string& folder, const std::function<int()>& body,
                        std::chrono::milliseconds timeout) {
  // What the parent has buffered must not be written twice.
  std::cout.flush();
  std::cerr.flush();
  // fflush(nullptr) flushes every C output stream, because fork copies unflushed buffers into the
  // child too.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    // A failed chdir ends the child with 125 before body runs; relative paths in body resolve
    // inside the folder.
    if (::chdir(folder.c_str()) != 0) std::_Exit(125);
    Redirect(STDOUT_FILENO, folder + "/stdout");
    Redirect(STDERR_FILENO, folder + "/stderr");
    const int status = body();
    std::cout.flush();
    std::cerr.flush();
    // exit, not _exit: the sanitizers' leak check runs at exit.
    std::exit(status);
  }
  return StartedChild{child, folder, std::chrono::steady_clock::now() + timeout, timeout};
}

bool ChildEnded(const StartedChild& child, ChildEnd* end) {
  int status = 0;
  const pid_t done = ::waitpid(child.pid, &status, WNOHANG);
  // EINTR leaves done at -1, which is not the pid, so the call counts as still running and is
  // retried on the next poll.
  if (done < 0 && errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  *end = ChildEnd{};
  end->timeout = child.timeout;
  // done is 0 while the child runs; past the deadline it is killed and then reaped with a blocking
  // wait so no zombie stays.
  if (done != child.pid) {
    if (std::chrono::steady_clock::now() < child.deadline) return false;
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, &status, 0);
    end->timedOut = true;
  } else if (WIFEXITED(status)) {
    end->exited = true;
    end->status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end->signal = WTERMSIG(status);
  }
  end->out = ReadWhole(child.folder + "/stdout");
  end->err = ReadWhole(child.folder + "/stderr");
  return true;
}

ChildEnd RunInChild(const std::string& folder, const std::function<int()>& body,
                    std::chrono::milliseconds timeout) {
  const StartedChild child = StartChild(folder, body, timeout);
  ChildEnd end;
  auto pause = std::chrono::microseconds(100);
  while (!ChildEnded(child, &end)) {
    std::this_thread::sleep_for(pause);
    // The pause doubles 100, 200, 400, 800, 1600, 3200, 6400 µs and stops growing there, since
    // 6400 µs is not below 5 ms.
    if (pause < std::chrono::milliseconds(5)) pause *= 2;
  }
  return end;
}

std::string DescribeEnd(const ChildEnd& end) {
  // Integer division truncates, so a timeout of 1500 ms reads "1 s" and one of 500 ms reads "0 s".
  if (end.timedOut) return "killed after " + std::to_string(end.timeout.count() / 1000) + " s";
  if (end.exited) return "exit " + std::to_string(end.status);
  return "signal " + std::to_string(end.signal) + " (" + ::strsignal(end.signal) + ")";
}

std::string MakeFolder(const std::string& parent, const std::string& stem) {
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  if (error) throw std::runtime_error("cannot make the folder " + parent + ": " + error.message());
  std::string pattern = parent + "/" + stem + "-XXXXXX";
  // mkdtemp overwrites the XXXXXX in the string's own buffer, so pattern then holds the real
  // folder name.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder in " + parent + ": " + std::strerror(errno));
  }
  return pattern;
}

double ChildrenCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  // A timeval of 2 s and 500000 µs gives 2.5 seconds.
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace ombra::sweep
