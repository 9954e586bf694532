/*
 * Keeps the host's menu model. UiState owns every menu and item in `menus` and `items`, and their
 * raw pointers are the Menu and MenuItem handles that plug-ins get; no function in this file
 * removes a record. Items point to their parent menu and optional submenu, a submenu points back
 * to its item, and the menubar lists the top-level menus in order. Handles from plug-ins are
 * checked against the owned lists, Acquire, New and Release keep a reference count per record,
 * name lookups walk depth-first from the menubar, and item procedures run through Dispatch.
 */
#include "viewer/ui/menus.h"

#include <algorithm>
#include <sstream>

#include "platform/transcript_text.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/host_items.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

MenuRec* NewMenuRec(UiState& ui, std::string title, std::string name, ExtensionId extension) {
  // The new record goes into the owning list. The pointer returned stays valid as the list grows,
  // because each record lives behind a unique_ptr.
  ui.menus.push_back(std::make_unique<MenuRec>());
  MenuRec* menu = ui.menus.back().get();
  menu->title = std::move(title);
  menu->name = std::move(name);
  menu->extension = extension;
  return menu;
}

// The new item has no parent until InsertItem places it.
MenuItemRec* NewItemRec(UiState& ui, std::string title, std::string name) {
  ui.items.push_back(std::make_unique<MenuItemRec>());
  MenuItemRec* item = ui.items.back().get();
  item->title = std::move(title);
  item->name = std::move(name);
  return item;
}

void InsertItem(MenuRec* menu, MenuItemRec* item, Int32 position) {
  auto& items = menu->items;
  // A negative position, or one past the end, appends. For example, with 3 items position 7
  // inserts at 3, and position 1 inserts between the first and second items.
  const std::size_t at = position < 0 || static_cast<std::size_t>(position) > items.size()
                             ? items.size()
                             : static_cast<std::size_t>(position);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
  // The parent is set here. Callers that take a plug-in's item check beforehand that it has no
  // parent yet.
  item->parent = menu;
}

void RemoveItem(MenuItemRec* item) {
  // An item in no menu is left as it is.
  if (item->parent == nullptr) return;
  auto& items = item->parent->items;
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
  item->parent = nullptr;
}

// The host's menus in their standard menubar order.
const char* const kHostMenuOrder[] = {"File", "Edit", "View", "Tools", "Extensions", "Window", "Help"};

int HostOrder(const MenuRec* menu) {
  // Plug-in menus (extension not 0) and names not in kHostMenuOrder give -1. The 7 is the number
  // of names in kHostMenuOrder.
  if (menu->extension != 0) return -1;
  for (int i = 0; i < 7; ++i) {
    if (menu->name == kHostMenuOrder[i]) return i;
  }
  return -1;
}

// Puts a host menu back in its standard place: before the first host menu
// that comes after it in the standard order.
void RestoreHostMenu(MenubarRec& bar, MenuRec* menu) {
  // For example, with Tools removed the menubar is File Edit View Extensions Window Help. Tools
  // has order 3, the first menu above 3 is Extensions (4), so Tools goes back just before it.
  // Plug-in menus give -1, so they are passed over.
  if (menu->onMenubar) return;
  const int order = HostOrder(menu);
  auto at = std::find_if(bar.menus.begin(), bar.menus.end(),
                         [&](const MenuRec* m) { return HostOrder(m) > order; });
  bar.menus.insert(at, menu);
  menu->onMenubar = true;
}

void RemoveFromMenubar(MenubarRec& bar, MenuRec* menu) {
  // onMenubar is cleared even if the menu was not in the list.
  bar.menus.erase(std::remove(bar.menus.begin(), bar.menus.end(), menu), bar.menus.end());
  menu->onMenubar = false;
}

MenuItemRec* HostItem(UiState& ui, MenuRec* menu, const char* name, const char* title) {
  MenuItemRec* item = NewItemRec(ui, title, name);
  // Marked as a host item so that, with no execute procedure, ExecuteMenuItem runs its built-in
  // action through RunHostItem.
  item->host = true;
  InsertItem(menu, item, static_cast<Int32>(menu->items.size()));
  return item;
}

MenuRec* HostMenu(UiState& ui, const char* name, const char* title) {
  MenuRec* menu = NewMenuRec(ui, title, name, 0);
  ui.menubar.menus.push_back(menu);
  menu->onMenubar = true;
  return menu;
}

