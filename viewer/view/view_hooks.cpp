// What viewer/view does when viewer/doc closes a document or changes the
// front document.
#include "viewer/doc/documents.h"
#include "viewer/view/page_text.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/word_finders.h"

namespace ombra::viewer {

void ViewsOnDocumentClosing(ViewDoc doc) {
  DropSelection(doc);
  DropPageView(doc);
  const Doc model = ModelOf(doc);
  DetachTextSelections(model);
  DetachWordFinders(model);
  ForgetDocText(model);
}

void ViewsOnFrontDocumentChanged(ViewDoc) {}

}  // namespace ombra::viewer
