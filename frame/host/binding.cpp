/*
 * Answers what PlugInMain and the handshake stored in the library state, wraps procedures into
 * host callbacks, and builds the deliverable's names. MakeCallback asks the host for a new handle
 * on every call, while CallbackOf caches handles in the library's callback list so that a shared
 * procedure keeps one handle. ResumeAtExceptionFrame is the restore procedure that RunGuardedProc
 * pushes.
 */
#include "frame/host/binding.h"

#include <csetjmp>
#include <string>

#include "frame/deliverable.h"
#include "frame/host/library_state.h"

namespace ombra::frame {

HWND HostMainWindow() { return Library().hostMainWindow; }
HINSTANCE ModuleInstance() { return Library().moduleInstance; }
ExtensionId GetExtensionId() { return Library().extensionId; }

Callback MakeCallback(GenericProc proc) {
  if (proc == nullptr) return 0;
  return Core::MakeCallback(Library().extensionId, proc);
}

Callback CallbackOf(GenericProc proc) {
  if (proc == nullptr) return 0;
  LibraryState& library = Library();
  // A linear search by procedure address; each procedure appears in the list at most once.
  for (const LibraryState::CallbackEntry& entry : library.callbacks) {
    if (entry.proc == proc) return entry.handle;
  }
  const Callback handle = MakeCallback(proc);
  // A 0 handle is not cached, so a later request for the same procedure asks the host again.
  if (handle != 0) library.callbacks.push_back({proc, handle});
  return handle;
}

Bool16 ReturnTrue() { return 1; }
Bool16 ReturnTrue(ToolRecord*) { return 1; }
Bool16 ReturnFalse(void*) { return 0; }
Bool16 ReturnFalse() { return 0; }

const char* PlugInName() {
  // Built on the first call and kept in a static, so the pointer stays valid for the library's
  // life: word "glintroll" gives "VELK_glintroll".
  static const std::string name = std::string("VELK_") + kDeliverable.word;
  return name.c_str();
}

const char* ButtonName() {
  static const std::string name = std::string("VELK:") + kDeliverable.word;
  return name.c_str();
}

// Makes that frame's setjmp answer 1; the error code argument is ignored because RunGuardedProc
// reads it with Core::GetExceptionCode.
void ResumeAtExceptionFrame(ExceptionFrame* frame, Int32) { std::longjmp(frame->jumpBuffer, 1); }

}  // namespace ombra::frame
