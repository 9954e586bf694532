#include "area_print/area_print_tool.h"

#include <algorithm>
#include <csetjmp>

#include "area_print/print_dialog.h"
#include "area_print/print_settings.h"
#include "frame/host/binding.h"

namespace ombra::clipress {

namespace {

constexpr Int32 kPrintCursor = 1000;
constexpr Int32 kDocModified = 1;
constexpr Int32 kErrorTextSize = 128;

// The part of `area` that lies on `page`, both normalised (top above
// bottom); false when nothing of it is left.
bool IntersectWithPage(const FixedRect& area, const FixedRect& page, FixedRect* out) {
  const Fixed areaTop = std::max(area.top, area.bottom), areaBottom = std::min(area.top, area.bottom);
  const Fixed pageTop = std::max(page.top, page.bottom), pageBottom = std::min(page.top, page.bottom);
  out->left = std::max(std::min(area.left, area.right), std::min(page.left, page.right));
  out->right = std::min(std::max(area.left, area.right), std::max(page.left, page.right));
  out->top = std::min(areaTop, pageTop);
  out->bottom = std::max(areaBottom, pageBottom);
  return out->left < out->right && out->bottom < out->top;
}

void ShowHostError() {
  char text[kErrorTextSize];
  AcroSupport::GetErrorText(Core::GetExceptionCode(), text, kErrorTextSize);
  AcroView::ShowMessage(text);
}

}  // namespace

Bool16 PrintAreaClick(ToolRecord*, PageView view, Int16 x, Int16 y, Int16, Int16) {
  const ViewDoc viewDocument = AcroView::GetPageViewDocument(view);
  if (viewDocument == nullptr) return 0;
  const Int32 pageNumber = AcroView::GetPageViewPageNumber(view);
  const Doc document = AcroView::GetDocModel(viewDocument);
  if (document == nullptr) return 0;
  const Page page = PDModel::AcquirePage(document, pageNumber);
  const bool wasClean = (PDModel::GetDocFlags(document) & kDocModified) == 0;

  DeviceRect deviceRect{};
  AcroView::DragNewRect(view, x, y, &deviceRect);
  FixedRect dragged{};
  AcroView::DeviceRectToPage(view, &deviceRect, &dragged);
  FixedRect pageBox{};
  PDModel::GetPageBox(page, &pageBox);
  FixedRect area{};
  if (!IntersectWithPage(dragged, pageBox, &area)) {
    // Nothing of the page to print: the page is left alone.
    PDModel::ReleasePage(page);
    return 1;
  }

  // Read after a resume: volatile, or their values would be indeterminate.
  volatile bool editBegun = false;
  volatile bool boxSaved = false;
  volatile Fixed saved[4] = {0, 0, 0, 0};
  bool failed = false;

  ExceptionFrame frame;
  Core::PushExceptionFrame(&frame, &frame::ResumeAtExceptionFrame);
  if (setjmp(frame.jumpBuffer) == 0) {
    Int16 copies = 0;
    const Int16 result = RunPrintDialog(&copies, pageNumber + 1);
    if (result == IDOK && copies > 0) {
      AcroView::BeginPageEdit(view);
      editBegun = true;
      FixedRect box{};
      PDModel::GetPageBox(page, &box);
      saved[0] = box.left;
      saved[1] = box.top;
      saved[2] = box.right;
      saved[3] = box.bottom;
      boxSaved = true;
      PDModel::SetPageBox(page, area.left, area.top, area.right, area.bottom);
      for (Int16 copy = 0; copy < copies; ++copy) {
        AcroView::PrintPages(viewDocument, pageNumber, pageNumber, gPrintSettings.Level1Choice,
                             static_cast<Bool16>(gPrintSettings.ASCIIChoice),
                             static_cast<Bool16>(gPrintSettings.ShrinkToFitChecked));
      }
    }
    Core::PopExceptionFrame();
  } else {
    Core::PopExceptionFrame();
    failed = true;
  }

  if (editBegun) {
    if (boxSaved) PDModel::SetPageBox(page, saved[0], saved[1], saved[2], saved[3]);
    AcroView::EndPageEdit(view);
  }
  PDModel::ReleasePage(page);
  if (wasClean) PDModel::ClearDocFlags(document, kDocModified);
  if (failed) ShowHostError();
  return 1;
}

Bool16 PrintToolAdjustCursor(ToolRecord*, PageView, Int16, Int16) {
  AcroView::SetCursor(AcroView::GetStockCursor(kPrintCursor));
  return 1;
}

}  // namespace ombra::clipress
