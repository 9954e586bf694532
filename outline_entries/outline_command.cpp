/*
 * Runs the outline scan through the shared text-command frame: MakeOutlineEntries checks the
 * outline root, fills the style table by the pre-pass, then picks the scan by the start setting.
 */
#include "outline_entries/outline_command.h"

#include "outline_entries/bookmark_settings.h"
#include "outline_entries/outline_scans.h"
#include "outline_entries/style_levels.h"
#include "page_number_links/scan/text_command.h"

namespace ombra::tabsmith {

namespace {

bool MakeOutlineEntries(const scan::TextCommandContext& c) {
  if (!PDModel::IsBookmarkValid(PDModel::GetRootBookmark(c.document))) return false;
  StyleTable styles;
  if (!styles.Made()) return false;
  // The pre-pass must come first, because both scans take their levels from the filled table.
  CollectLineStyles(&styles, c.finder, c.selection);
  if (gBookmarkSettings.start == 0) {
    ScanBookmarksStartOfLine(c.viewDocument, c.finder, c.selection, styles);
  } else {
    ScanBookmarksEndOfLine(c.viewDocument, c.finder, c.selection, styles);
  }
  return true;
}

}  // namespace

Bool16 CreateBookmarksFromText(void*) {
  scan::RunTextCommand(&MakeOutlineEntries);
  return 1;
}

}  // namespace ombra::tabsmith
