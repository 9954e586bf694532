// The host's menubar, menus and menu items (AcroView menu operations).
//
// The host starts with the menus a real one has that plug-ins look for:
//   "File"  File: Open ("Open..."), Close, Print ("Print..."), Quit ("Exit")
//   "Edit"  Edit: Undo, Copy, SelectAll ("Select All"), Prefs ("Preferences...")
//   "View"  View: FirstPage ("First Page"), ... LastPage ("Last Page")
//   "Tools" Tools: Hand, ZoomIn ("Zoom In"), Select ("Select Text")
//   "Extensions" Extensions (plug-ins hang their items here)
//   "Window" Window: Cascade, Tile
//   "Help"  Help: AcroHelp ("Acrobat Help..."), and the item
//           "AboutExtensions" ("About Plug-ins") holding the submenu
//           "AboutExtensions" ("About Plug-ins")
// (name, then title), built from the table of viewer/ui/host_items.h, which
// says what each of the host's own items does. They have no procedures of
// their own: they are always enabled.
//
// Menus and items are viewer objects; a handle that is not a live one is
// refused with a host error. AcquireMenuByName, AcquireMenuItemByName and
// NewMenu give the caller a reference that it gives back with ReleaseMenu
// or ReleaseMenuItem; NewMenuItem gives none. The references still held are
// counted for tests (OutstandingMenuReferences).
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/core/host_settings.h"

namespace ombra {

struct MenuItemRec;

struct MenuRec {
  std::string title;
  std::string name;
  ExtensionId extension = 0;        // 0 for the host's own menus
  std::vector<MenuItemRec*> items;
  MenuItemRec* parentItem = nullptr;  // the item whose submenu it is
  bool onMenubar = false;
  int references = 0;
};

struct ItemProcedure {
  Callback proc = 0;
  void* clientData = nullptr;
};

struct MenuItemRec {
  std::string title;
  std::string name;                 // empty: no name
  MenuRec* submenu = nullptr;
  MenuRec* parent = nullptr;        // the menu holding it
  HBITMAP bitmap = nullptr;
  Bool16 longOnly = 0;
  Int32 shortcut = 0;
  Int32 flags = 0;
  ExtensionId extension = 0;
  bool host = false;                // one of the host's own items
  ItemProcedure execute;
  ItemProcedure enable;
  ItemProcedure mark;
  int references = 0;
};

struct MenubarRec {
  std::vector<MenuRec*> menus;
};

}  // namespace ombra

namespace ombra::viewer {

Menubar TheMenubar();

// Checked access to live objects (kErrBadArgument otherwise).
MenuRec& CheckedMenu(Menu menu, const char* operation);
MenuItemRec& CheckedMenuItem(MenuItem item, const char* operation);

// The menu of the menubar, or submenu at any depth, with this name; null
// when none (no reference is taken).
Menu FindMenuByName(const std::string& name);
MenuItem FindMenuItemByName(const std::string& name);

// An item by its path of titles from the menubar, "/" between the parts:
// "Extensions/Ombra/Glintlist". A part matches an item's title (with "&"
// marks ignored), or, when no title matches, its name. Null when the path
// leads nowhere; `why` then says where it stopped.
MenuItem FindMenuItemByPath(const std::string& path, std::string* why = nullptr);

// The item's enable and mark procedures, run through the dispatcher; an
// item without one is enabled and not marked. A procedure that fails counts
// as disabled / not marked.
bool IsMenuItemEnabled(MenuItem item);
bool IsMenuItemMarked(MenuItem item);

// Runs the item's execute procedure through the dispatcher. One of the
// host's own items without one does what viewer/ui/host_items.h says, and
// its line for the user goes to *said (when given; "" when it has none);
// any other item without one does nothing. Answers false when the procedure
// failed with an error.
bool ExecuteMenuItem(MenuItem item, std::string* said = nullptr);

// The whole menubar as text: one line per menu and item, indented by depth:
//   [2] "Extensions" name=Extensions
//     [0] "Ombra" name=Ombra >
//       [0] "Glintlist" name=VELK_glintroll bitmap
std::string DescribeMenubar();

// References given by Acquire... and NewMenu and not yet released.
int OutstandingMenuReferences();

// Whether the host menus of the settings are in the menubar.
bool HostMenuPresent(HostMenuPart part);

}  // namespace ombra::viewer
