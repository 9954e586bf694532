/*
 * Counts calls per operation in one vector per table, indexed by selector, and grows the vector as
 * needed. Taking the counts collects the nonzero entries in table-then-selector order and empties
 * every table.
 */
#include "viewer/core/host_call_counts.h"

#include "viewer/core/core_state.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

void CountHostCall(OperationId id) {
  std::vector<std::uint64_t>& table = Core().hostCalls[static_cast<int>(id.table)];
  const auto selector = static_cast<std::size_t>(id.selector);
  // Selector 5 in an empty table grows it to six zeroed slots.
  if (table.size() <= selector) table.resize(selector + 1, 0);
  ++table[selector];
}

std::vector<std::pair<OperationId, std::uint64_t>> TakeHostCallCounts() {
  std::vector<std::pair<OperationId, std::uint64_t>> counts;
  for (int t = 0; t < kTableCount; ++t) {
    std::vector<std::uint64_t>& table = Core().hostCalls[t];
    for (std::size_t selector = 0; selector < table.size(); ++selector) {
      if (table[selector] == 0) continue;
      counts.push_back({{static_cast<TableId>(t), static_cast<int>(selector)}, table[selector]});
    }
    // Clearing, not zeroing, lets the table grow again from nothing.
    table.clear();
  }
  return counts;
}

}  // namespace ombra::viewer
