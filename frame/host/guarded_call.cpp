/*
 * Runs a procedure under a host exception frame and turns a host failure into an error code. The
 * frame is pushed before setjmp, so the host's restore procedure long-jumps back into this
 * function.
 */
#include "frame/host/guarded_call.h"

#include <csetjmp>

#include "frame/host/binding.h"

namespace ombra::frame {

namespace {

// The host's error texts fit in this, terminator included.
constexpr Int32 kErrorTextSize = 128;

}  // namespace

Int32 RunGuardedProc(GuardedProc proc, void* context) {
  ExceptionFrame frame;
  Core::PushExceptionFrame(&frame, &ResumeAtExceptionFrame);
  if (setjmp(frame.jumpBuffer) == 0) {
    try {
      proc(context);
    } catch (...) {
      // Pops before rethrowing, so the host's frame stack keeps no frame that points into an
      // unwound stack.
      Core::PopExceptionFrame();
      throw;
    }
    Core::PopExceptionFrame();
    return kNoHostError;
  }
  Core::PopExceptionFrame();
  const Int32 code = Core::GetExceptionCode();
  // A failure whose code the host left at 0 becomes -1, so a caller never mistakes it for success.
  return code != kNoHostError ? code : kUncodedHostError;
}

void ShowHostErrorText(Int32 code) {
  char text[kErrorTextSize] = "";
  AcroSupport::GetErrorText(code, text, kErrorTextSize);
  AcroView::ShowMessage(text);
}

}  // namespace ombra::frame
