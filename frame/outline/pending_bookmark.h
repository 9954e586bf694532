// An outline entry just added (PDModel.AddNewChildBookmark or
// AddNewSiblingBookmark put it in the outline at once) and not yet complete
// (its action still to be set): taken out of the outline again when a host
// error leaves the scope before Keep(), so that the document never keeps an
// entry that leads nowhere.
//
// For use outside guarded sections (frame/host/guarded_call.h), where a host
// error unwinds through the scope.
//
// Host errors: the removal (PDModel.IsBookmarkValid, PDModel.DestroyBookmark)
// runs only while another error unwinds, and an error of its own is dropped,
// unreported: the first error is the one the host's dispatcher reports
// (frame/scope/give_back.h), and the entry the host refused to take out
// stays. A null or invalid entry is never removed.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class PendingBookmark {
 public:
  explicit PendingBookmark(Bookmark entry) : entry_(entry) {}
  ~PendingBookmark() {
    if (kept_ || !exit_.Unwinding()) return;
    GiveBack([this] {
      if (PDModel::IsBookmarkValid(entry_)) PDModel::DestroyBookmark(entry_);
    });
  }
  PendingBookmark(const PendingBookmark&) = delete;
  PendingBookmark& operator=(const PendingBookmark&) = delete;

  // The entry is complete: it stays whatever happens next.
  void Keep() { kept_ = true; }

 private:
  UnwindWatch exit_;
  Bookmark entry_;
  bool kept_ = false;
};

}  // namespace ombra::frame
