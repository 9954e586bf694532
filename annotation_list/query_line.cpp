/*
 * Builds the text export's heading lines from the settings and the current time. BuildQueryLine
 * joins a type name, a page text, an information text and a date text, each from its own filter
 * choice. Their separators come partly from the parts themselves and partly from BuildQueryLine. A
 * page or date choice without a case reads as all.
 */
#include "annotation_list/query_line.h"

#include <algorithm>
#include <cstdio>

#include "annotation_list/filter_choices.h"
#include "annotation_list/row_text_format.h"

namespace ombra::glintlist {

namespace {

std::string PageText(const AnnotListSettings& s, Int32 pageCount) {
  const auto n = [](long long value) { return std::to_string(value); };
  switch (s.onPageChoice) {
    // Bounds are stored 0-based, so frompage 3 shows as "On pg. 4". After and Before undo the
    // dialog's shift: typed 5 stores frompage 5 or topage 3, and both print 5.
    case kOnlyOnPage: return "On pg. " + n(static_cast<long long>(s.frompage) + 1);
    case kAfterPage: return "After pg. " + n(s.frompage) + " , ";
    case kBeforePage: return "Before pg. " + n(static_cast<long long>(s.topage) + 2) + " , ";
    case kPageRange:
      // Range ends are capped at the page count, so with 10 pages a stored upper bound of 10, past
      // the last index, prints 10 rather than 11.
      return "From " + n(std::min<long long>(static_cast<long long>(s.frompage) + 1, pageCount)) + " to " +
             n(std::min<long long>(static_cast<long long>(s.topage) + 1, pageCount));
    default: return "All Pages";
  }
}

std::string InformationText(const AnnotListSettings& s) {
  // Any choice above the contains choices reads as every information.
  if (s.informationChoice > kContainsString3) return "All Info, ";
  char text[kContainsTextSize];
  ReadContainsString(s.informationChoice, text);
  return std::string("Contains \"") + text + "\", ";
}

std::string DateText(const AnnotListSettings& s) {
  const char* word = nullptr;
  switch (s.createdChoice) {
    case kCreatedOn: word = "On "; break;
    case kCreatedAfter: word = "After "; break;
    case kCreatedBefore: word = "Before "; break;
    default: return "All Dates";
  }
  // The filter's hour stays on the 24-hour clock here.
  return word + TwoCharText(s.month) + "/" + TwoCharText(s.day) + "/" + std::to_string(s.year) + ", " +
         TwoCharText(s.hour) + ":" + TwoCharText(s.minute) + ":" + TwoCharText(s.second) +
         (s.hour >= 12 ? " PM" : " AM");
}

}  // namespace

std::string ShortTypeName(std::string_view subtype) {
  if (subtype == "Text") return "Note";
  // Only the first "VELK" counts: "VELK_a_VELK" gives "a_VELK", and a bare "VELK" gives the empty
  // text.
  const std::size_t velk = subtype.find("VELK");
  if (velk == std::string_view::npos) return std::string(subtype);
  std::string_view rest = subtype.substr(velk + 4);
  if (!rest.empty() && rest.front() == '_') rest.remove_prefix(1);
  return std::string(rest);
}

// A title without a dot is kept whole, because find answers npos and substr then takes the rest.
std::string ExportFileName(const std::string& title) { return title.substr(0, title.find('.')); }

std::string ExportDateLine(const DateRecord& now) {
  Int32 year = now.year;
  while (year > 100) year -= 100;
  Int32 hour = now.hour;
  const char* half = " AM\r\n";
  if (hour >= 12) half = " PM\r\n";
  // 13:05 shows as 1 PM, hour 0 as 12 AM, and 12 stays 12 PM.
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  return "Date exported:  " + TwoCharText(now.month) + "/" + TwoCharText(now.day) + "/" + TwoCharText(year) + ", " +
         TwoCharText(hour) + ":" + TwoCharText(now.minute) + ":" + TwoCharText(now.second) + half;
}

std::string BuildQueryLine(const AnnotListSettings& settings, Int32 pageCount,
                           const std::optional<std::string>& subtype) {
  // A type choice other than all, with no subtype given, leaves an empty type, so the line begins
  // "Query:  , ".
  const std::string type = settings.typeChoice == kAllTypes ? "All Types" : subtype ? ShortTypeName(*subtype) : "";
  return "Query:  " + type + ", " + PageText(settings, pageCount) + ", " + InformationText(settings) +
         DateText(settings);
}

}  // namespace ombra::glintlist
