// The rules of the four filters that need no host: the page range, the
// date comparison and the contains search. The predicates (filters.h) feed
// them what they read from the annotation.
#pragma once

#include <string>

#include "annotation_list/annot_list_settings.h"
#include "frame/host/host_api.h"

namespace ombra::glintlist {

// `frompage` and `topage` (0-based, -1 open) let pageIndex pass.
bool PageInRange(Int32 fromPage, Int32 toPage, Int32 pageIndex);

// The date filter of the settings (`createdChoice` with the filter date)
// for an annotation's date, or for an annotation without date (null):
// 7 passes everything; 3 the same day; 4 strictly after, 5 strictly before
// the filter's date and time (year counted from 1900 on both sides); any
// other choice, and no date, fail.
bool DateMatches(const AnnotListSettings& settings, const DateRecord* date);

// The information text searched by the contains filter: "n/a" for an empty
// text; a length above 255 is cut to its first 250 characters and "...".
std::string SearchedInformation(const std::string& information);

}  // namespace ombra::glintlist
