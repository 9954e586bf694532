#include "start_document/hearthway32/home_menu_item.h"

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/ui/held_menu.h"
#include "frame/ui/menu_items.h"

namespace ombra::hearthway {

namespace {

using frame::GetExtensionId;
using frame::kDeliverable;

// The host's "Extensions" menu, acquired; made (titled "Plug-ins") right
// after the host's "Tools" menu, or at the end of the menubar, when the host
// has none. Null when it cannot be made.
Menu AcquireOrMakeExtensionsMenu(Menubar menubar) {
  if (Menu found = AcroView::AcquireMenuByName(menubar, "Extensions")) return found;
  // Both given back on every way out; the one made is handed to the caller
  // once it is on the menubar.
  frame::HeldMenu made(AcroView::NewMenu("Plug-ins", "Extensions", GetExtensionId()));
  if (made.get() == nullptr) return nullptr;
  Int32 position = 9999;
  if (const frame::HeldMenu tools(AcroView::AcquireMenuByName(menubar, "Tools")); tools.get() != nullptr) {
    position = AcroView::GetMenubarIndex(menubar, tools.get()) + 1;
  }
  AcroView::AddMenuToMenubar(menubar, made.get(), position);
  return made.Release();
}

}  // namespace

Bool16 AddHomeMenuItem() {
  const Menubar menubar = AcroView::GetMenubar();
  if (menubar == nullptr) return 0;
  frame::HeldMenu extensions(AcquireOrMakeExtensionsMenu(menubar));
  if (extensions.get() == nullptr) return 0;
  frame::HeldMenu submenu(frame::AcquireOmbraSubmenu(menubar, extensions.get()));
  if (submenu.get() == nullptr) return 0;
  const HBITMAP picture = frame::LoadMenuBitmap();
  const MenuItem item = AcroView::NewMenuItem(kDeliverable.productName, frame::PlugInName(),
                                              nullptr, 0, 0, 0, picture, GetExtensionId());
  if (item == nullptr) return 0;
  const frame::ItemProcs& procs = kDeliverable.commandItem;
  frame::AppendItemWithProcs(submenu.get(), item, procs.execute, procs.enabled, procs.marked);
  return 1;
}

}  // namespace ombra::hearthway
