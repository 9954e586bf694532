// Running host calls under an exception frame, and showing the text of the
// error that ended such a run.
//
// A host error raised by an operation called inside RunGuarded does not
// unwind the stack: the host calls ResumeAtExceptionFrame, which long-jumps
// back into RunGuarded past every frame in between. Destructors of the
// objects in those frames never run. So, inside the guarded function:
//   - no object with a destructor (no std::string, no HeldPage, no
//     ViewColorScope; those belong outside, see frame/scope/);
//   - what it acquires and what the caller must give back after a failure
//     is recorded in the caller's variables (captured by reference), which
//     the caller reads after RunGuarded answered; they are in memory, not in
//     RunGuarded's registers, so they need no `volatile`.
// Outside a guarded section a host error is a C++ exception that unwinds
// through the plug-in to the host's dispatcher; the scoped holders of
// frame/scope/ give back what they hold then.
#pragma once

#include <type_traits>

#include "frame/host/host_api.h"

namespace ombra::frame {

// What RunGuarded answers when the guarded function returned.
inline constexpr Int32 kNoHostError = 0;
// What it answers for a failure whose code the host left at 0.
inline constexpr Int32 kUncodedHostError = -1;

using GuardedProc = void (*)(void* context);

// Core.PushExceptionFrame, proc(context), Core.PopExceptionFrame. Answers
// kNoHostError when proc returned, else the failed operation's code
// (Core.GetExceptionCode); the frame is popped either way, before the
// answer. A C++ exception thrown by proc itself (not a host error) pops the
// frame and goes on.
Int32 RunGuardedProc(GuardedProc proc, void* context);

// RunGuardedProc for a callable (a lambda capturing by reference):
//
//     PathHandle acquired = nullptr;
//     const Int32 error = frame::RunGuarded([&] {
//       acquired = AcroSupport::AcquireFilePath(file);
//       ...
//     });
//     if (error != frame::kNoHostError) ReleaseOnce(acquired);
template <class Fn>
Int32 RunGuarded(Fn&& fn) {
  using Callable = std::remove_reference_t<Fn>;
  return RunGuardedProc([](void* context) { (*static_cast<Callable*>(context))(); },
                        const_cast<void*>(static_cast<const void*>(&fn)));
}

// Shows the host's text for an error code (AcroSupport.GetErrorText) in a
// host note (AcroView.ShowMessage). Both calls run unguarded: a failure of
// either goes to the host's dispatcher.
void ShowHostErrorText(Int32 code);

}  // namespace ombra::frame
