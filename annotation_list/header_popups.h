// The popups of the list window's four column headers (Type, Page,
// Information, Created) and what a picked item does to the filter state.
//
// Each popup is built afresh from the state when its header is clicked: a
// grayed first item shows the filter in force, the other items offer the
// choices. A picked item comes back to the list window as a command, which
// ApplyHeaderCommand turns into a change of the state (for some items after
// a small dialog) and tells whether the list must be rebuilt.
#pragma once

#include <string>
#include <vector>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filter_choices.h"
#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::glintlist {

struct PopupItem {
  UINT id = 0;  // 0 for a separator
  std::string text;
  bool grayed = false;
  bool separator = false;
};

// The Type popup offers entries 0 to 996 of the subtype table: entry 997
// would get the id 41000 of the Page popup's first item.
inline constexpr std::size_t kMaxTypeItems = kPageShown - kFirstTypeItem;

// `subtypes` is the subtype table in order. A `typeChoice` naming no entry
// shows an empty chosen item.
std::vector<PopupItem> TypePopupItems(const AnnotListSettings& s, const std::vector<std::string>& subtypes);
std::vector<PopupItem> PagePopupItems(const AnnotListSettings& s, Int32 pageCount);
// An `informationChoice` other than the contains choices and
// kAllInformation is set to kAllInformation here (in memory only) and the
// chosen item reads "Error Unknown Information".
std::vector<PopupItem> InformationPopupItems(AnnotListSettings& s);
std::vector<PopupItem> CreatedPopupItems(const AnnotListSettings& s);

// Builds the menu, tracks it with its top-left corner at the header
// button's bottom-left corner (left-aligned, the right button also picks),
// owned by `owner`, and destroys it when tracking ends. A picked item has
// reached the owner as a command by then. Nothing when the menu cannot be
// made.
void TrackHeaderPopup(HWND owner, HWND headerButton, const std::vector<PopupItem>& items);

enum class HeaderCommand {
  kNotAPopupItem,  // goes to the standard command routing as it is
  kCancelled,      // a dialog was cancelled: nothing changes, not passed on
  kUnchanged,      // passed on, nothing to rebuild
  kRebuild,        // the state changed: rebuild the list, then pass it on
};

// What the popup command `id` (notification code `code`) does; runs the
// page, range, contains and date dialogs where the item asks for them.
HeaderCommand ApplyHeaderCommand(UINT id, UINT code);

}  // namespace ombra::glintlist
