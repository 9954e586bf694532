// The host's memory (AcroSupport.AllocMemory, ReallocMemory, FreeMemory).
// The viewer keeps every outstanding block, so tests can see a leak and a
// block freed twice or never allocated by the host is refused with a host
// error instead of corrupting the heap. Blocks still outstanding when the
// viewer is reset are freed then.
#pragma once

#include <cstddef>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// Number and total size of the blocks allocated and not yet freed.
std::size_t OutstandingBlockCount();
std::size_t OutstandingBlockBytes();

// Calls of AcroSupport.ReallocMemory since the viewer was reset (a call
// that answers null counts too).
std::size_t ReallocationCount();

// True when the pointer is the start of an outstanding block.
bool IsHostBlock(const void* block);

// Makes the allocation after `count` more successful ones answer null
// (AllocMemory and ReallocMemory); -1 (the default) never fails.
void FailAllocationsAfter(Int32 count);

// Frees a host block from inside the viewer (a block handed over by a
// plug-in); a null pointer is ignored.
void FreeHostBlock(void* block);

}  // namespace ombra::viewer
