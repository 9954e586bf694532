// The page bounds of the list's page filter (`frompage`, `topage`) as the
// page and range dialogs store them.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The page count of the front document; 0 when there is none.
Int32 FrontPageCount();

// Turns a 1-based page number as typed (possibly 0 or negative) into a
// 0-based bound: below page 1 the bound is -1 (open), otherwise the smaller
// of the index and the page count (one past the last index: a lower bound
// there lets no page pass, an upper bound every page up to the end).
// `which` kLowerBound stores it in `frompage`, kUpperBound in `topage`; it
// is answered. Any other `which` stores nothing and answers -1.
enum PageBound : Int32 { kLowerBound = 1, kUpperBound = 2 };
Int32 ClampFilterPage(Int32 which, Int32 page);

// The same rule for a page count given (no host call, nothing stored).
Int32 ClampPage(Int32 page, Int32 pageCount);

}  // namespace ombra::glintlist
