/*
 * Adds one outline entry that goes from one page to another. The action is built first from the
 * stored destination type and magnification. Only then is an entry added at the nesting level,
 * given the action, and reported back to the nesting.
 */
#include "outline_entries/bookmark_writer.h"

#include "frame/outline/pending_bookmark.h"
#include "outline_entries/bookmark_settings.h"
#include "page_number_links/scan/goto_action.h"

namespace ombra::tabsmith {

void WriteBookmark(Doc document, OutlineNesting* nesting, Int32 sourcePage, Int32 targetPage,
                   const char* title, Int16 level) {
  const scan::GoToPages pages(document, sourcePage, targetPage);
  Action action{};
  // When no action can be made, no entry is added and the outline is left as it was.
  if (pages.MakeAction(gBookmarkSettings.destType, gBookmarkSettings.fitType, &action)) {
    const Bookmark made = nesting->Add(document, level, title);
    // In the outline already: taken out again if its action cannot be set.
    frame::PendingBookmark pending(made);
    if (PDModel::IsBookmarkValid(made)) {
      PDModel::SetBookmarkAction(made, action);
      pending.Keep();
      // The nesting is told only of entries that were kept.
      nesting->Made(made, level);
    }
  }
}

}  // namespace ombra::tabsmith