// Visits the reachable menus depth-first, menubar order; stops when the
// visitor answers true.
template <class F>
bool VisitMenus(MenuRec* menu, F& visit) {
  // The visitor sees a menu before any submenu of its items, and a true from any depth stops the
  // whole walk.
  if (visit(menu)) return true;
  for (MenuItemRec* item : menu->items) {
    if (item->submenu != nullptr && VisitMenus(item->submenu, visit)) return true;
  }
  return false;
}

template <class F>
void VisitAllMenus(F visit) {
  for (MenuRec* menu : Ui().menubar.menus) {
    if (VisitMenus(menu, visit)) return;
  }
}

// Compares pointers only, so a pointer that was never issued gives false without being
// dereferenced.
bool IsLiveMenu(Menu menu) {
  for (const auto& m : Ui().menus) {
    if (m.get() == menu) return true;
  }
  return false;
}

bool IsLiveItem(MenuItem item) {
  for (const auto& i : Ui().items) {
    if (i.get() == item) return true;
  }
  return false;
}

void CheckMenubar(Menubar menubar, const char* operation) {
  // The single menubar in UiState is the only one accepted.
  if (menubar != &Ui().menubar) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not the host's menubar");
  }
}

std::string WithoutMarks(const std::string& title) {
  std::string plain;
  for (std::size_t i = 0; i < title.size(); ++i) {
    // An '&' followed by a character is dropped and the character kept: "&File" gives "File", "&&"
    // gives "&", and a trailing '&' stays.
    if (title[i] == '&' && i + 1 < title.size()) {
      ++i;
      plain += title[i];
    } else {
      plain += title[i];
    }
  }
  return plain;
}

std::string ItemLabel(const MenuItemRec& item) { return "menu item \"" + item.title + "\""; }

// Gives back one reference that an Acquire operation took on a menu or an
// item (`kind` names it in the error); one never taken is a bad argument.
template <typename Rec>
void GiveBackReference(Rec& rec, const char* operation, const char* kind) {
  // The count never goes below zero: a release with no reference left raises instead.
  if (rec.references <= 0) {
    RaiseHostError(kErrBadArgument,
                   std::string(operation) + ": the " + kind + " \"" + rec.title + "\" was not acquired");
  }
  --rec.references;
}

bool RunItemProc(const ItemProcedure& procedure, const std::string& what, bool whenNone) {
  // No procedure, or one whose library is gone, gives the default. Enable defaults to true and
  // mark to false.
  if (procedure.proc == 0) return whenNone;
  auto proc = CallbackAs<ItemProc>(procedure.proc);
  if (proc == nullptr) return whenNone;  // its library is gone
  Bool16 answer = 0;
  const bool ran = Dispatch(what, [&] { answer = proc(procedure.clientData); });
  // A failure that Dispatch caught gives false, whatever the default is.
  return ran && answer != 0;
}

void Describe(std::ostringstream& out, const MenuRec& menu, int depth) {
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItemRec& item = *menu.items[i];
    // Two spaces of indent per depth, then the item's index within its own menu. A submenu's line
    // names it, and its items follow one level deeper.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << '[' << i << "] "
        << platform::QuoteText(item.title);
    if (!item.name.empty()) out << " name=" << item.name;
    if (item.bitmap != nullptr) out << " bitmap";
    if (item.submenu != nullptr) {
      out << " > " << platform::QuoteText(item.submenu->title) << " name=" << item.submenu->name << '\n';
      Describe(out, *item.submenu, depth + 1);
    } else {
      out << '\n';
    }
  }
}

}  // namespace

// Creates each host menu in kHostMenuOrder and appends the table rows for that menu. It keeps the
// Prefs item and the Extensions and Tools menus, which HostMenuPresent and SetHostMenuPresent
// dereference, so it must run before those calls.
void UiState::BuildMenubar() {
  MenuRec* help = nullptr;
  for (const char* name : kHostMenuOrder) {
    MenuRec* menu = HostMenu(*this, name, name);
    for (const HostItemInfo& host : HostItems()) {
      if (menu->name != host.menu) continue;
      MenuItemRec* item = HostItem(*this, menu, host.name, host.title);
      if (item->name == "Prefs") prefsItem = item;
    }
    if (menu->name == "Extensions") extensionsMenu = menu;
    if (menu->name == "Tools") toolsMenu = menu;
    if (menu->name == "Help") help = menu;
  }
  // The About Plug-ins menu never goes on the menubar itself; it is reached through its item under
  // Help.
  MenuRec* about = NewMenuRec(*this, "About Plug-ins", "AboutExtensions", 0);
  MenuItemRec* aboutItem = HostItem(*this, help, "AboutExtensions", "About Plug-ins");
  aboutItem->submenu = about;
  // Linking it back makes AddMenuToMenubar and NewMenuItem reject this menu, and lets
  // AddMenuItem's loop climb from it to Help.
  about->parentItem = aboutItem;
}

