/*
 * Keeps pending failures in Core().injectedFailures, keyed by OperationId, each holding the calls
 * left. Operations builds, once, a list of every operation in OMBRA_HOST_TABLES with its table's
 * text and selector, and FindOperation and OperationName search that list linearly.
 * InjectHostFailure sets or clears a count, and TakeInjectedFailure counts it down on each call,
 * removing the entry and answering true on the call that reaches zero.
 */
#include "viewer/core/injected_errors.h"

#include "viewer/core/core_state.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

namespace {

struct OperationEntry {
  const char* table;
  const char* name;
  OperationId id;
};

const std::vector<OperationEntry>& Operations() {
  static const std::vector<OperationEntry> all = [] {
    std::vector<OperationEntry> list;
#define OMBRA_OPERATION_ENTRY(sel, Name, Ret, Params) \
  list.push_back({kTable, #Name, {kId, sel}});
// Each table expands to its own block defining kTable and kId; its Ops list then expands to one
// push_back per operation, and the block scope keeps those names apart between tables.
#define OMBRA_OPERATION_TABLE(TName, Text, Ops)            \
  {                                                         \
    [[maybe_unused]] constexpr const char* kTable = Text;   \
    [[maybe_unused]] constexpr TableId kId = TableId::TName; \
    Ops(OMBRA_OPERATION_ENTRY)                              \
  }
    OMBRA_HOST_TABLES(OMBRA_OPERATION_TABLE)
#undef OMBRA_OPERATION_TABLE
#undef OMBRA_OPERATION_ENTRY
    return list;
  }();
  return all;
}

}  // namespace

std::optional<OperationId> FindOperation(const std::string& name) {
  for (const OperationEntry& entry : Operations()) {
    // The match is exact and case-sensitive on "Table.Name".
    if (name == std::string(entry.table) + "." + entry.name) return entry.id;
  }
  return std::nullopt;
}

std::string OperationName(OperationId id) {
  for (const OperationEntry& entry : Operations()) {
    if (entry.id == id) return std::string(entry.table) + "." + entry.name;
  }
  return "?";
}

void InjectHostFailure(OperationId id, Int32 nthCall) {
  auto& injected = Core().injectedFailures;
  // Zero or a negative count clears; a positive one replaces any earlier count for the same
  // operation.
  if (nthCall <= 0) {
    injected.erase(id);
  } else {
    injected[id] = nthCall;
  }
}

std::vector<std::string> DescribeInjectedFailures() {
  std::vector<std::string> lines;
  for (const auto& [id, left] : Core().injectedFailures) {
    lines.push_back(OperationName(id) + "=" + std::to_string(left));
  }
  return lines;
}

// With a count of 3, calls one and two leave 2 and 1 and answer false, and call three reaches 0,
// erases the entry and answers true. Later calls are not counted until a new injection is made.
bool TakeInjectedFailure(OperationId id) {
  auto& injected = Core().injectedFailures;
  if (injected.empty()) return false;
  const auto found = injected.find(id);
  if (found == injected.end()) return false;
  if (--found->second > 0) return false;
  injected.erase(found);
  return true;
}

}  // namespace ombra::viewer
