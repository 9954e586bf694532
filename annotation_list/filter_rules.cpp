/*
 * Holds the filter rules that need no host: an inclusive page-bounds test, a date comparison of
 * six-part tuples, and the trimming of information text before the contains search.
 */
#include "annotation_list/filter_rules.h"

#include <array>

#include "annotation_list/filter_choices.h"

namespace ombra::glintlist {

bool PageInRange(Int32 fromPage, Int32 toPage, Int32 pageIndex) {
  // Both bounds are inclusive and -1 opens a side: from 2 to 4 lets index 4 pass and rejects 5;
  // from 2 to -1 lets 5 pass.
  return (fromPage == kNoPageBound || fromPage <= pageIndex) && (toPage == kNoPageBound || pageIndex <= toPage);
}

bool DateMatches(const AnnotListSettings& settings, const DateRecord* date) {
  const Int32 choice = settings.createdChoice;
  if (choice == kAllDates) return true;
  if (date == nullptr) return false;
  // std::array compares lexicographically, so year decides first and second last: equal up to the
  // minute, second 1 against 0 passes After and fails Before.
  const std::array<Int32, 6> annotation{date->year, date->month, date->day,
                                        date->hour, date->minute, date->second};
  const std::array<Int32, 6> filter{settings.year, settings.month, settings.day,
                                    settings.hour, settings.minute, settings.second};
  switch (choice) {
    case kCreatedOn:
      // On compares only year, month and day; the time fields are ignored.
      return annotation[0] == filter[0] && annotation[1] == filter[1] && annotation[2] == filter[2];
    case kCreatedAfter:
      return annotation > filter;
    case kCreatedBefore:
      return annotation < filter;
    default:
      return false;
  }
}

std::string SearchedInformation(const std::string& information) {
  if (information.empty()) return "n/a";
  // A 300-character text becomes 250 characters plus "...", 253 in all; exactly 255 stays whole.
  if (information.size() > 255) return information.substr(0, 250) + "...";
  return information;
}

}  // namespace ombra::glintlist
