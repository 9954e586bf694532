// Modules and their application objects.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "internal.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/module.h"

namespace platform {

// The handle is the base address of the loaded object that holds the address, and null when dladdr
// finds none.
HINSTANCE ModuleOfAddress(const void* address) {
  Dl_info info{};
  if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fbase == nullptr) return nullptr;
  return static_cast<HINSTANCE>(info.dli_fbase);
}

bool AttachModule(HINSTANCE module) {
  if (module == nullptr) return false;
  // The entry is made on first use, and a module already attached is not set up again.
  internal::ModuleEntry& entry = internal::Lasting().modules[module];
  if (entry.attached) return true;
  CWinApp* app = entry.app;
  if (app != nullptr) {
    app->m_hInstance = module;
    // The default names come from the file's base name: a module in "libfoo.so" gets "libfoo" and
    // "libfoo.INI".
    if (app->m_pszAppName == nullptr) app->m_pszAppName = strdup(internal::ModuleBaseName(module).c_str());
    if (app->m_pszProfileName == nullptr)
      app->m_pszProfileName = strdup((internal::ModuleBaseName(module) + ".INI").c_str());
    // When InitInstance fails the module stays unattached, so a later attach runs InitInstance
    // again.
    if (!app->InitInstance()) return false;
  }
  internal::Lasting().modules[module].attached = true;
  return true;
}

void DetachModule(HINSTANCE module) {
  auto found = internal::Lasting().modules.find(module);
  if (found == internal::Lasting().modules.end() || !found->second.attached) return;
  // The flag is cleared before ExitInstance runs, so a detach made from inside ExitInstance
  // returns at once.
  found->second.attached = false;
  if (CWinApp* app = found->second.app) app->ExitInstance();
}

CWinApp* AppOfModule(HINSTANCE module) {
  auto found = internal::Lasting().modules.find(module);
  return found == internal::Lasting().modules.end() ? nullptr : found->second.app;
}

int AppMessageBox(HINSTANCE module, const char* text, UINT type) {
  std::string caption = internal::AppNameOf(module);
  return ::MessageBox(::GetActiveWindow(), text, caption.c_str(), type);
}

}  // namespace platform

namespace platform::internal {

std::string ModuleBaseName(HINSTANCE module) {
  char path[4096];
  // The name is what follows the last slash, cut at its first dot: "lib.foo.so" gives "lib". A
  // leading dot is kept, so ".x" stays whole.
  if (::GetModuleFileName(module, path, sizeof path) == 0) return "(unknown module)";
  std::string name(path);
  std::size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  std::size_t dot = name.find('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

std::string AppNameOf(HINSTANCE module) {
  CWinApp* app = AppOfModule(module);
  if (app != nullptr && app->m_pszAppName != nullptr) return app->m_pszAppName;
  // The name falls back from the application's name to the module's base name, then to "Error"
  // when there is no module.
  return module != nullptr ? ModuleBaseName(module) : std::string("Error");
}

void RegisterApp(HINSTANCE module, CWinApp* app) {
  if (module == nullptr) return;
  ModuleEntry& entry = Lasting().modules[module];
  // The first application object of a module is kept; registering the same object again is
  // harmless.
  if (entry.app != nullptr && entry.app != app) {
    std::fprintf(stderr, "platform: module %s has a second application object; the first is kept\n",
                 ModuleBaseName(module).c_str());
    return;
  }
  entry.app = app;
}

void UnregisterApp(HINSTANCE module, CWinApp* app) {
  auto found = Lasting().modules.find(module);
  // Only the object that is actually registered is removed, so a stale object cannot unregister
  // its successor.
  if (found != Lasting().modules.end() && found->second.app == app) found->second.app = nullptr;
}

}  // namespace platform::internal

DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size) {
  // The buffer starts empty so that every failure after this check leaves an empty string.
  if (buffer == nullptr || size == 0) return 0;
  buffer[0] = '\0';
  Dl_info info{};
  if (module == nullptr || dladdr(module, &info) == 0 || info.dli_fname == nullptr) return 0;
  std::string name = info.dli_fname;
  if (name.empty()) {
    // The main program reports no name through dladdr on some systems.
    char self[4096];
    // readlink does not end its text with a zero, so the length it answers is used directly.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 0;
    name.assign(self, static_cast<std::size_t>(length));
  }
  // The path is cut to fit with its ending zero, and the answer is the count copied, without the
  // zero.
  std::size_t count = std::min<std::size_t>(name.size(), size - 1);
  std::memcpy(buffer, name.data(), count);
  buffer[count] = '\0';
  return static_cast<DWORD>(count);
}
