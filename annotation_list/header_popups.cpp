/*
 * Builds the item lists of the four header popups from the settings, shows one as a native popup
 * menu, and maps a picked command id back onto gAnnotListSettings. The builders only read the
 * state, except InformationPopupItems, which resets an unknown information choice.
 * ApplyHeaderCommand tests the id ranges in the order of the PopupCommand values, runs the page,
 * range, text or date dialog where an item needs input, and compares the state before and after to
 * tell the window whether to rebuild.
 */
#include "annotation_list/header_popups.h"

#include <algorithm>
#include <cstdio>

#include "annotation_list/date_filter_dialog.h"
#include "annotation_list/filter_choices.h"
#include "annotation_list/page_filter_dialogs.h"
#include "annotation_list/query_line.h"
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

// Reads the stored contains text for `choice` into a buffer of kContainsTextSize and answers a
// copy.
std::string ContainsText(Int32 choice) {
  char text[kContainsTextSize];
  ReadContainsString(choice, text);
  return text;
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

std::vector<PopupItem> TypePopupItems(const AnnotListSettings& s, const std::vector<std::string>& subtypes) {
  std::string chosen = "All Types";
  if (s.typeChoice != kAllTypes) {
    // A position from the file may name no entry: nothing is read then.
    const Int32 entry = TypeChoicePosition(s.typeChoice);
    // typeChoice 5 names entry 2; with only two subtypes in the table the chosen item is empty
    // text.
    chosen = entry >= 0 && static_cast<std::size_t>(entry) < subtypes.size() ? subtypes[static_cast<std::size_t>(entry)]
                                                                            : std::string();
    // The "Text" subtype is shown as Note.
    if (chosen == "Text") chosen = "Note";
  }
  std::vector<PopupItem> items{Item(kTypeShown, chosen, true), Separator()};
  // kMaxTypeItems is 41000 - 40003 = 997, so a longer table offers only its first 997 entries.
  const std::size_t offered = std::min(subtypes.size(), kMaxTypeItems);
  for (std::size_t i = 0; i < offered; ++i)
    items.push_back(Item(kFirstTypeItem + static_cast<UINT>(i), ShortTypeName(subtypes[i])));
  items.push_back(Separator());
  items.push_back(Item(kAllTypesItem, "All Types"));
  return items;
}

std::vector<PopupItem> PagePopupItems(const AnnotListSettings& s, Int32 pageCount) {
  std::string chosen;
  switch (s.onPageChoice) {
    // frompage is 0-based and shown from 1: index 4 reads "Only on Page 5".
    case kOnlyOnPage: chosen = "Only on Page " + Number(static_cast<long long>(s.frompage) + 1); break;
    // frompage is shown unchanged: with index 5, the first passing page, which is page 6 counted
    // from 1, the label names the page before it, "After Page 5".
    case kAfterPage: chosen = "After Page " + Number(s.frompage); break;
    // topage 3 is page 4 counted from 1, the last passing page; adding 2 names the page after it,
    // "Before Page 5".
    case kBeforePage: chosen = "Before Page " + Number(static_cast<long long>(s.topage) + 2); break;
    case kPageRange:
      // Both bounds are shown from 1 and capped at pageCount: indexes 0 and 99 in a 10-page
      // document read "From 1 to 10". The long long arithmetic keeps +1 from overflowing on the
      // largest Int32.
      chosen = "From " + Number(std::min<long long>(static_cast<long long>(s.frompage) + 1, pageCount)) + " to " +
               Number(std::min<long long>(static_cast<long long>(s.topage) + 1, pageCount));
      break;
    // kAllPages and any value not listed above.
    default: chosen = "All Pages"; break;
  }
  return {Item(kPageShown, chosen, true),
          Separator(),
          Item(kOnlyOnPageItem, "Only on Page..."),
          Item(kAfterPageItem, "After Page..."),
          Item(kBeforePageItem, "Before Page..."),
          Item(kPageRangeItem, "From __ to __..."),
          Separator(),
          Item(kAllPagesItem, "All Pages")};
}

std::vector<PopupItem> InformationPopupItems(AnnotListSettings& s) {
  std::string chosen;
  if (s.informationChoice == kAllInformation) {
    chosen = "All Information";
  } else if (s.informationChoice >= kContainsString1 && s.informationChoice <= kContainsString3) {
    chosen = "Contains \"" + ContainsText(s.informationChoice) + "\"";  // shown whole
  } else {
    s.informationChoice = kAllInformation;
    chosen = "Error Unknown Information";
  }
  std::vector<PopupItem> items{Item(kInformationShown, chosen, true), Separator()};
  for (Int32 choice = kContainsString1; choice <= kContainsString3; ++choice) {
    const std::string text = ContainsText(choice);
    // Item ids run 42001 to 42003 for choices 3 to 5; an item whose stored text equals
    // kNoContainsText is grayed and cannot be picked.
    items.push_back(Item(kString1Item + static_cast<UINT>(choice - kContainsString1), text, text == kNoContainsText));
  }
  items.push_back(Item(kOtherTextItem, "Other..."));
  items.push_back(Separator());
  items.push_back(Item(kAllInformationItem, "All Information"));
  return items;
}

std::vector<PopupItem> CreatedPopupItems(const AnnotListSettings& s) {
  const char* format = nullptr;
  switch (s.createdChoice) {
    // Month, day and year are printed as stored; %02d only pads, so a year above 99 keeps all its
    // digits.
    case kCreatedOn: format = "On: %02d/%02d/%02d"; break;
    case kCreatedAfter: format = "After: %02d/%02d/%02d"; break;
    case kCreatedBefore: format = "Before: %02d/%02d/%02d"; break;
    default: break;
  }
  std::string chosen = "All Dates";
  if (format != nullptr) {
    char text[64];
    std::snprintf(text, sizeof text, format, s.month, s.day, s.year);
    chosen = text;
  }
  return {Item(kCreatedShown, chosen, true),     Separator(), Item(kCreatedOnItem, "On..."),
          Item(kCreatedAfterItem, "After..."),  Item(kCreatedBeforeItem, "Before..."),
          Separator(),                          Item(kAllDatesItem, "All Dates")};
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
      // Grayed items stay visible but cannot be picked.
      if (item.grayed) ::EnableMenuItem(menu, item.id, MF_GRAYED);
    }
  }
  ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, 0, owner, nullptr);
  ::DestroyMenu(menu);
}

