/*
 * Loads plug-in libraries and records each attempt in Core().plugIns, one entry per LoadPlugIn
 * call whatever the outcome. LoadPlugIn refuses a file already loaded, opens it with dlopen, finds
 * PlugInMain and attaches the module to the platform; BindAndInit then steps through PlugInMain,
 * the handshake, setup, notification registration and init, recording the first refusal as the
 * status. A refusal up to and including setup closes the library, while a failure in notifications
 * or init leaves it open. UnloadAllPlugIns runs every unload procedure before closing any library,
 * and extension ids come from one counter shared with test extensions.
 */
#include "viewer/core/plugin_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/main_window.h"
#include "viewer/core/tables.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/host_windows.h"
#include "viewer/ui/notifications.h"
#include "viewer/ui/tools.h"

namespace ombra::viewer {

namespace {

// The reference points into a vector that moves its elements when it grows, so code after a
// plug-in call fetches the entry again instead of keeping a reference.
PlugInInfo& Info(std::size_t index) { return Core().plugIns[index]; }

void Fail(std::size_t index, PlugInStatus status, std::string detail) {
  Info(index).status = status;
  Info(index).detail = std::move(detail);
}

// Closes a library: its callbacks die, its tools and handlers are
// forgotten, the platform lets go of its module.
void CloseLibrary(std::size_t index) {
  PlugInInfo& info = Info(index);
  // A library already closed, or never opened, makes this do nothing, so a second call is
  // harmless.
  if (info.library == nullptr) return;
  const ExtensionId extension = info.extension;
  // Extension 0 means BindAndInit never assigned one, so nothing was registered under it.
  if (extension != 0) {
    ForgetToolsOf(extension);
    ForgetNotificationsOf(extension);
    ForgetHostWindowsOf(extension);
    RetireCallbacks(extension);
  }
  if (info.attached) DetachPlatformModule(info.instance);
  void* handle = info.library;
  // Clearing device and inode stops LoadPlugIn's duplicate check from matching a closed library.
  info.library = nullptr;
  info.attached = false;
  info.unload = 0;
  info.device = 0;
  info.inode = 0;
  info.unloaded = true;
  dlclose(handle);
}

// Calls a plug-in procedure answering a Bool16 through the dispatcher;
// false when it answered false or failed.
template <class F>
bool CallStep(std::size_t index, const char* step, F&& call) {
  Bool16 answer = 0;
  const bool ran = Dispatch(std::string(step) + " of " + Info(index).file, [&] { answer = call(); });
  // The answer stays 0 when Dispatch reports the call failed, so a failing step counts as a
  // refusal.
  return ran && answer != 0;
}

// The steps after dlopen; answers true when the library is to stay loaded.
bool BindAndInit(std::size_t index, PlugInMainProc plugInMain) {
  PlugInInfo& info = Info(index);
  // Each attempt that gets this far takes a new extension id, even if it is refused later.
  info.extension = ++Core().lastExtension;
  const ExtensionId extension = info.extension;
  const UInt32 hostVersion = HostVersion();
  info.hostVersion = hostVersion;

  const HostDataRecord hostData{HostMainWindow(), info.instance};
  UInt32 version = 0;
  GenericProc handshake = nullptr;
  // The plug-in must answer true and also give a handshake procedure.
  if (!CallStep(index, "PlugInMain", [&] { return plugInMain(hostVersion, &version, &handshake, &hostData); }) ||
      handshake == nullptr) {
    Fail(index, PlugInStatus::kMainRefused, "PlugInMain answered false or no handshake procedure");
    return false;
  }
  Info(index).answeredVersion = version;
  // With host 0x20000, a plug-in answering 0x20002 is refused, while one answering 0x20000 or
  // lower goes on at its own version.
  if (version > hostVersion) {
    Fail(index, PlugInStatus::kVersionRefused, "the plug-in asks for a version above the host's");
    return false;
  }

  HandshakeRecord record{version, extension, TableProcs(TableId::Core).data(), 0};
  auto handshakeProc = reinterpret_cast<HandshakeProc>(handshake);
  if (!CallStep(index, "the handshake", [&] { return handshakeProc(version, &record); })) {
    Fail(index, PlugInStatus::kHandshakeRefused, "");
    return false;
  }

  auto setupProc = CallbackAs<SetupProc>(record.setupProc);
  SetupRecord setup{};
  if (setupProc == nullptr) {
    Fail(index, PlugInStatus::kSetupRefused, "the handshake gave no setup procedure");
    return false;
  }
  if (!CallStep(index, "the setup procedure", [&] { return setupProc(version, &setup); })) {
    Fail(index, PlugInStatus::kSetupRefused, "");
    return false;
  }
  const char* name = AtomText(setup.name);
  // An atom with no text gives an empty name.
  Info(index).name = name ? name : "";
  // Stored before notifications and init, so UnloadAllPlugIns still calls it for a plug-in that
  // failed there but stayed loaded.
  Info(index).unload = setup.unload;

  // Zero means the plug-in registers no notifications, and the step is skipped.
  if (setup.notifications != 0) {
    auto notifications = CallbackAs<PlainBoolProc>(setup.notifications);
    if (notifications == nullptr ||
        !CallStep(index, "the notification registration", [&] { return notifications(); })) {
      Fail(index, PlugInStatus::kNotificationsFailed, "");
      return true;
    }
  }
  auto init = CallbackAs<PlainBoolProc>(setup.init);
  if (init == nullptr) {
    Fail(index, PlugInStatus::kInitFailed, "the setup gave no init procedure");
    return true;
  }
  if (!CallStep(index, "the init procedure", [&] { return init(); })) {
    Fail(index, PlugInStatus::kInitFailed, "");
    return true;
  }
  // Only a plug-in that passes every step reaches kLoaded.
  Info(index).status = PlugInStatus::kLoaded;
  return true;
}

}  // namespace

const char* PlugInStatusText(PlugInStatus status) {
  switch (status) {
    case PlugInStatus::kLoaded: return "loaded";
    case PlugInStatus::kNotLoadable: return "not loadable";
    case PlugInStatus::kMainRefused: return "PlugInMain refused";
    case PlugInStatus::kVersionRefused: return "version refused";
    case PlugInStatus::kHandshakeRefused: return "handshake refused";
    case PlugInStatus::kSetupRefused: return "setup refused";
    case PlugInStatus::kNotificationsFailed: return "notification registration failed";
    case PlugInStatus::kInitFailed: return "init failed";
    case PlugInStatus::kAlreadyLoaded: return "already loaded";
  }
  return "?";
}

// For example "foo.api: version refused (the plug-in asks for a version above the host's)"; the
// parentheses are left out when there is no detail.
std::string PlugInRefusal(const PlugInInfo& info) {
  std::string text = info.file + ": " + PlugInStatusText(info.status);
  if (!info.detail.empty()) text += " (" + info.detail + ")";
  return text;
}

// Lists every entry from index `first` on that did not load, joined with "; ", and answers an
// empty text when all of them loaded.
std::string PlugInRefusals(std::size_t first) {
  std::string refused;
  for (std::size_t i = first; i < Core().plugIns.size(); ++i) {
    if (Info(i).status == PlugInStatus::kLoaded) continue;
    refused += (refused.empty() ? "" : "; ") + PlugInRefusal(Info(i));
  }
  return refused;
}

PlugInInfo LoadPlugIn(const std::string& path) {
  CoreState& core = Core();
  PlugInInfo fresh;
  fresh.path = path;
  fresh.file = std::filesystem::path(path).filename().string();
  // The entry is added before any check, so every attempt, refused or not, shows in PlugIns.
  core.plugIns.push_back(fresh);
  const std::size_t index = core.plugIns.size() - 1;

  // dlopen answers the handle it already has for a file it knows (by device
  // and inode, whatever the path): loading it again would run the plug-in's
  // main a second time on the same library and close it twice.
  struct stat file{};
  // When stat fails the duplicate check is skipped, and dlopen then reports the problem.
  if (stat(path.c_str(), &file) == 0) {
    for (std::size_t i = 0; i < index; ++i) {
      const PlugInInfo& loaded = Info(i);
      if (loaded.library != nullptr && loaded.device == file.st_dev && loaded.inode == file.st_ino) {
        Fail(index, PlugInStatus::kAlreadyLoaded,
             "the same file as plug-in " + std::to_string(i + 1) + ", " + Info(i).path);
        return Info(index);
      }
    }
  }

  // A bare name would make dlopen search the library path.
  const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
  // RTLD_NOW resolves every symbol at once, so a missing import fails here; RTLD_LOCAL keeps this
  // library's symbols out of later libraries' lookups.
  void* handle = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();
    Fail(index, PlugInStatus::kNotLoadable, error ? error : "dlopen failed");
    return Info(index);
  }
  auto plugInMain = reinterpret_cast<PlugInMainProc>(dlsym(handle, "PlugInMain"));
  Dl_info where{};
  // dladdr gives the library's base address, which becomes the module's HINSTANCE.
  if (plugInMain == nullptr || dladdr(reinterpret_cast<void*>(plugInMain), &where) == 0) {
    Fail(index, PlugInStatus::kNotLoadable, "the library has no PlugInMain");
    dlclose(handle);
    return Info(index);
  }
  PlugInInfo& info = Info(index);
  info.library = handle;
  // Device and inode are recorded so a later load of the same file under another path is caught.
  info.device = file.st_dev;
  info.inode = file.st_ino;
  info.instance = reinterpret_cast<HINSTANCE>(where.dli_fbase);
  info.attached = true;
  if (!AttachPlatformModule(info.instance)) {
    Fail(index, PlugInStatus::kNotLoadable, "the library's InitInstance answered false");
    CloseLibrary(index);
    return Info(index);
  }

