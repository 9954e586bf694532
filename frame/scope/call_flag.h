// A flag that a plug-in's callback reads while one host call runs (the
// host calls back inside the call: a notification, a tool's activation):
// set when the holder is made, and cleared (to T{}) on every way out of its
// scope, the failing ways included, so that a call broken by a host error
// leaves no flag behind for a later, unrelated callback to misread.
//
//     {
//       const frame::CallFlag ownDeletion(OwnDeletePending, Int16{1});
//       PDModel::RemoveAnnot(page, index);  // its notification sees 1
//     }                                     // 0 again, whatever happened
//
// Host errors: none; the holder makes no host call.
#pragma once

#include <utility>

namespace ombra::frame {

template <class T>
class CallFlag {
 public:
  CallFlag(T& flag, T value) : flag_(flag) { flag_ = std::move(value); }
  ~CallFlag() { flag_ = T{}; }
  CallFlag(const CallFlag&) = delete;
  CallFlag& operator=(const CallFlag&) = delete;

 private:
  T& flag_;
};

}  // namespace ombra::frame
