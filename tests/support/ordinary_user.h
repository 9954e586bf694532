// Runs a piece of a test as an ordinary user: in a child process that,
// when the tests run as the superuser (who may read and write anything),
// becomes nobody first. For the tests of what a user without permission
// sees; the folders involved must let nobody in (chmod 0777).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace ombra::test {

enum class ChildResult { kTrue, kFalse, kCannotBecomeOrdinary, kCrashed };

inline ChildResult AsOrdinaryUser(const std::function<bool()>& act) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    ::_exit(act() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildResult::kCrashed;
  switch (WEXITSTATUS(status)) {
    case 0: return ChildResult::kTrue;
    case 1: return ChildResult::kFalse;
    case 3: return ChildResult::kCannotBecomeOrdinary;
    default: return ChildResult::kCrashed;
  }
}

}  // namespace ombra::test
