// What viewer/view does when viewer/doc closes a document, changes the
// front document or changes where an annotation lies.
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/coordinates.h"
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

void ViewsOnAnnotAreaChanged(Doc doc, Annot annot, const FixedRect& rect) {
  PageViewObject* view = FindPageView(ViewOf(doc));
  if (view == nullptr) return;
  if (impl::PDModel::GetAnnotIndex(CurrentPage(*view), annot) < 0) return;
  Invalidate(*view, PageRectToDeviceRect(GeometryOf(*view), rect));
}

}  // namespace ombra::viewer
