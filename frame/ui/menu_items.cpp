/*
 * Puts the deliverable's items into the host's menus. Each Register function fetches the menubar,
 * acquires its target menu through a HeldMenu so it is released on every return, makes the item
 * and appends it. The shared submenus are looked up by name first, so the first registration makes
 * and hangs them and later ones add into them. A submenu a helper hands out comes acquired, and
 * the caller holds it in its own HeldMenu.
 */
#include "frame/ui/menu_items.h"

#include <string>

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/ui/about_dialog.h"
#include "frame/ui/held_menu.h"
#include "frame/ui/module_resources.h"

namespace ombra::frame {

namespace {

// Makes the parent item of a new "Ombra Prefs" submenu and inserts it right
// after the host's "Prefs" item; false when a host step failed.
bool HangAfterPrefsItem(Menubar menubar, Menu submenu) {
  const MenuItem parent = AcroView::NewMenuItem(kOmbraPrefsMenuTitle, kOmbraPrefsMenuTitle,
                                                submenu, 0, 0, 0, nullptr, GetExtensionId());
  if (parent == nullptr) return false;
  // The host's Prefs item is needed only to find its menu and its position, so it is released when
  // the function returns.
  HeldMenuItem prefs(AcroView::AcquireMenuItemByName(menubar, "Prefs"));
  if (prefs.get() == nullptr) return false;
  const Menu prefsMenu = AcroView::GetParentMenu(prefs.get());
  if (prefsMenu == nullptr) return false;
  // Index plus one puts the new parent right below Prefs; with Prefs at index 3, it goes in at 4.
  AcroView::AddMenuItem(prefsMenu, parent, AcroView::GetMenuItemIndex(prefsMenu, prefs.get()) + 1);
  return true;
}

// The "Ombra Prefs" submenu, found or made and hung right after the host's
// "Prefs" item; acquired, or null.
Menu AcquireOmbraPrefsSubmenu(Menubar menubar) {
  // A submenu that already exists is returned acquired and is not hung again.
  if (Menu found = AcroView::AcquireMenuByName(menubar, kOmbraPrefsMenuName)) return found;
  // Given back when it cannot be hung, or a host error comes first.
  HeldMenu submenu(AcroView::NewMenu(kOmbraPrefsMenuTitle, kOmbraPrefsMenuName, GetExtensionId()));
  if (submenu.get() == nullptr) return nullptr;
  if (!HangAfterPrefsItem(menubar, submenu.get())) return nullptr;
  // Release leaves the acquisition to the caller instead of to the holder's destructor.
  return submenu.Release();
}

}  // namespace

HBITMAP LoadMenuBitmap() { return LoadModuleBitmap(kDeliverable.menuBitmapId); }

Menu AcquireOmbraSubmenu(Menubar menubar, Menu extensions) {
  if (Menu found = AcroView::AcquireMenuByName(menubar, kOmbraMenuName)) return found;
  // Given back when it cannot be hung, or a host error comes first.
  HeldMenu submenu(AcroView::NewMenu(kOmbraMenuTitle, kOmbraMenuName, GetExtensionId()));
  if (submenu.get() == nullptr) return nullptr;
  const MenuItem parent = AcroView::NewMenuItem(kOmbraMenuTitle, kOmbraMenuTitle, submenu.get(), 0,
                                                0, 0, nullptr, GetExtensionId());
  if (parent == nullptr) return nullptr;
  AcroView::AddMenuItem(extensions, parent, 9999);
  return submenu.Release();
}

void AppendItemWithProcs(Menu menu, MenuItem item, ItemProc execute, ItemProc enabled,
                         ItemProc marked) {
  if (execute != nullptr) AcroView::SetMenuItemExecuteProc(item, CallbackOf(execute), nullptr);
  if (enabled != nullptr) AcroView::SetMenuItemEnableProc(item, CallbackOf(enabled), nullptr);
  if (marked != nullptr) AcroView::SetMenuItemMarkProc(item, CallbackOf(marked), nullptr);
  // Count plus one as the index appends after the last item; the procedures are attached before
  // the item is added to the menu.
  AcroView::AddMenuItem(menu, item, AcroView::GetMenuItemCount(menu) + 1);
}

Bool16 RegisterOmbraMenuItem() {
  const Menubar menubar = AcroView::GetMenubar();
  if (menubar == nullptr) return 0;
  HeldMenu extensions(AcroView::AcquireMenuByName(menubar, "Extensions"));
  if (extensions.get() == nullptr) return 0;
  // AcquireOmbraSubmenu returns its submenu acquired, so this holder gives that reference back
  // when registration ends, whichever way it ends.
  HeldMenu submenu(AcquireOmbraSubmenu(menubar, extensions.get()));
  if (submenu.get() == nullptr) return 0;
  const HBITMAP bitmap = LoadMenuBitmap();
  const MenuItem item = AcroView::NewMenuItem(kDeliverable.productName, PlugInName(), nullptr, 0,
                                              0, 0, bitmap, GetExtensionId());
  if (item == nullptr) return 0;
  const ItemProcs& procs = kDeliverable.commandItem;
  AppendItemWithProcs(submenu.get(), item, procs.execute, procs.enabled, procs.marked);
  return 1;
}

Bool16 RegisterAboutMenuItem() {
  const Menubar menubar = AcroView::GetMenubar();
  if (menubar == nullptr) return 0;
  HeldMenu about(AcroView::AcquireMenuByName(menubar, "AboutExtensions"));
  if (about.get() == nullptr) return 0;
  // For a productName X the title reads "About X...".
  const std::string title = std::string("About ") + kDeliverable.productName + "...";
  const MenuItem item =
      AcroView::NewMenuItem(title.c_str(), nullptr, nullptr, 0, 0, 0, nullptr, GetExtensionId());
  if (item == nullptr) return 0;
  AcroView::SetMenuItemExecuteProc(item, CallbackOf(&ExecuteAboutItem), nullptr);
  AcroView::AddMenuItem(about.get(), item, 9999);
  return 1;
}

Bool16 RegisterPrefsMenuItem() {
  const Menubar menubar = AcroView::GetMenubar();
  if (menubar == nullptr) return 0;
  HeldMenu submenu(AcquireOmbraPrefsSubmenu(menubar));
  if (submenu.get() == nullptr) return 0;
  const HBITMAP bitmap = LoadMenuBitmap();
  // The preferences item shows the product name followed by an ellipsis and carries the menu
  // bitmap; only its execute procedure is attached.
  const std::string title = std::string(kDeliverable.productName) + "...";
  const MenuItem item = AcroView::NewMenuItem(title.c_str(), PlugInName(), nullptr, 0, 0, 0,
                                              bitmap, GetExtensionId());
  if (item == nullptr) return 0;
  AppendItemWithProcs(submenu.get(), item, &ExecutePrefsItem, nullptr, nullptr);
  return 1;
}

Bool16 ExecuteAboutItem(void*) { return RunAboutDialog(nullptr); }

Bool16 ExecutePrefsItem(void*) {
  // Answers 0 when the deliverable has no Preferences runner, and nothing opens.
  return kDeliverable.runPrefsDialog != nullptr ? kDeliverable.runPrefsDialog(nullptr) : 0;
}

}  // namespace ombra::frame
