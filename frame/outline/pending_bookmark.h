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

struct BookmarkRemoval {
  Bookmark entry;
  void operator()() const {
    if (PDModel::IsBookmarkValid(entry)) PDModel::DestroyBookmark(entry);
  }
};

// Keep(): the entry is complete, it stays whatever happens next.
class PendingBookmark : public UndoOnUnwind<BookmarkRemoval> {
 public:
  explicit PendingBookmark(Bookmark entry) : UndoOnUnwind(BookmarkRemoval{entry}) {}
};

}  // namespace ombra::frame