  if (!BindAndInit(index, plugInMain)) CloseLibrary(index);
  return Info(index);
}

int LoadPlugInFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::string> names;
  // Iteration stops at the first error, including one from is_regular_file, and the error is
  // raised below before any plug-in is loaded.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const auto& entry = *it;
    if (entry.path().extension() == ".api" && entry.is_regular_file(error)) {
      names.push_back(entry.path().filename().string());
    }
  }
  if (error) {
    RaiseHostError(kErrFileNotFound, "cannot read the plug-in folder " + folder + ": " + error.message());
  }
  // Sorting by file name gives a fixed load order; only regular files ending in ".api"
  // (case-sensitive) are taken.
  std::sort(names.begin(), names.end());
  int loaded = 0;
  for (const std::string& name : names) {
    if (LoadPlugIn((std::filesystem::path(folder) / name).string()).status == PlugInStatus::kLoaded) {
      ++loaded;
    }
  }
  // Counts only plug-ins that reached kLoaded, not ones that stayed open after failing
  // notifications or init.
  return loaded;
}

const std::vector<PlugInInfo>& PlugIns() { return Core().plugIns; }

const PlugInInfo* PlugInOfExtension(ExtensionId extension) {
  // Extension 0 never belongs to a plug-in.
  if (extension == 0) return nullptr;
  for (const PlugInInfo& info : Core().plugIns) {
    if (info.extension == extension) return &info;
  }
  return nullptr;
}