MenuRec& CheckedMenu(Menu menu, const char* operation) {
  // Null or unknown handles raise kErrBadArgument naming the operation.
  if (menu == nullptr || !IsLiveMenu(menu)) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not a menu of the host");
  }
  return *menu;
}

MenuItemRec& CheckedMenuItem(MenuItem item, const char* operation) {
  if (item == nullptr || !IsLiveItem(item)) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not a menu item of the host");
  }
  return *item;
}

Menubar TheMenubar() { return &Ui().menubar; }

Menu FindMenuByName(const std::string& name) {
  Menu found = nullptr;
  // An empty name matches nothing, so menus made with no name are never found.
  if (name.empty()) return nullptr;
  VisitAllMenus([&](MenuRec* menu) {
    if (menu->name != name) return false;
    found = menu;
    return true;
  });
  return found;
}

MenuItem FindMenuItemByName(const std::string& name) {
  MenuItem found = nullptr;
  if (name.empty()) return nullptr;
  // Gives the first item with that name, in depth-first menubar order. Only items in menus
  // reachable from the menubar are searched.
  VisitAllMenus([&](MenuRec* menu) {
    for (MenuItemRec* item : menu->items) {
      if (item->name == name) {
        found = item;
        return true;
      }
    }
    return false;
  });
  return found;
}

MenuItem FindMenuItemByPath(const std::string& path, std::string* why) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/')) parts.push_back(part);
  auto fail = [&](const std::string& text) -> MenuItem {
    if (why != nullptr) *why = text;
    return nullptr;
  };
  if (parts.size() < 2) return fail("\"" + path + "\" is not a path of a menu and an item");

  // The first part names a menu of the menubar.
  MenuRec* menu = nullptr;
  // Titles (without '&' marks) are tried across the whole menubar before names, so a title match
  // wins over an earlier menu's name. For example, "Edit/Preferences..." matches by title and
  // "Edit/Prefs" by name.
  for (int pass = 0; pass < 2 && menu == nullptr; ++pass) {
    for (MenuRec* m : Ui().menubar.menus) {
      if ((pass == 0 ? WithoutMarks(m->title) : m->name) == parts[0]) {
        menu = m;
        break;
      }
    }
  }
  if (menu == nullptr) return fail("no menu \"" + parts[0] + "\" in the menubar");

  MenuItemRec* item = nullptr;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // From the second item part on, the search goes down into the submenu of the item found
    // before; an item with no submenu ends the search with a reason.
    if (item != nullptr) {
      if (item->submenu == nullptr) return fail("\"" + item->title + "\" has no submenu");
      menu = item->submenu;
    }
    item = nullptr;
    for (int pass = 0; pass < 2 && item == nullptr; ++pass) {
      for (MenuItemRec* candidate : menu->items) {
        if ((pass == 0 ? WithoutMarks(candidate->title) : candidate->name) == parts[i]) {
          item = candidate;
          break;
        }
      }
    }
    // The reason goes to `why` only when the caller passed one; the result is null either way.
    if (item == nullptr) return fail("no item \"" + parts[i] + "\" in menu \"" + menu->title + "\"");
  }
  return item;
}

bool IsMenuItemEnabled(MenuItem item) {
  const MenuItemRec& rec = CheckedMenuItem(item, "IsMenuItemEnabled");
  return RunItemProc(rec.enable, "the enable procedure of " + ItemLabel(rec), true);
}

bool IsMenuItemMarked(MenuItem item) {
  const MenuItemRec& rec = CheckedMenuItem(item, "IsMenuItemMarked");
  return RunItemProc(rec.mark, "the mark procedure of " + ItemLabel(rec), false);
}

bool ExecuteMenuItem(MenuItem item, std::string* said) {
  const MenuItemRec& rec = CheckedMenuItem(item, "ExecuteMenuItem");
  // Copied, so the call uses the procedure that was set when it began.
  const ItemProcedure execute = rec.execute;
  if (said != nullptr) said->clear();
  // With no procedure, a host item runs its built-in action and reports its line. A plug-in item
  // does nothing, and both count as success.
  if (execute.proc == 0) {
    const std::string line = rec.host ? RunHostItem(rec.name) : "";
    if (said != nullptr) *said = line;
    return true;
  }
  auto proc = CallbackAs<ItemProc>(execute.proc);
  // A procedure whose library is gone is treated as run.
  if (proc == nullptr) return true;
  // False only when Dispatch caught a failure in the procedure.
  return Dispatch("the execute procedure of " + ItemLabel(rec),
                  [&] { proc(execute.clientData); });
}

