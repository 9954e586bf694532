// Callbacks made by Core.MakeCallback, and the calling of plug-in procedures.
#pragma once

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
