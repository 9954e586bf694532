/*
 * Tracks every block that AllocMemory or ReallocMemory hands out, in the core's map from block to
 * requested size. Frees and reallocations use that map to reject pointers the host did not make,
 * and the counters use it for the outstanding blocks and bytes. CoreState's destructor frees
 * whatever is left. A countdown set by FailAllocationsAfter lets that many allocations succeed and
 * makes every later one fail.
 */
#include "viewer/core/host_memory.h"

#include <cstdlib>
#include <string>

#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

std::size_t OutstandingBlockCount() { return Core().blocks.size(); }

std::size_t OutstandingBlockBytes() {
  std::size_t total = 0;
  for (const auto& [block, size] : Core().blocks) total += size;
  return total;
}

std::size_t ReallocationCount() { return Core().reallocations; }

bool IsHostBlock(const void* block) {
  return Core().blocks.count(const_cast<void*>(block)) != 0;
}

// With a count of 2, two allocations succeed and every later one answers null until a new count is
// set.
void FailAllocationsAfter(Int32 count) { Core().allocationsBeforeFailure = count < 0 ? -1 : count; }

namespace {

// False when this allocation is to fail.
bool AllocationAllowed() {
  Int32& left = Core().allocationsBeforeFailure;
  if (left < 0) return true;
  if (left == 0) return false;
  --left;
  return true;
}

}  // namespace

void FreeHostBlock(void* block) {
  // Freeing null does nothing. An unknown pointer raises before anything is freed.
  if (block == nullptr) return;
  auto& blocks = Core().blocks;
  auto found = blocks.find(block);
  if (found == blocks.end()) {
    RaiseHostError(kErrBadArgument, "AcroSupport.FreeMemory: not a block of the host's memory");
  }
  blocks.erase(found);
  std::free(block);
}

namespace impl::AcroSupport {

void* AllocMemory(std::size_t size) {
  if (!AllocationAllowed()) return nullptr;
  // Zero bytes still make a distinct block that must be freed.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) return nullptr;
  viewer::Core().blocks.emplace(block, size);
  return block;
}

void* ReallocMemory(void* block, std::size_t size) {
  // Every call counts, including one that later fails, raises or falls through to AllocMemory.
  ++viewer::Core().reallocations;
  if (block == nullptr) return AllocMemory(size);
  auto& blocks = viewer::Core().blocks;
  auto found = blocks.find(block);
  if (found == blocks.end()) {
    RaiseHostError(kErrBadArgument, "AcroSupport.ReallocMemory: not a block of the host's memory");
  }
  // The block is checked before the countdown, so a rejected pointer uses up no step.
  if (!AllocationAllowed()) return nullptr;  // the old block stays valid
  void* moved = std::realloc(block, size == 0 ? 1 : size);
  if (moved == nullptr) return nullptr;
  // The old entry is replaced only after realloc succeeds, because the block may have moved.
  blocks.erase(found);
  blocks.emplace(moved, size);
  return moved;
}

void FreeMemory(void* block) { FreeHostBlock(block); }

}  // namespace impl::AcroSupport

}  // namespace ombra::viewer
