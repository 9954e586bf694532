// A block of the host's memory held for the length of a scope:
// AcroSupport.AllocMemory when made, AcroSupport.FreeMemory on every way
// out, unless the block was handed over (Release) to whoever takes it over
// (the host, for the ranges of PDModel.NewTextSelection).
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the block is held unwinds through the scope and the block is
// freed.
//
// Host errors: the constructor and Resize let AllocMemory's and
// ReallocMemory's errors pass (the holder holds what it held before then);
// the destructor never lets FreeMemory's error out: a failed free is
// dropped, unreported, and the host keeps the block (frame/scope/
// give_back.h). A host without memory answers null, which is no error:
// Get() is null then, or Resize answers false and the old block stays held.
#pragma once

#include <cstddef>
#include <cstring>

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class HeldMemory {
 public:
  // Holds nothing.
  HeldMemory() = default;
  // A block of `size` bytes, zero-filled.
  explicit HeldMemory(std::size_t size) : block_(AcroSupport::AllocMemory(size)) {
    if (block_ != nullptr) std::memset(block_, 0, size);
  }
  ~HeldMemory() {
    if (block_ != nullptr) GiveBack([this] { AcroSupport::FreeMemory(block_); });
  }
  HeldMemory(const HeldMemory&) = delete;
  HeldMemory& operator=(const HeldMemory&) = delete;

  void* Get() const { return block_; }
  template <class T>
  T* As() const {
    return static_cast<T*>(block_);
  }

  // AcroSupport.ReallocMemory to `size` bytes (the new bytes are not
  // cleared); false, the block unchanged and still held, when the host has
  // no memory for it.
  bool Resize(std::size_t size) {
    void* grown = AcroSupport::ReallocMemory(block_, size);
    if (grown == nullptr) return false;
    block_ = grown;
    return true;
  }

  // Hands the block over; the holder holds nothing after.
  void* Release() {
    void* block = block_;
    block_ = nullptr;
    return block;
  }

 private:
  void* block_ = nullptr;
};

}  // namespace ombra::frame
