// Modules: the loaded libraries (plug-ins, the viewer, a test program) as
// the platform knows them.
//
// The instance handle of a module is its load base address (dladdr's
// dli_fbase of any symbol in it). Resources are registered per module, and a
// library's static application object (CWinApp) registers itself for its
// module when the library is loaded; the loader then calls AttachModule,
// which runs the application's InitInstance as the system runs a library's
// entry point, and DetachModule before it unloads the library.
#pragma once

#include "platform/api.h"
#include "platform/handles.h"

namespace platform {

// The module that contains the address (code or data), or null when the
// address lies in no loaded module.
PLATFORM_API HINSTANCE ModuleOfAddress(const void* address);

// Runs the InitInstance of the module's application object (when it has
// one; its instance handle and default profile name are set first).
// Answers false only when InitInstance answered false. Attaching an already
// attached module does nothing and answers true.
PLATFORM_API bool AttachModule(HINSTANCE module);

// Runs the ExitInstance of the module's application object, once, when the
// module was attached. The application object itself is destroyed when the
// library is unloaded.
PLATFORM_API void DetachModule(HINSTANCE module);

namespace detail {
// Compiled into every module that includes this header; hidden, so each
// module has its own copy and its address lies inside that module.
PLATFORM_LOCAL inline void ModuleAnchor() {}
}  // namespace detail

// The module whose code calls this (the plug-in, the viewer, the test
// program): resolved through the module's own copy of ModuleAnchor.
PLATFORM_LOCAL inline HINSTANCE ThisModule() {
  return ModuleOfAddress(reinterpret_cast<const void*>(&detail::ModuleAnchor));
}

}  // namespace platform

// The path of the module's file (Win32 GetModuleFileName); answers the
// number of characters copied, 0 for an unknown module.
PLATFORM_API DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size);
