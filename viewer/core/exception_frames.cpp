// Exception frames of plug-ins: Core.PushExceptionFrame, PopExceptionFrame
// and GetExceptionCode, and the resuming at the top frame when a guarded
// operation fails (see tables.cpp's guard).
#include <string>

#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/tables.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

bool PlugInFrameOnTop() {
  const auto& frames = Core().frames;
  return !frames.empty() && frames.back().frame != nullptr;
}

void ResumeAtTopFrame(std::int32_t code) {
  CoreState& core = Core();
  const FrameEntry top = core.frames.back();
  core.exceptionCode = code;
  top.restore(top.frame, code);
  // A restore procedure must not return. When one does, its frame is given
  // up and the error goes on to the viewer's dispatcher.
  if (!core.frames.empty() && core.frames.back().frame == top.frame) core.frames.pop_back();
  throw HostError(code, std::string("the restore procedure of an exception frame returned (") +
                            ErrorText(code) + ")");
}

namespace impl::Core {

void PushExceptionFrame(ExceptionFrame* frame, ExceptionRestoreProc restore) {
  if (frame == nullptr || restore == nullptr) {
    RaiseHostError(kErrBadArgument, "Core.PushExceptionFrame: no frame or no restore procedure");
  }
  viewer::Core().frames.push_back(FrameEntry{frame, restore});
}

void PopExceptionFrame() {
  auto& frames = viewer::Core().frames;
  if (frames.empty() || frames.back().frame == nullptr) {
    RaiseHostError(kErrBadArgument, "Core.PopExceptionFrame: no exception frame to pop");
  }
  frames.pop_back();
}

Int32 GetExceptionCode() { return viewer::Core().exceptionCode; }

}  // namespace impl::Core

}  // namespace ombra::viewer
