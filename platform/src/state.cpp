/*
 * Keeps the single State object and finds windows, graphics objects and device contexts by handle
 * in its current live maps. It resets the live part for tests and holds the host's settings
 * folder, profile paths, screen size, DPI and last error. Everything here reads Live() or
 * Lasting() at each call, never a saved reference.
 */
#include "state.h"

#include <cstdlib>

#include "platform/gdi_objects.h"
#include "platform/setup.h"
#include "platform/wnd.h"

namespace platform::internal {

State& GetState() {
  // Made once, never destroyed: see state.h.
  static State* state = new State();
  return *state;
}

Window* FindWindow(HWND handle) {
  // A null handle finds nothing; any other handle is looked up by HandleKey, the handle shifted
  // right four bits.
  if (handle == nullptr) return nullptr;
  auto& windows = Live().windows;
  auto found = windows.find(HandleKey(handle));
  return found == windows.end() ? nullptr : found->second.get();
}

GdiObject* FindGdiObject(HGDIOBJ handle) {
  if (handle == nullptr) return nullptr;
  auto& objects = Live().gdiObjects;
  auto found = objects.find(HandleKey(handle));
  return found == objects.end() ? nullptr : found->second.get();
}

DeviceContext* FindDC(HDC handle) {
  if (handle == nullptr) return nullptr;
  auto& dcs = Live().dcs;
  auto found = dcs.find(HandleKey(handle));
  return found == dcs.end() ? nullptr : found->second.get();
}

void SetError(DWORD error) { Live().lastError = error; }

}  // namespace platform::internal

namespace platform {

using namespace internal;

// Only the live part is replaced; modules, their resources and the host's settings stay as they
// are.
void ResetForTest() {
  State& state = GetState();
  // Detach every class-library object first, so that nothing that is torn
  // down below calls back into the state being replaced.
  for (auto& [key, window] : state.live->windows) {
    if (window->object != nullptr) window->object->m_hWnd = nullptr;
    if (window->wrapper) window->wrapper->m_hWnd = nullptr;
  }
  for (auto& [key, dc] : state.live->dcs) {
    if (dc->object) dc->object->m_hDC = nullptr;
  }
  // The new live state is in place before the old one is destroyed, so destructors that run during
  // the reset see an empty state rather than a half-destroyed one.
  std::unique_ptr<LiveState> old = std::move(state.live);
  state.live = std::make_unique<LiveState>();
  old.reset();
}

void SetSettingsFolder(const std::string& path) { Lasting().settingsFolder = path; }

void SetProfileFailureReporter(ProfileFailureReporter reporter) {
  Lasting().profileFailureReporter = std::move(reporter);
}

// The folder is chosen in this order: the one set explicitly, then $XDG_CONFIG_HOME/ombra, then
// $HOME/.config/ombra, then ./.config/ombra. An empty environment value counts as unset.
std::string SettingsFolder() {
  const std::string& folder = Lasting().settingsFolder;
  if (!folder.empty()) return folder;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] != '\0') return std::string(config) + "/ombra";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && home[0] != '\0' ? home : ".") + "/.config/ombra";
}

std::string ProfilePath(const std::string& fileName) {
  // A name containing '/' is taken as a path as it stands. Otherwise it goes into the settings
  // folder: "app.ini" with the folder "/cfg" gives "/cfg/app.ini".
  if (fileName.find('/') != std::string::npos) return fileName;
  std::string folder = SettingsFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + fileName;
}

void SetScreenSize(int width, int height) {
  Live().screenWidth = width;
  Live().screenHeight = height;
}

// One value sets both axes; ScreenDpi answers the vertical one.
void SetScreenDpi(int dpi) { SetScreenDpi(dpi, dpi); }

int ScreenDpi() { return Live().dpiY; }

void SetScreenDpi(int dpiX, int dpiY) {
  Live().dpiX = dpiX;
  Live().dpiY = dpiY;
}

}  // namespace platform

// The error lives in the live state, so ResetForTest sets it back to 0.
DWORD GetLastError() { return platform::internal::Live().lastError; }
void SetLastError(DWORD error) { platform::internal::Live().lastError = error; }
