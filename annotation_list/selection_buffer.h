// The list box's selected positions, read into a block from the host's
// memory (LB_GETSELCOUNT, then LB_GETSELITEMS; ascending) and given back
// when the buffer goes (a frame::HeldMemory; no block when nothing is
// selected). Counts and positions are 32-bit.
//
// Host errors: the constructor lets AllocMemory's error pass (nothing is
// held then); the destructor never lets FreeMemory's error out: a failed
// free is dropped, unreported, and the host keeps the block
// (frame/scope/host_memory.h).
#pragma once

#include <optional>

#include "frame/host/host_api.h"
#include "frame/scope/host_memory.h"
#include "platform/handles.h"

namespace ombra::glintlist {

class SelectionBuffer {
 public:
  explicit SelectionBuffer(HWND list);
  SelectionBuffer(const SelectionBuffer&) = delete;
  SelectionBuffer& operator=(const SelectionBuffer&) = delete;

  Int32 Count() const { return count_; }
  Int32 At(Int32 i) const { return block_->As<Int32>()[i]; }

 private:
  std::optional<frame::HeldMemory> block_;
  Int32 count_ = 0;
};

}  // namespace ombra::glintlist
