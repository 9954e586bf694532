/*
 * Keeps a registry, in the shared view state, of each live handle's address and its kind. A handle
 * is accepted only if it is registered under exactly the kind asked for, so a null, unregistered
 * or wrong-kind handle is refused.
 */
#include "viewer/view/handles.h"

#include "viewer/core/host_error.h"
#include "viewer/core/viewer_state.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

void RegisterViewHandle(const void* handle, ViewHandleKind kind) {
  Views().handles[handle] = kind;
}

void ForgetViewHandle(const void* handle) { Views().handles.erase(handle); }

bool IsViewHandle(const void* handle, ViewHandleKind kind) {
  if (handle == nullptr) return false;
  const auto& handles = Views().handles;
  auto it = handles.find(handle);
  return it != handles.end() && it->second == kind;
}

void* ExpectViewHandle(const void* handle, ViewHandleKind kind, const char* what) {
  // Null gets its own message, so a missing argument reads differently from a stale or foreign
  // one.
  if (handle == nullptr) RaiseHostError(kErrBadArgument, std::string("no ") + what + " given");
  if (!IsViewHandle(handle, kind)) {
    RaiseHostError(kErrBadArgument, std::string("not a live ") + what + " handle");
  }
  return const_cast<void*>(handle);
}

}  // namespace ombra::viewer
