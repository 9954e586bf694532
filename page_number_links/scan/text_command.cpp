#include "page_number_links/scan/text_command.h"

#include <cstring>

#include "page_number_links/scan/string_alert.h"

namespace ombra::scan {

namespace {

bool IsTextSelection(ViewDoc viewDocument) {
  const Atom type = AcroView::GetSelectionType(viewDocument);
  if (type == kNullAtom) return false;
  const char* text = Core::StringFromAtom(type);
  return text != nullptr && std::strcmp(text, "Text") == 0;
}

void Redraw(PageView pageView) {
  DeviceRect aperture{};
  AcroView::GetPageViewAperture(pageView, &aperture);
  AcroView::InvalidateRect(pageView, &aperture);
  AcroView::DrawNow(pageView);
}

}  // namespace

void RunTextCommand(const TextCommandWork& work) {
  ViewDoc viewDocument = AcroView::GetFrontDocument();
  if (viewDocument == nullptr) return;
  PageView pageView = AcroView::GetPageView(viewDocument);
  if (pageView == nullptr) return;
  HCURSOR saved = AcroView::GetCursor();
  if (!IsTextSelection(viewDocument)) {
    ShowStringAlert(kNoTextSelectionMessage);
  } else {
    const auto selection = static_cast<TextSelection>(AcroView::GetSelection(viewDocument));
    Doc document = AcroView::GetDocModel(viewDocument);
    WordFinder finder = PDModel::NewWordFinder(document, 0, nullptr, nullptr, 0, 2, nullptr);
    AcroView::SetCursor(AcroView::GetStockCursor(kStockWaitCursor));
    if (work(TextCommandContext{viewDocument, document, selection, finder})) {
      AcroView::ClearSelection(viewDocument, 1);
      Redraw(pageView);
    }
    PDModel::DestroyWordFinder(finder);
  }
  AcroView::SetCursor(saved);
}

}  // namespace ombra::scan
