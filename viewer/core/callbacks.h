// Callbacks made by Core.MakeCallback, and the calling of plug-in procedures.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The procedure behind a callback handle; null for 0 or an unknown handle.
GenericProc CallbackProc(Callback callback);

// The procedure behind a callback, as the procedure type the host knows it by.
template <class Fn>
Fn CallbackAs(Callback callback) {
  return reinterpret_cast<Fn>(CallbackProc(callback));
}

// A new callback handle for a procedure of an extension (Core.MakeCallback).
Callback NewCallback(ExtensionId extension, GenericProc proc);

// The extension that made a callback, or 0.
ExtensionId CallbackExtension(Callback callback);

// Makes every callback of an extension answer null from now on (its library
// is being unloaded).
void RetireCallbacks(ExtensionId extension);

// Calls into a plug-in from inside a host operation (an enumeration
// procedure, for example). A barrier on the exception-frame stack keeps a
// host error raised inside the call from jumping over the viewer's frames to
// an older plug-in frame: the error travels up as an exception instead, and
// the operation that made the call passes it on to its own caller.
class PlugInCallScope {
 public:
  PlugInCallScope();
  ~PlugInCallScope();
  PlugInCallScope(const PlugInCallScope&) = delete;
  PlugInCallScope& operator=(const PlugInCallScope&) = delete;

 private:
  std::size_t depth_;
};

template <class F>
decltype(auto) CallIntoPlugIn(F&& f) {
  PlugInCallScope scope;
  return std::forward<F>(f)();
}

// Runs a call into a plug-in from the viewer's dispatcher (a menu item, a
// button, a tool, a notification). A host error that the plug-in left
// unhandled ends the call there; the viewer reports it (an alert naming
// `what`) and goes on. Answers false when that happened.
bool DispatchToPlugIn(const std::string& what, void (*call)(void*), void* context);

template <class F>
bool Dispatch(const std::string& what, F&& f) {
  return DispatchToPlugIn(
      what, [](void* c) { (*static_cast<std::remove_reference_t<F>*>(c))(); },
      const_cast<void*>(static_cast<const void*>(&f)));
}

}  // namespace ombra::viewer