std::string ExtensionLabel(ExtensionId extension) {
  // The plug-in's file name first, then a test extension's label, else "extension N".
  if (const PlugInInfo* info = PlugInOfExtension(extension)) return info->file;
  const auto& tests = Core().testExtensions;
  if (auto found = tests.find(extension); found != tests.end()) return found->second;
  return "extension " + std::to_string(extension);
}

ExtensionId NewTestExtension(const std::string& label) {
  // Uses the same counter as plug-ins, so a test extension's id never equals a plug-in's.
  const ExtensionId extension = ++Core().lastExtension;
  Core().testExtensions[extension] = label;
  return extension;
}

void UnloadAllPlugIns() {
  CoreState& core = Core();
  // Every unload procedure first, in load order, while all libraries are
  // still there.
  for (std::size_t i = 0; i < core.plugIns.size(); ++i) {
    const PlugInInfo& info = Info(i);
    // Only libraries still open that gave an unload procedure are called.
    if (info.library == nullptr || info.unload == 0) continue;
    auto unload = CallbackAs<PlainBoolProc>(info.unload);
    if (unload != nullptr) CallStep(i, "the unload procedure", [&] { return unload(); });
  }
  // The size is read again on each pass rather than kept from before the unload calls.
  for (std::size_t i = 0; i < Core().plugIns.size(); ++i) CloseLibrary(i);
}

void QuitViewer() {
  // Quit is raised while every plug-in is still loaded, before any unload procedure runs.
  RaiseAppQuit();
  UnloadAllPlugIns();
}

}  // namespace ombra::viewer
