/*
 * Hands out callback handles as 1-based positions in the core's callback table, and lets the
 * handles of an unloaded extension answer null. PlugInCallScope puts a barrier on the
 * exception-frame stack and, when it ends, cuts the stack back to where it began. DispatchToPlugIn
 * runs a plug-in call inside such a scope and turns any escaping exception into a report and a
 * false answer.
 */
#include "viewer/core/callbacks.h"

#include <exception>

#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/alerts.h"

namespace ombra::viewer {

Callback NewCallback(ExtensionId extension, GenericProc proc) {
  if (proc == nullptr) RaiseHostError(kErrBadArgument, "Core.MakeCallback: no procedure");
  CoreState& core = Core();
  // The largest handle given out is 0xFFFFFFFE; at that size the table takes no more entries.
  if (core.callbacks.size() >= 0xFFFFFFFEu) {
    RaiseHostError(kErrNoMemory, "Core.MakeCallback: the callback table is full");
  }
  core.callbacks.push_back(CallbackEntry{extension, proc, true});
  return static_cast<Callback>(core.callbacks.size());
}

GenericProc CallbackProc(Callback callback) {
  const CoreState& core = Core();
  // Handle 0, handles past the table, and retired entries all answer null.
  if (callback == 0 || callback > core.callbacks.size()) return nullptr;
  const CallbackEntry& entry = core.callbacks[callback - 1];
  return entry.live ? entry.proc : nullptr;
}

ExtensionId CallbackExtension(Callback callback) {
  const CoreState& core = Core();
  if (callback == 0 || callback > core.callbacks.size()) return 0;
  // The extension stays readable after its callbacks are retired.
  return core.callbacks[callback - 1].extension;
}

// Entries are marked rather than removed, so a retired handle is never handed out again.
void RetireCallbacks(ExtensionId extension) {
  for (CallbackEntry& entry : Core().callbacks) {
    if (entry.extension == extension) entry.live = false;
  }
}

// The depth is taken before the barrier is pushed, so the destructor removes the barrier as well.
PlugInCallScope::PlugInCallScope() : depth_(Core().frames.size()) {
  Core().frames.push_back(FrameEntry{});
}

PlugInCallScope::~PlugInCallScope() {
  // Also drops frames that the plug-in pushed and never popped.
  auto& frames = Core().frames;
  if (frames.size() > depth_) frames.resize(depth_);
}

bool DispatchToPlugIn(const std::string& what, void (*call)(void*), void* context) {
  std::string failure;
  try {
    // The scope lives inside the try, so the frame stack is already cut back when a handler runs.
    PlugInCallScope scope;
    call(context);
    return true;
  } catch (const HostError& e) {
    failure = e.what();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "an unknown failure";
  }
  ReportHostFailure(what, failure);
  return false;
}

namespace impl::Core {

Callback MakeCallback(ExtensionId extension, GenericProc proc) {
  return NewCallback(extension, proc);
}

}  // namespace impl::Core

}  // namespace ombra::viewer
