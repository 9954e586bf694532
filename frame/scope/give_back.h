// How the scoped holders of this folder give back what they hold.
//
// A holder's destructor runs on a normal exit and while a host error (a C++
// exception outside a guarded section) unwinds through its scope. The give-
// back call may itself raise a host error. On a normal exit that error goes
// on to the host's dispatcher like any other; while unwinding it is dropped,
// so that the first error is the one reported (a second exception would end
// the program).
#pragma once

#include <exception>

namespace ombra::frame {

class GiveBackOnExit {
 public:
  GiveBackOnExit() : uncaught_(std::uncaught_exceptions()) {}

  // Whether an error is unwinding through the scope that made this.
  bool Unwinding() const { return std::uncaught_exceptions() > uncaught_; }

  template <class Fn>
  void Run(Fn&& giveBack) const {
    if (Unwinding()) {
      try {
        giveBack();
      } catch (...) {
      }
    } else {
      giveBack();
    }
  }

 private:
  int uncaught_;
};

}  // namespace ombra::frame
