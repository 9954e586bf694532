// State of the viewer's core subsystem (see viewer/core/viewer_state.h):
// atoms, callbacks, exception frames, host settings, the host's memory and
// paths, and the loaded plug-ins.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/plugin_loader.h"

namespace ombra {
// A path of the host's default file system: a file path text.
struct PathRec {
  std::string text;
};
// The host's one file system.
struct FileSystemRec {
  const char* name = "default";
};
}  // namespace ombra

namespace ombra::viewer {

struct CallbackEntry {
  ExtensionId extension = 0;
  GenericProc proc = nullptr;
  bool live = true;  // false once the library of its extension is unloaded
};

// One entry of the exception-frame stack: a plug-in's frame, or a barrier
// that the viewer pushes while it calls into a plug-in (a host error inside
// that call must not jump over the viewer's own frames to an older frame).
struct FrameEntry {
  ExceptionFrame* frame = nullptr;  // null for a barrier
  ExceptionRestoreProc restore = nullptr;
};

struct HostSettingsState {
  std::map<std::string, std::string> properties{{"Product", "Exchange"}, {"CanEdit", "1"}};
  Int16 viewerMajor = 3;
  Int16 viewerMinor = 0;
  std::array<std::vector<UInt32>, kTableCount> tableVersions = DefaultTableVersions();
  UInt32 hostVersion = 0x20000;

  static std::array<std::vector<UInt32>, kTableCount> DefaultTableVersions() {
    std::array<std::vector<UInt32>, kTableCount> v;
    for (auto& t : v) t = {0x20002};
    v[static_cast<int>(TableId::Core)] = {0x20000};
    return v;
  }
};

struct CoreState {
  CoreState() = default;
  CoreState(const CoreState&) = delete;
  CoreState& operator=(const CoreState&) = delete;
  ~CoreState();  // frees the host memory blocks still outstanding, closes the main window

  // Atoms: atom N names atomTexts[N - 1]; a deque keeps the texts in place.
  std::deque<std::string> atomTexts;
  std::unordered_map<std::string, Atom> atoms;

  // Callbacks: handle N is callbacks[N - 1].
  std::vector<CallbackEntry> callbacks;

  std::vector<FrameEntry> frames;
  Int32 exceptionCode = 0;

  HostSettingsState settings;

  // Injected host errors: calls left until the failing one, per operation.
  std::map<OperationId, Int32> injectedFailures;
  // Plug-in calls per operation since the last count was taken, by table
  // and selector (host_call_counts.h).
  std::array<std::vector<std::uint64_t>, kTableCount> hostCalls;

  // AcroSupport memory: every outstanding block and its size.
  std::unordered_map<void*, std::size_t> blocks;
  Int32 allocationsBeforeFailure = -1;  // -1: never fail
  std::size_t reallocations = 0;        // ReallocMemory calls

  FileSystemRec fileSystem;
  std::map<PathRec*, std::unique_ptr<PathRec>> paths;

  // Every plug-in the viewer tried to load, in load order, with its library
  // while it is loaded.
  std::vector<PlugInInfo> plugIns;
  ExtensionId lastExtension = 0;
  HWND mainWindow = nullptr;  // the host's main window (main_window.cpp)
  std::map<ExtensionId, std::string> testExtensions;
};

}  // namespace ombra::viewer

namespace ombra::viewer {
// Calls the unload procedure of every loaded plug-in and unloads the
// libraries (viewer/core/plugin_loader.cpp).
void UnloadAllPlugIns();
}  // namespace ombra::viewer
