// The host's own menu items and toolbar buttons, and what each does when the
// user picks it. The menubar is built from this table (menus.h), and a
// toolbar button of the host does what the item of the same name does
// (toolbar.h).
//
//   Hand                  makes the host's Hand tool active through
//                         SetActiveTool (tools.h): the tool that was active
//                         is deactivated (its deactivate procedure runs), as
//                         at any change of tool
//   FirstPage, PrevPage,  turn the front page view to the first, previous,
//   NextPage, LastPage    next or last page and draw it, as `page` does (on
//                         the first page Previous Page, on the last Next
//                         Page, leaves it there)
//   ZoomIn                doubles the front page view's zoom, up to the
//                         largest (64), and draws it, as `zoom` does
//   every other item      nothing: this viewer does not do it
//
// Each run answers the one line it has for the user, "" when it has none:
//   "Print: not done by this viewer"   an item this viewer does not do
//   "Next Page: no document is open"   a page or zoom item with no document
// (the item's title without its "...", for the button too). An item or a
// button to which a plug-in gave an execute procedure runs that procedure
// instead (menus.h, toolbar.h).
#pragma once

#include <span>
#include <string>

namespace ombra::viewer {

enum class HostAction { kNotDone, kHandTool, kFirstPage, kPrevPage, kNextPage, kLastPage, kZoomIn };

struct HostItemInfo {
  const char* menu;   // the name of the menu of the menubar that holds it
  const char* name;   // the item's name, and the host button's of that name
  const char* title;  // the item's title
  HostAction action;
};

// Every host item that does not hold a submenu, in menubar order.
std::span<const HostItemInfo> HostItems();

// Does what the host item of this name does; answers its line for the user
// ("" for none, and for a name that is not a host item's).
std::string RunHostItem(const std::string& name);

}  // namespace ombra::viewer
