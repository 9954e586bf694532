// The four filter predicates the count and gather passes ask for each
// annotation, in the order type, page, information, date (a pass stops at
// the first that fails). They read the filter state of the settings record,
// the subtype table and the contains text, and change nothing.
//
// The contains text is read from the settings file once per rebuild
// (BeginFilterPasses), so both passes see the same text.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Reads the contains text of the information filter for the passes that
// follow.
void BeginFilterPasses();

Bool16 MatchType(Annot annotation);
Bool16 MatchPageRange(Int32 pageIndex);
Bool16 MatchInformation(Annot annotation);
Bool16 MatchCreatedDate(Annot annotation);

// All four, in order.
bool PassesFilters(Annot annotation, Int32 pageIndex);

}  // namespace ombra::glintlist
