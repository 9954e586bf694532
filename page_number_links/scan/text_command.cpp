/*
 * Checks that the front view holds a text selection and runs the command's work with a word finder
 * under the wait cursor. Only when the work answers true does it clear the selection and redraw
 * the page.
 */
#include "page_number_links/scan/text_command.h"

#include <cstring>

#include "frame/scope/held_words.h"
#include "frame/scope/wait_cursor.h"
#include "page_number_links/scan/string_alert.h"

namespace ombra::scan {

namespace {

bool IsTextSelection(ViewDoc viewDocument) {
  const Atom type = AcroView::GetSelectionType(viewDocument);
  if (type == kNullAtom) return false;
  const char* text = Core::StringFromAtom(type);
  // The selection type is an atom; only a type whose name is exactly "Text" counts.
  return text != nullptr && std::strcmp(text, "Text") == 0;
}

// Invalidates the whole visible aperture and draws at once, so the changes show before the command
// returns.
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
  frame::CursorScope cursor;
  if (!IsTextSelection(viewDocument)) {
    ShowStringAlert(kNoTextSelectionMessage);
    return;
  }
  const auto selection = static_cast<TextSelection>(AcroView::GetSelection(viewDocument));
  Doc document = AcroView::GetDocModel(viewDocument);
  const frame::HeldWordFinder finder(document);
  // The wait cursor appears only after the checks that can end in an alert.
  cursor.ShowWait();
  if (work(TextCommandContext{viewDocument, document, selection, finder})) {
    AcroView::ClearSelection(viewDocument, 1);
    Redraw(pageView);
  }
}

}  // namespace ombra::scan