std::string DescribeMenubar() {
  std::ostringstream out;
  const auto& menus = Ui().menubar.menus;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    // Top-level menus are listed by index, each followed by its items at depth 1.
    out << '[' << i << "] \"" << menus[i]->title << "\" name=" << menus[i]->name << '\n';
    Describe(out, *menus[i], 1);
  }
  return out.str();
}

int OutstandingMenuReferences() {
  int total = 0;
  // Counts every reference not given back, including the one that NewMenu gives each new menu.
  for (const auto& menu : Ui().menus) total += menu->references;
  for (const auto& item : Ui().items) total += item->references;
  return total;
}

bool HostMenuPresent(HostMenuPart part) {
  UiState& ui = Ui();
  switch (part) {
    case HostMenuPart::kExtensionsMenu: return ui.extensionsMenu->onMenubar;
    case HostMenuPart::kToolsMenu: return ui.toolsMenu->onMenubar;
    // Prefs is present whenever it sits in some menu.
    case HostMenuPart::kPrefsItem: return ui.prefsItem->parent != nullptr;
  }
  return false;
}

void SetHostMenuPresent(HostMenuPart part, bool present) {
  UiState& ui = Ui();
  switch (part) {
    case HostMenuPart::kExtensionsMenu:
    case HostMenuPart::kToolsMenu: {
      MenuRec* menu = part == HostMenuPart::kToolsMenu ? ui.toolsMenu : ui.extensionsMenu;
      if (present) {
        RestoreHostMenu(ui.menubar, menu);
      } else {
        RemoveFromMenubar(ui.menubar, menu);
      }
      break;
    }
    case HostMenuPart::kPrefsItem:
      // Prefs goes back at the end of the host's Edit menu, not at a remembered index. If Edit is
      // not on the menubar, it stays out.
      if (!present) {
        RemoveItem(ui.prefsItem);
      } else if (ui.prefsItem->parent == nullptr) {
        for (MenuRec* menu : ui.menubar.menus) {
          if (menu->extension == 0 && menu->name == "Edit") {
            InsertItem(menu, ui.prefsItem, static_cast<Int32>(menu->items.size()));
            break;
          }
        }
      }
      break;
  }
}

