// The deliverable's items in the host's menus: the command item in the
// shared "Ombra" submenu of "Extensions", the About item in
// "AboutExtensions", the preferences item in the shared "Ombra Prefs"
// submenu right after the host's "Prefs" item.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

inline constexpr const char kOmbraMenuName[] = "VELK:OmbraMenu";
inline constexpr const char kOmbraMenuTitle[] = "Ombra";
inline constexpr const char kOmbraPrefsMenuName[] = "VELK:OmbraPrefsMenu";
inline constexpr const char kOmbraPrefsMenuTitle[] = "Ombra Prefs";

Bool16 RegisterOmbraMenuItem();
Bool16 RegisterAboutMenuItem();
Bool16 RegisterPrefsMenuItem();

// Execute procedures of the About and preferences items.
Bool16 ExecuteAboutItem(void* clientData);
Bool16 ExecutePrefsItem(void* clientData);

// The shared "Ombra" submenu, found by name or made and hung into the
// "Extensions" menu at 9999; acquired (release it with ReleaseMenu), or null
// when a host step failed. Used by RegisterOmbraMenuItem and hearthway32.
Menu AcquireOmbraSubmenu(Menubar menubar, Menu extensions);

// The deliverable's menu bitmap, or null when it does not load.
HBITMAP LoadMenuBitmap();

// Adds a made item at the end of a menu, with its three procedures
// (a null procedure is not attached).
void AppendItemWithProcs(Menu menu, MenuItem item, ItemProc execute, ItemProc enabled,
                         ItemProc marked);

}  // namespace ombra::frame
