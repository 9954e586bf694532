#include "outline_entries/bookmark_writer.h"

#include "frame/outline/pending_bookmark.h"
#include "frame/scope/held_page.h"
#include "outline_entries/bookmark_settings.h"
#include "page_number_links/scan/goto_action.h"

namespace ombra::tabsmith {

void WriteBookmark(Doc document, NestingPath* path, Int32 sourcePage, Int32 targetPage,
                   const char* title, Int16 level) {
  const frame::HeldPage source(document, sourcePage);
  const frame::HeldPage target(document, targetPage);
  Action action{};
  const scan::GoToRequest request{document, source, sourcePage, target, targetPage,
                                  gBookmarkSettings.destType, gBookmarkSettings.fitType};
  if (scan::MakeGoToAction(request, &action)) {
    bool underRoot = false;
    const Bookmark parent = path->ParentFor(level, &underRoot);
    const Bookmark made = PDModel::AddNewChildBookmark(
        underRoot ? PDModel::GetRootBookmark(document) : parent, title);
    // In the outline already: taken out again if its action cannot be set.
    frame::PendingBookmark pending(made);
    if (PDModel::IsBookmarkValid(made)) {
      PDModel::SetBookmarkAction(made, action);
      pending.Keep();
      path->Made(made, level);
    }
  }
}

}  // namespace ombra::tabsmith
