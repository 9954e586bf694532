// Host calls counted per operation: every call a plug-in makes through the
// tables (the viewer's own use of an operation does not count), so that a
// script can see which operations a command calls and how often, for
// example to inject a failure at each of those calls in turn
// (injected_errors.h numbers calls the same way).
//
//   dump host-calls     the counts since the last dump, which empties them
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "viewer/core/injected_errors.h"

namespace ombra::viewer {

// Counts one call of the operation. Called by the table guard for every
// call a plug-in makes, before an injected failure is raised: the failing
// call counts.
void CountHostCall(OperationId id);

// The operations called since the last take, in index order, with their
// call counts; the counts start again from zero.
std::vector<std::pair<OperationId, std::uint64_t>> TakeHostCallCounts();

}  // namespace ombra::viewer
