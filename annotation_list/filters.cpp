/*
 * Implements the four filter predicates over gAnnotListSettings, handing the page and date rules
 * to filter_rules and reading annotation data from the host. BeginFilterPasses fills a file-local
 * buffer with the contains text that MatchInformation searches, so it must run before the count
 * and gather passes. PassesFilters joins the predicates with &&, so once one fails the later ones,
 * and their host calls, are skipped.
 */
#include "annotation_list/filters.h"

#include <cstring>
#include <string>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filter_choices.h"
#include "annotation_list/filter_rules.h"
#include "annotation_list/row_text.h"
#include "annotation_list/subtype_table.h"
#include "frame/annot/annot_subtype.h"

namespace ombra::glintlist {

namespace {

// Emptied by every BeginFilterPasses and left empty while the information filter is off.
char gSearchText[kContainsTextSize] = "";

bool InformationFilterOn() {
  const Int32 choice = gAnnotListSettings.informationChoice;
  return choice == kContainsString1 || choice == kContainsString2 || choice == kContainsString3;
}

}  // namespace

void BeginFilterPasses() {
  gSearchText[0] = '\0';
  if (InformationFilterOn()) ReadContainsString(gAnnotListSettings.informationChoice, gSearchText);
}

Bool16 MatchType(Annot annotation) {
  const Int32 choice = gAnnotListSettings.typeChoice;
  if (choice == kAllTypes) return 1;
  // A choice that names no entry in use (an edited file: 0, 1000) lets
  // nothing pass.
  const char* wanted = gSubtypeTable.At(TypeChoicePosition(choice));
  if (wanted == nullptr) return 0;
  return std::strcmp(frame::AnnotSubtypeText(annotation), wanted) == 0 ? 1 : 0;
}

Bool16 MatchPageRange(Int32 pageIndex) {
  return PageInRange(gAnnotListSettings.frompage, gAnnotListSettings.topage, pageIndex) ? 1 : 0;
}

Bool16 MatchInformation(Annot annotation) {
  if (!InformationFilterOn()) return 1;
  std::string information;
  if (std::strcmp(frame::AnnotSubtypeText(annotation), "Link") == 0) {
    DescribeLinkAction(information, annotation);
  } else {
    char title[256] = "";
    // The title is read into a 256-byte buffer.
    const Int32 length = PDModel::GetAnnotTitle(annotation, title, sizeof title);
    // The length answered is clamped to 0..255, so a negative answer gives an empty text and a
    // longer one is cut to the buffer less its terminator.
    information.assign(title, static_cast<std::size_t>(std::max<Int32>(0, std::min<Int32>(length, 255))));
  }
  // Titles reach at most 255 characters here, so only a long link description is cut. An empty
  // contains text is found in every text, including "n/a", so every annotation then passes.
  return SearchedInformation(information).find(gSearchText) != std::string::npos ? 1 : 0;
}

Bool16 MatchCreatedDate(Annot annotation) {
  // Answers before asking the host for a date when every date passes.
  if (gAnnotListSettings.createdChoice == kAllDates) return 1;
  DateRecord date{};
  // An annotation whose date cannot be read goes in as null, which DateMatches fails for every
  // remaining choice.
  const bool dated = PDModel::GetAnnotDate(annotation, &date) != 0;
  return DateMatches(gAnnotListSettings, dated ? &date : nullptr) ? 1 : 0;
}

bool PassesFilters(Annot annotation, Int32 pageIndex) {
  return MatchType(annotation) && MatchPageRange(pageIndex) && MatchInformation(annotation) &&
         MatchCreatedDate(annotation);
}

}  // namespace ombra::glintlist