HeaderCommand ApplyHeaderCommand(UINT id, UINT code) {
  // Menu commands carry notification code 0, so any control notification is passed on untouched;
  // ids up to and including kTypeShown are not popup items.
  if (code != 0 || id <= kTypeShown) return HeaderCommand::kNotAPopupItem;
  AnnotListSettings& s = gAnnotListSettings;
  const auto changed = [](bool differs) { return differs ? HeaderCommand::kRebuild : HeaderCommand::kUnchanged; };
  if (id == kAllTypesItem) {
    const bool differs = s.typeChoice != kAllTypes;
    s.typeChoice = kAllTypes;
    return changed(differs);
  }
  // Example: id 40005 sets typeChoice 5, which names entry 2 of the subtype table.
  if (id > kAllTypesItem && id < kPageShown) {
    const Int32 choice = static_cast<Int32>(id - kTypeShown);
    const bool differs = s.typeChoice != choice;
    s.typeChoice = choice;
    return changed(differs);
  }
  if (id >= kOnlyOnPageItem && id <= kPageRangeItem) {
    // The page dialogs write the settings themselves, so only the bounds are compared afterwards:
    // a new onPageChoice with the same bounds changes just wording and needs no rebuild.
    const Int32 from = s.frompage, to = s.topage;
    const Bool16 accepted = id == kPageRangeItem ? RunPageRangeDialog() : RunPageFilterDialog(id);
    if (!accepted) return HeaderCommand::kCancelled;
    return changed(s.frompage != from || s.topage != to);
  }
  if (id == kAllPagesItem) {
    // Whether anything changed is judged by onPageChoice alone, although both bounds are reset
    // too.
    const bool differs = s.onPageChoice != kAllPages;
    s.frompage = kNoPageBound;
    s.topage = kNoPageBound;
    s.onPageChoice = kAllPages;
    return changed(differs);
  }
  if (id >= kString1Item && id <= kString3Item) {
    // id 42002 sets choice 4, kContainsString2.
    const Int32 choice = static_cast<Int32>(id - kString1Item) + kContainsString1;
    const bool differs = s.informationChoice != choice;
    s.informationChoice = choice;
    return changed(differs);
  }
  if (id == kOtherTextItem) {
    // Accepted, the list is rebuilt even for the same text.
    if (!RunTextFilterDialog()) return HeaderCommand::kCancelled;
    // The text dialog stores the new text as string3, so the filter switches to it.
    s.informationChoice = kContainsString3;
    return HeaderCommand::kRebuild;
  }
  if (id == kAllInformationItem) {
    const bool differs = s.informationChoice != kAllInformation;
    s.informationChoice = kAllInformation;
    return changed(differs);
  }
  if (id >= kCreatedOnItem && id <= kCreatedBeforeItem) {
    // The whole record is copied because the dialog writes the date, time and createdChoice on OK.
    const AnnotListSettings before = s;
    if (!RunDateFilterDialog(id)) return HeaderCommand::kCancelled;
    return changed(s.createdChoice != before.createdChoice || s.year != before.year || s.month != before.month ||
                   s.day != before.day || s.hour != before.hour || s.minute != before.minute ||
                   s.second != before.second);
  }
  if (id == kAllDatesItem) {
    const bool differs = s.createdChoice != kAllDates;
    s.createdChoice = kAllDates;
    return changed(differs);
  }
  // The grayed first items 41000, 42000 and 43000 arrive here.
  return HeaderCommand::kUnchanged;  // the shown items and any other id
}

}  // namespace ombra::glintlist
