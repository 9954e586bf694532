#include "annotation_list/header_popups.h"

#include <algorithm>
#include <cstdio>

#include "annotation_list/date_filter_dialog.h"
#include "annotation_list/page_filter_dialogs.h"
#include "annotation_list/query_line.h"
#include "annotation_list/subtype_table.h"
#include "annotation_list/text_filter_dialog.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace ombra::glintlist {

namespace {

PopupItem Item(UINT id, std::string text, bool grayed = false) {
  PopupItem item;
  item.id = id;
  item.text = std::move(text);
  item.grayed = grayed;
  return item;
}

PopupItem Separator() {
  PopupItem item;
  item.separator = true;
  return item;
}

std::string ContainsText(Int32 choice) {
  char text[kContainsTextSize];
  ReadContainsString(choice, text);
  return text;
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

std::vector<PopupItem> TypePopupItems(const AnnotListSettings& s, const std::vector<std::string>& subtypes) {
  std::string chosen = "All Types";
  if (s.typeChoice != -1) {
    // A position from the file may name no entry: nothing is read then.
    const Int32 entry = TypeChoicePosition(s.typeChoice);
    chosen = entry >= 0 && static_cast<std::size_t>(entry) < subtypes.size() ? subtypes[static_cast<std::size_t>(entry)]
                                                                            : std::string();
    if (chosen == "Text") chosen = "Note";
  }
  std::vector<PopupItem> items{Item(40000, chosen, true), Separator()};
  const std::size_t offered = std::min(subtypes.size(), kMaxTypeItems);
  for (std::size_t i = 0; i < offered; ++i) items.push_back(Item(40003 + static_cast<UINT>(i), ShortTypeName(subtypes[i])));
  items.push_back(Separator());
  items.push_back(Item(40001, "All Types"));
  return items;
}

std::vector<PopupItem> PagePopupItems(const AnnotListSettings& s, Int32 pageCount) {
  std::string chosen;
  switch (s.onPageChoice) {
    case 3: chosen = "Only on Page " + Number(static_cast<long long>(s.frompage) + 1); break;
    case 4: chosen = "After Page " + Number(s.frompage); break;
    case 5: chosen = "Before Page " + Number(static_cast<long long>(s.topage) + 2); break;
    case 6:
      chosen = "From " + Number(std::min<long long>(static_cast<long long>(s.frompage) + 1, pageCount)) + " to " +
               Number(std::min<long long>(static_cast<long long>(s.topage) + 1, pageCount));
      break;
    default: chosen = "All Pages"; break;
  }
  return {Item(41000, chosen, true), Separator(),         Item(41001, "Only on Page..."),
          Item(41002, "After Page..."), Item(41003, "Before Page..."), Item(41004, "From __ to __..."),
          Separator(),                Item(41005, "All Pages")};
}

std::vector<PopupItem> InformationPopupItems(AnnotListSettings& s) {
  std::string chosen;
  if (s.informationChoice == 8) {
    chosen = "All Information";
  } else if (s.informationChoice >= 3 && s.informationChoice <= 5) {
    chosen = "Contains \"" + ContainsText(s.informationChoice) + "\"";  // shown whole
  } else {
    s.informationChoice = 8;
    chosen = "Error Unknown Information";
  }
  std::vector<PopupItem> items{Item(42000, chosen, true), Separator()};
  for (Int32 choice = 3; choice <= 5; ++choice) {
    const std::string text = ContainsText(choice);
    items.push_back(Item(42001 + static_cast<UINT>(choice - 3), text, text == kNoContainsText));
  }
  items.push_back(Item(42004, "Other..."));
  items.push_back(Separator());
  items.push_back(Item(42005, "All Information"));
  return items;
}

std::vector<PopupItem> CreatedPopupItems(const AnnotListSettings& s) {
  const char* format = nullptr;
  switch (s.createdChoice) {
    case 3: format = "On: %02d/%02d/%02d"; break;
    case 4: format = "After: %02d/%02d/%02d"; break;
    case 5: format = "Before: %02d/%02d/%02d"; break;
    default: break;
  }
  std::string chosen = "All Dates";
  if (format != nullptr) {
    char text[64];
    std::snprintf(text, sizeof text, format, s.month, s.day, s.year);
    chosen = text;
  }
  return {Item(43000, chosen, true), Separator(), Item(43001, "On..."), Item(43002, "After..."),
          Item(43003, "Before..."),  Separator(), Item(43004, "All Dates")};
}

void TrackHeaderPopup(HWND owner, HWND headerButton, const std::vector<PopupItem>& items) {
  RECT button{};
  ::GetWindowRect(headerButton, &button);
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return;
  for (const PopupItem& item : items) {
    if (item.separator) {
      ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      ::AppendMenu(menu, MF_STRING, item.id, item.text.c_str());
      if (item.grayed) ::EnableMenuItem(menu, item.id, MF_GRAYED);
    }
  }
  ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, 0, owner, nullptr);
  ::DestroyMenu(menu);
}

HeaderCommand ApplyHeaderCommand(UINT id, UINT code) {
  if (code != 0 || id <= 40000) return HeaderCommand::kNotAPopupItem;
  AnnotListSettings& s = gAnnotListSettings;
  const auto changed = [](bool differs) { return differs ? HeaderCommand::kRebuild : HeaderCommand::kUnchanged; };
  if (id == 40001) {
    const bool differs = s.typeChoice != -1;
    s.typeChoice = -1;
    return changed(differs);
  }
  if (id >= 40002 && id <= 40999) {
    const Int32 choice = static_cast<Int32>(id) - 40000;
    const bool differs = s.typeChoice != choice;
    s.typeChoice = choice;
    return changed(differs);
  }
  if (id >= 41001 && id <= 41004) {
    const Int32 from = s.frompage, to = s.topage;
    const Bool16 accepted = id == 41004 ? RunPageRangeDialog() : RunPageFilterDialog(id);
    if (!accepted) return HeaderCommand::kCancelled;
    return changed(s.frompage != from || s.topage != to);
  }
  if (id == 41005) {
    const bool differs = s.onPageChoice != 8;
    s.frompage = -1;
    s.topage = -1;
    s.onPageChoice = 8;
    return changed(differs);
  }
  if (id >= 42001 && id <= 42003) {
    const Int32 choice = static_cast<Int32>(id) - 42001 + 3;
    const bool differs = s.informationChoice != choice;
    s.informationChoice = choice;
    return changed(differs);
  }
  if (id == 42004) {
    // Accepted, the list is rebuilt even for the same text.
    if (!RunTextFilterDialog()) return HeaderCommand::kCancelled;
    s.informationChoice = 5;
    return HeaderCommand::kRebuild;
  }
  if (id == 42005) {
    const bool differs = s.informationChoice != 8;
    s.informationChoice = 8;
    return changed(differs);
  }
  if (id >= 43001 && id <= 43003) {
    const AnnotListSettings before = s;
    if (!RunDateFilterDialog(id)) return HeaderCommand::kCancelled;
    return changed(s.createdChoice != before.createdChoice || s.year != before.year || s.month != before.month ||
                   s.day != before.day || s.hour != before.hour || s.minute != before.minute ||
                   s.second != before.second);
  }
  if (id == 43004) {
    const bool differs = s.createdChoice != 7;
    s.createdChoice = 7;
    return changed(differs);
  }
  return HeaderCommand::kUnchanged;  // 41000, 42000, 43000 and any other id
}

}  // namespace ombra::glintlist
