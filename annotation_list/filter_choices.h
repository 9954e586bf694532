// The names of the list's filter state as the settings record stores it
// (the choice fields of AnnotListSettings), and of the command ids of the
// four header popups that change it.
//
// The values are the settings file's: a choice read from an older file
// means what it meant there, so none of them may be renumbered.
#pragma once

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::glintlist {

// `typeChoice`: every type passes, or only the subtype at position
// (typeChoice - kFirstTypeChoice) of the subtype table.
inline constexpr Int32 kAllTypes = -1;
inline constexpr Int32 kFirstTypeChoice = 3;

// The position a `typeChoice` names in the subtype table, or -1 for every
// choice below kFirstTypeChoice: kAllTypes, and any number an edited
// settings file may hold, down to the smallest 32-bit one.
inline constexpr Int32 TypeChoicePosition(Int32 typeChoice) {
  return typeChoice >= kFirstTypeChoice ? typeChoice - kFirstTypeChoice : -1;
}

// `onPageChoice`: which page filter the user chose. It picks the wording of
// the Page popup's chosen item and of the query line only; which rows pass
// depends on `frompage` and `topage` alone.
enum PageChoice : Int32 {
  kOnlyOnPage = 3,
  kAfterPage = 4,
  kBeforePage = 5,
  kPageRange = 6,
  kAllPages = 8,
};

// `frompage`, `topage`: a 0-based page index, or no bound.
inline constexpr Int32 kNoPageBound = -1;

// `informationChoice`: the information must contain `string1`, `string2`
// or `string3` (the newest, the one the contains dialog sets), or every
// information passes.
enum InformationChoice : Int32 {
  kContainsString1 = 3,
  kContainsString2 = 4,
  kContainsString3 = 5,
  kAllInformation = 8,
};

// `createdChoice`: created on the filter date, after or before the filter
// date and time, or every date passes.
enum CreatedChoice : Int32 {
  kCreatedOn = 3,
  kCreatedAfter = 4,
  kCreatedBefore = 5,
  kAllDates = 7,
};

// Command ids of the header popups. The first item of each popup (…Shown)
// shows the filter in force and is grayed; picking it changes nothing.
enum PopupCommand : UINT {
  // Type: item kTypeShown + typeChoice picks that choice, so the entry at
  // position i of the subtype table is item kFirstTypeItem + i.
  kTypeShown = 40000,
  kAllTypesItem = 40001,
  kFirstTypeItem = kTypeShown + kFirstTypeChoice,
  kPageShown = 41000,
  kOnlyOnPageItem = 41001,
  kAfterPageItem = 41002,
  kBeforePageItem = 41003,
  kPageRangeItem = 41004,
  kAllPagesItem = 41005,
  kInformationShown = 42000,
  kString1Item = 42001,
  kString2Item = 42002,
  kString3Item = 42003,
  kOtherTextItem = 42004,
  kAllInformationItem = 42005,
  kCreatedShown = 43000,
  kCreatedOnItem = 43001,
  kCreatedAfterItem = 43002,
  kCreatedBeforeItem = 43003,
  kAllDatesItem = 43004,
};

}  // namespace ombra::glintlist
