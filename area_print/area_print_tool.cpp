/*
 * Implements the area print tool's click and cursor procedures. The click clips a rubber-band drag
 * to the page box and asks the print dialog for copies. It then narrows the page box to the
 * clipped area, prints that many times, and restores the box inside a page edit. RunGuarded
 * returns a host error instead of leaving the click, so the restore, the edit's close and the
 * modified flag's reset all run before the error is shown.
 */
#include "area_print/area_print_tool.h"

#include <algorithm>

#include "area_print/print_dialog.h"
#include "area_print/print_settings.h"
#include "frame/host/guarded_call.h"
#include "frame/scope/held_page.h"
#include "frame/scope/page_edit.h"

namespace ombra::clipress {

namespace {

// kDocModified is the document-flag bit cleared again at the end, and only when it was clear
// before the click.
constexpr Int32 kPrintCursor = 1000;
constexpr Int32 kDocModified = 1;

// The part of `area` that lies on `page`, both normalised (top above
// bottom); false when nothing of it is left.
bool IntersectWithPage(const FixedRect& area, const FixedRect& page, FixedRect* out) {
  // The drag and the page box may come with top below bottom, so each top is taken as the larger
  // y; e.g. area top 50, bottom 200 on page 0..792 gives top 200, bottom 50.
  const Fixed areaTop = std::max(area.top, area.bottom), areaBottom = std::min(area.top, area.bottom);
  const Fixed pageTop = std::max(page.top, page.bottom), pageBottom = std::min(page.top, page.bottom);
  out->left = std::max(std::min(area.left, area.right), std::min(page.left, page.right));
  out->right = std::min(std::max(area.left, area.right), std::max(page.left, page.right));
  out->top = std::min(areaTop, pageTop);
  out->bottom = std::max(areaBottom, pageBottom);
  // The comparisons are strict, so a zero-width or zero-height overlap, as from a click without a
  // drag, counts as empty.
  return out->left < out->right && out->bottom < out->top;
}

}  // namespace

Bool16 PrintAreaClick(ToolRecord*, PageView view, Int16 x, Int16 y, Int16, Int16) {
  const ViewDoc viewDocument = AcroView::GetPageViewDocument(view);
  if (viewDocument == nullptr) return 0;
  const Int32 pageNumber = AcroView::GetPageViewPageNumber(view);
  const Doc document = AcroView::GetDocModel(viewDocument);
  if (document == nullptr) return 0;
  // This is read before any edit, so the reset afterwards undoes only a mark that this click's box
  // changes made.
  bool wasClean = false;
  Int32 error = frame::kNoHostError;
  {
    const frame::HeldPage page(document, pageNumber);
    wasClean = (PDModel::GetDocFlags(document) & kDocModified) == 0;

    DeviceRect deviceRect{};
    AcroView::DragNewRect(view, x, y, &deviceRect);
    FixedRect dragged{};
    AcroView::DeviceRectToPage(view, &deviceRect, &dragged);
    FixedRect pageBox{};
    PDModel::GetPageBox(page, &pageBox);
    FixedRect area{};
    // Nothing of the page to print: the page is left alone.
    if (!IntersectWithPage(dragged, pageBox, &area)) return 1;

    // Set by the guarded steps, read after a failure.
    bool editBegun = false;
    bool boxSaved = false;
    FixedRect saved{};
    // A host error ends the lambda early; editBegun and boxSaved record how far it got, so only
    // the steps already done are undone.
    error = frame::RunGuarded([&] {
      Int16 copies = 0;
      // pageNumber is 0-based; the dialog shows it 1-based.
      const Int16 result = RunPrintDialog(&copies, pageNumber + 1);
      // On Cancel or zero copies nothing has been edited, so there is nothing to undo.
      if (result != IDOK || copies <= 0) return;
      AcroView::BeginPageEdit(view);
      editBegun = true;
      PDModel::GetPageBox(page, &saved);
      boxSaved = true;
      // The narrowed box is what PrintPages prints, for every copy.
      PDModel::SetPageBox(page, area.left, area.top, area.right, area.bottom);
      for (Int16 copy = 0; copy < copies; ++copy) {
        AcroView::PrintPages(viewDocument, pageNumber, pageNumber, gPrintSettings.Level1Choice,
                             static_cast<Bool16>(gPrintSettings.ASCIIChoice),
                             static_cast<Bool16>(gPrintSettings.ShrinkToFitChecked));
      }
    });

    if (editBegun) {
      // Closed on every way out, also when putting the box back raises
      // (the document then stays marked as changed).
      const frame::PageEditScope edit(view, frame::PageEditScope::AlreadyOpen{});
      // If GetPageBox raised, saved holds nothing read, so the box is left as it is.
      if (boxSaved) PDModel::SetPageBox(page, saved.left, saved.top, saved.right, saved.bottom);
    }
  }
  // This runs after the page is released and the edit closed, so a clean document stays clean
  // after the box changes.
  if (wasClean) PDModel::ClearDocFlags(document, kDocModified);
  // The error text comes last, after every restoring step has run.
  if (error != frame::kNoHostError) frame::ShowHostErrorText(error);
  return 1;
}

Bool16 PrintToolAdjustCursor(ToolRecord*, PageView, Int16, Int16) {
  AcroView::SetCursor(AcroView::GetStockCursor(kPrintCursor));
  return 1;
}

}  // namespace ombra::clipress
