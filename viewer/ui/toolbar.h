// The host's toolbar and its buttons (AcroView toolbar operations).
//
// The host starts with these entries, by name atom (":" marks a separator):
//   Open, Print, :endFileGroup, Hand, ZoomIn, Select, :endToolsGroup,
//   FirstPage, PrevPage, NextPage, LastPage
// where "endToolsGroup" is the separator that ends the tool buttons. The
// host's own buttons have no procedures (enabled, not marked); each does
// what the host's menu item of the same name does (viewer/ui/host_items.h).
//
// Room: the toolbar has a number of free slots (16 at start, settable); a
// button or a separator on the toolbar takes one slot. ToolbarHasRoom
// (toolbar, buttons, separators) answers whether buttons + separators slots
// are free. AddToolbarButton places a button even without room (the host
// then shows the toolbar overfull; the callers ask first).
//
// Buttons are viewer objects that live until the viewer is reset, on or off
// the toolbar. GetToolbarButtonByName and EnumToolbarButtons see only the
// buttons on the toolbar.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/ui/menus.h"

namespace ombra {

struct ToolButtonRec {
  Atom name = kNullAtom;
  HBITMAP bitmap = nullptr;
  Bool16 external = 0;
  bool separator = false;
  bool onToolbar = false;
  bool host = false;  // one of the host's own buttons
  ItemProcedure execute;
  ItemProcedure enable;
  ItemProcedure mark;
  std::string helpText;
};

struct ToolbarRec {
  std::vector<ToolButtonRec*> buttons;  // in toolbar order
  int capacity = 0;                     // slots in all; free = capacity - size
  int updates = 0;                      // UpdateToolbar calls
};

}  // namespace ombra

namespace ombra::viewer {

Toolbar TheToolbar();

ToolButtonRec& CheckedToolButton(ToolButton button, const char* operation);

// The button on the toolbar with this name, or null.
ToolButton FindToolbarButton(const std::string& name);

// Free slots of the toolbar now.
int ToolbarFreeSlots();

// How many times UpdateToolbar ran.
int ToolbarUpdateCount();

// The buttons' procedures, through the dispatcher (as for menu items; a
// host's button without an execute procedure does what its item does and
// gives its line in *said, see ExecuteMenuItem).
bool IsToolButtonEnabled(ToolButton button);
bool IsToolButtonMarked(ToolButton button);
bool ExecuteToolButton(ToolButton button, std::string* said = nullptr);

// The name of a button as text ("" for an unnamed one).
std::string ToolButtonName(ToolButton button);

// The toolbar as text, one line per entry in order:
//   [3] Hand enabled
//   [6] endToolsGroup separator
//   [7] VELK:glintroll "Shows annotation information" enabled marked bitmap
std::string DescribeToolbar();

}  // namespace ombra::viewer