namespace impl::AcroView {

Menubar GetMenubar() { return &Ui().menubar; }

Menu AcquireMenuByName(Menubar menubar, const char* name) {
  CheckMenubar(menubar, "AcroView.AcquireMenuByName");
  if (name == nullptr) RaiseHostError(kErrBadArgument, "AcroView.AcquireMenuByName: no name");
  Menu menu = FindMenuByName(name);
  // Nothing found gives null, and no reference is taken.
  if (menu != nullptr) ++menu->references;
  return menu;
}

MenuItem AcquireMenuItemByName(Menubar menubar, const char* name) {
  CheckMenubar(menubar, "AcroView.AcquireMenuItemByName");
  if (name == nullptr) RaiseHostError(kErrBadArgument, "AcroView.AcquireMenuItemByName: no name");
  MenuItem item = FindMenuItemByName(name);
  if (item != nullptr) ++item->references;
  return item;
}

Int32 GetMenubarIndex(Menubar menubar, Menu menu) {
  CheckMenubar(menubar, "AcroView.GetMenubarIndex");
  CheckedMenu(menu, "AcroView.GetMenubarIndex");
  const auto& menus = menubar->menus;
  auto at = std::find(menus.begin(), menus.end(), menu);
  // -1 for a menu that is not on the menubar, such as a submenu or a removed menu.
  return at == menus.end() ? -1 : static_cast<Int32>(at - menus.begin());
}

void AddMenuToMenubar(Menubar menubar, Menu menu, Int32 position) {
  CheckMenubar(menubar, "AcroView.AddMenuToMenubar");
  MenuRec& rec = CheckedMenu(menu, "AcroView.AddMenuToMenubar");
  // A submenu of an item cannot also be a top-level menu.
  if (rec.onMenubar || rec.parentItem != nullptr) {
    RaiseHostError(kErrBadArgument, "AcroView.AddMenuToMenubar: the menu \"" + rec.title +
                                        "\" is in the menubar already");
  }
  auto& menus = menubar->menus;
  // The position is clamped as InsertItem does: negative or past the end appends.
  const std::size_t at = position < 0 || static_cast<std::size_t>(position) > menus.size()
                             ? menus.size()
                             : static_cast<std::size_t>(position);
  menus.insert(menus.begin() + static_cast<std::ptrdiff_t>(at), menu);
  rec.onMenubar = true;
}

Menu NewMenu(const char* title, const char* name, ExtensionId extension) {
  if (title == nullptr) RaiseHostError(kErrBadArgument, "AcroView.NewMenu: no title");
  MenuRec* menu = NewMenuRec(Ui(), title, name == nullptr ? "" : name, extension);
  // A new menu starts with one reference and is placed nowhere; a null name becomes "".
  menu->references = 1;
  return menu;
}

void ReleaseMenu(Menu menu) {
  GiveBackReference(CheckedMenu(menu, "AcroView.ReleaseMenu"), "AcroView.ReleaseMenu", "menu");
}

Int32 GetMenuItemCount(Menu menu) {
  return static_cast<Int32>(CheckedMenu(menu, "AcroView.GetMenuItemCount").items.size());
}

Int32 GetMenuItemIndex(Menu menu, MenuItem item) {
  const MenuRec& rec = CheckedMenu(menu, "AcroView.GetMenuItemIndex");
  CheckedMenuItem(item, "AcroView.GetMenuItemIndex");
  auto at = std::find(rec.items.begin(), rec.items.end(), item);
  return at == rec.items.end() ? -1 : static_cast<Int32>(at - rec.items.begin());
}

void AddMenuItem(Menu menu, MenuItem item, Int32 position) {
  MenuRec& menuRec = CheckedMenu(menu, "AcroView.AddMenuItem");
  MenuItemRec& itemRec = CheckedMenuItem(item, "AcroView.AddMenuItem");
  if (itemRec.parent != nullptr) {
    RaiseHostError(kErrBadArgument, "AcroView.AddMenuItem: the item \"" + itemRec.title +
                                        "\" is in a menu already");
  }
  // An item may not hold, through its submenu, the menu it goes into.
  for (MenuRec* m = &menuRec; m != nullptr; m = m->parentItem ? m->parentItem->parent : nullptr) {
    if (m == itemRec.submenu) {
      RaiseHostError(kErrBadArgument, "AcroView.AddMenuItem: the item \"" + itemRec.title +
                                          "\" would hold its own menu");
    }
  }
  InsertItem(&menuRec, &itemRec, position);
}

MenuItem NewMenuItem(const char* title, const char* name, Menu submenu, Bool16 longOnly,
                     Int32 shortcut, Int32 flags, HBITMAP bitmap, ExtensionId extension) {
  if (title == nullptr) RaiseHostError(kErrBadArgument, "AcroView.NewMenuItem: no title");
  if (submenu != nullptr) {
    MenuRec& sub = CheckedMenu(submenu, "AcroView.NewMenuItem");
    // A submenu may have only one place, under one item or on the menubar.
    if (sub.parentItem != nullptr || sub.onMenubar) {
      RaiseHostError(kErrBadArgument, "AcroView.NewMenuItem: the submenu \"" + sub.title +
                                          "\" has a place already");
    }
  }
  MenuItemRec* item = NewItemRec(Ui(), title, name == nullptr ? "" : name);
  item->submenu = submenu;
  // Links both ways, so GetParentMenu and the AddMenuItem check can follow the chain.
  if (submenu != nullptr) submenu->parentItem = item;
  item->longOnly = longOnly;
  item->shortcut = shortcut;
  item->flags = flags;
  item->bitmap = bitmap;
  item->extension = extension;
  return item;
}

void ReleaseMenuItem(MenuItem item) {
  GiveBackReference(CheckedMenuItem(item, "AcroView.ReleaseMenuItem"), "AcroView.ReleaseMenuItem", "item");
}

void SetMenuItemExecuteProc(MenuItem item, Callback proc, void* clientData) {
  // Setting proc to 0 brings back the default behaviour: host action for execute, enabled,
  // unmarked.
  CheckedMenuItem(item, "AcroView.SetMenuItemExecuteProc").execute = {proc, clientData};
}

void SetMenuItemEnableProc(MenuItem item, Callback proc, void* clientData) {
  CheckedMenuItem(item, "AcroView.SetMenuItemEnableProc").enable = {proc, clientData};
}

void SetMenuItemMarkProc(MenuItem item, Callback proc, void* clientData) {
  CheckedMenuItem(item, "AcroView.SetMenuItemMarkProc").mark = {proc, clientData};
}

// Null for an item that is in no menu.
Menu GetParentMenu(MenuItem item) { return CheckedMenuItem(item, "AcroView.GetParentMenu").parent; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
