#include "outline_entries/bookmark_writer.h"

#include "outline_entries/bookmark_settings.h"
#include "page_number_links/scan/goto_action.h"

namespace ombra::tabsmith {

void WriteBookmark(Doc document, NestingPath* path, Int32 sourcePage, Int32 targetPage,
                   const char* title, Int16 level) {
  Page source = PDModel::AcquirePage(document, sourcePage);
  Page target = PDModel::AcquirePage(document, targetPage);
  Action action{};
  const scan::GoToRequest request{document, source, sourcePage, target, targetPage,
                                  gBookmarkSettings.destType, gBookmarkSettings.fitType};
  if (scan::MakeGoToAction(request, &action)) {
    bool underRoot = false;
    const Bookmark parent = path->ParentFor(level, &underRoot);
    const Bookmark made = PDModel::AddNewChildBookmark(
        underRoot ? PDModel::GetRootBookmark(document) : parent, title);
    if (PDModel::IsBookmarkValid(made)) {
      PDModel::SetBookmarkAction(made, action);
      path->Made(made, level);
    }
  }
  PDModel::ReleasePage(source);
  PDModel::ReleasePage(target);
}

}  // namespace ombra::tabsmith
