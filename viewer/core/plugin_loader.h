// Loading plug-ins into the viewer.
//
// A plug-in is a shared library (`*.api`) exporting PlugInMain. Loading one:
//   1. dlopen (RTLD_NOW | RTLD_LOCAL) and dlsym of PlugInMain;
//   2. its instance handle (the library's load base) is attached to the
//      platform, which runs the library's application InitInstance (a false
//      answer makes the library not loadable, as on the original system);
//   3. PlugInMain (host version, &version, &handshake, {main window,
//      instance}); the host then speaks the version the plug-in answered,
//      when it is not above the host version;
//   4. the handshake (that version, {version, new ExtensionId, Core table});
//   5. the setup procedure (that version, setup record);
//   6. the notification-registration procedure, when the setup gave one;
//   7. the init procedure.
// Every call into the plug-in goes through the dispatcher: a host error left
// unhandled by the plug-in fails the step (and is reported as an alert).
// A library that fails before or at the setup is unloaded again; one whose
// notification registration or init failed stays loaded, because what it
// registered before the failure stays with the host.
//
// Quitting (QuitViewer): notification 1, then UnloadAllPlugIns: every
// unload procedure in load order, then each library is detached from the
// platform and closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

enum class PlugInStatus {
  kLoaded,             // init answered true
  kNotLoadable,        // dlopen failed, no PlugInMain, or InitInstance refused
  kMainRefused,        // PlugInMain answered false, or no handshake procedure
  kVersionRefused,     // the plug-in answered a version above the host's
  kHandshakeRefused,   // the handshake answered false
  kSetupRefused,       // the setup answered false or was missing
  kNotificationsFailed,// the notification registration answered false
  kInitFailed,         // the init answered false or was missing
  kAlreadyLoaded,      // the same file (by any path) is loaded already
};

// "loaded", "not loadable", "handshake refused", ...
const char* PlugInStatusText(PlugInStatus status);

struct PlugInInfo {
  std::string file;        // file name, e.g. "glintlist32.api"
  std::string path;        // as it was opened
  PlugInStatus status = PlugInStatus::kNotLoadable;
  std::string detail;      // why it failed (dlerror text, ...), or empty
  ExtensionId extension = 0;
  std::string name;        // the text of the setup record's name atom, or empty
  UInt32 hostVersion = 0;  // given to PlugInMain
  UInt32 answeredVersion = 0;  // PlugInMain's out version
  HINSTANCE instance = nullptr;
  void* library = nullptr; // the dlopen handle while loaded (for dlsym in tests)
  bool unloaded = false;   // unloaded again (after a failure, or at quit)
  // The loader's own, while the library is loaded: whether the platform
  // attached its module, its unload procedure, and the file's identity
  // (another path to the same file, a link or another spelling, is the same
  // plug-in).
  bool attached = false;
  Callback unload = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Loads every `*.api` file of a folder in file-name order (byte order of the
// names). Answers how many loaded (status kLoaded). A folder that cannot be
// read raises a HostError (kErrFileNotFound).
int LoadPlugInFolder(const std::string& folder);

// Loads one library; answers a copy of its record (the record itself is kept
// in PlugIns()). A file that is loaded already, under this path or another
// one (a symbolic link, a folder load), is not opened again: the attempt is
// recorded as kAlreadyLoaded, its detail naming the loaded plug-in.
PlugInInfo LoadPlugIn(const std::string& path);

// "FILE: STATUS (DETAIL)" for a library that did not load, for messages.
std::string PlugInRefusal(const PlugInInfo& info);

// The refusals of every library tried from the `first` record of PlugIns()
// on that did not load, joined by "; ", or "" when all of them loaded.
std::string PlugInRefusals(std::size_t first);

// Every library the viewer tried to load, in load order.
const std::vector<PlugInInfo>& PlugIns();

// The plug-in that an extension identifier names, or null.
const PlugInInfo* PlugInOfExtension(ExtensionId extension);

// A short name for messages: the plug-in's file name, or "extension N".
std::string ExtensionLabel(ExtensionId extension);

// A new extension identifier that belongs to no library (for tests that act
// as a plug-in themselves).
ExtensionId NewTestExtension(const std::string& label);

// Notification 1, then UnloadAllPlugIns (declared in core_state.h).
void QuitViewer();

}  // namespace ombra::viewer
