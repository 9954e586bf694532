// How the scoped holders give back what they hold, and what a give-back
// that fails means.
//
// A holder's destructor runs on a normal exit and while a host error (a C++
// exception outside a guarded section, frame/host/guarded_call.h) unwinds
// through its scope. Its give-back call (ReleasePage, EndPageEdit,
// ReleasePageViewPort, FreeMemory, SetCursor, ...) may itself raise a host
// error. That error never leaves the destructor, on any way out: every
// holder's destructor is noexcept and runs its give-back through GiveBack.
//
// A failed give-back is dropped:
//   - not reported: the user sees the outcome of the command (done, or the
//     error that is unwinding, which the host's dispatcher reports once);
//     the host that refused the give-back already knows it refused;
//   - not retried: the host keeps what it refused to take back (a page it
//     did not release stays acquired, a cursor it did not set stays), and a
//     second try could give back twice;
//   - the holder is done with it either way.
// A second exception out of a destructor while one unwinds would end the
// program; one out of a destructor on a normal exit would skip the other
// holders' give-backs of the same scope and turn a finished command into a
// failed one.
#pragma once

#include <exception>
#include <utility>

namespace ombra::frame {

// Runs a give-back call from a destructor; a host error it raises is
// dropped (see above).
template <class Fn>
void GiveBack(Fn&& giveBack) noexcept {
  try {
    std::forward<Fn>(giveBack)();
  } catch (...) {
  }
}

// Whether an error is leaving the scope that made this.
class UnwindWatch {
 public:
  UnwindWatch() : uncaught_(std::uncaught_exceptions()) {}

  bool Unwinding() const { return std::uncaught_exceptions() > uncaught_; }

 private:
  int uncaught_;
};

// Undoes something only on a failing way out: runs `undo` through GiveBack
// when an error leaves the scope that made this, unless Keep() came first.
// The base of the holders of a half-made change (frame/annot/pending_annot.h,
// frame/outline/pending_bookmark.h, the annotation list's repairs).
template <class Fn>
class UndoOnUnwind {
 public:
  explicit UndoOnUnwind(Fn undo) : undo_(std::move(undo)) {}
  ~UndoOnUnwind() {
    if (!kept_ && exit_.Unwinding()) GiveBack(undo_);
  }
  UndoOnUnwind(const UndoOnUnwind&) = delete;
  UndoOnUnwind& operator=(const UndoOnUnwind&) = delete;

  // The change is whole: it stays whatever happens next.
  void Keep() { kept_ = true; }

 private:
  UnwindWatch exit_;
  Fn undo_;
  bool kept_ = false;
};

}  // namespace ombra::frame
