// State of the viewer's ui subsystem (see viewer/core/viewer_state.h):
// menus, toolbar, alerts, tools, notifications, the modifier keys and the
// progress monitor.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/host_windows.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/notifications.h"
#include "viewer/ui/progress.h"
#include "viewer/ui/toolbar.h"

namespace ombra::viewer {

struct UiState {
  UiState();
  UiState(const UiState&) = delete;
  UiState& operator=(const UiState&) = delete;
  ~UiState();

  // Menus: every menu and item ever made, owned here.
  MenubarRec menubar;
  std::vector<std::unique_ptr<MenuRec>> menus;
  std::vector<std::unique_ptr<MenuItemRec>> items;
  // The host's own menus and items that settings can take away.
  MenuRec* extensionsMenu = nullptr;
  MenuRec* toolsMenu = nullptr;
  MenuItemRec* prefsItem = nullptr;

  // Toolbar.
  ToolbarRec toolbar;
  std::vector<std::unique_ptr<ToolButtonRec>> buttons;

  // Alerts, notes, reported failures.
  std::vector<ShownRecord> shown;
  std::deque<Int32> alertAnswers;
  std::function<void(const ShownRecord&)> shownSink;

  // Tools.
  ToolRecord handTool{};
  std::vector<ToolRecord*> tools;
  ToolRecord* activeTool = nullptr;
  bool activeToolPersistent = false;

  // Notifications.
  std::vector<NotificationHandler> handlers;
  Int32 notificationErrorCode = 0;
  int notificationDepth = 0;

  Int32 modifierKeys = 0;

  // Host windows made from platform windows.
  std::vector<std::unique_ptr<HostWindowRec>> hostWindows;
  // The window of "another program" that may hold the clipboard open.
  HWND otherProgramWindow = nullptr;

  // The progress monitor: what it was told.
  ProgressState progress;

  // Builds the host's menubar, toolbar and tool (once every subsystem's
  // state exists: the toolbar needs atoms).
  void BuildHostUi();

 private:
  void BuildMenubar();
  void BuildToolbar();
};

}  // namespace ombra::viewer
