/*
 * Runs citelet's footnote command and its enable checks against the front document's selection.
 * Selection notifications set gFootnoteSettings.state to 1 for a text selection and 0 otherwise;
 * the button check reads that flag, while the menu check asks the host each time. CopyFootnote
 * gathers the selection's text into a QuoteBuffer, adds the citation and puts the result on the
 * clipboard.
 */
#include "citation_notes/citation_command.h"

#include <cstring>

#include "citation_notes/citation_format.h"
#include "citation_notes/clipboard_text.h"
#include "citation_notes/footnote_settings.h"
#include "citation_notes/quote_buffer.h"
#include "frame/host/binding.h"

namespace ombra::citelet {

namespace {

// True for the type atom of a text selection. The null atom (nothing
// selected) has no text to ask for: it is simply not "Text".
bool IsTextType(Atom type) {
  if (type == kNullAtom) return false;
  const char* text = Core::StringFromAtom(type);
  return text != nullptr && std::strcmp(text, "Text") == 0;
}

void UpdateToolbar() { AcroView::UpdateToolbar(AcroView::GetToolbar()); }

void OnSelectionSet(ViewDoc, Atom type, void*, void*) {
  gFootnoteSettings.state = IsTextType(type) ? 1 : 0;
  UpdateToolbar();
}

void OnSelectionCleared(ViewDoc, void*) {
  gFootnoteSettings.state = 0;
  UpdateToolbar();
}

}  // namespace

Bool16 CopyFootnote(void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr || !IsTextType(AcroView::GetSelectionType(front))) return 0;
  auto selection = static_cast<TextSelection>(AcroView::GetSelection(front));

  QuoteBuffer buffer;
  // A null text means the buffer got no memory, and the command then answers 0.
  if (buffer.Text() == nullptr) return 0;
  PDModel::EnumTextSelectionText(selection, frame::CallbackOf(&AppendSelectedText), &buffer);
  // If growth failed partway through, nothing is copied, yet the command still answers 1.
  if (!buffer.growthFailed) {
    char citation[kCitationSize];
    // The page is 0-based here; FormatCitation adds 1 when it prints it.
    FormatCitation(gFootnoteSettings.choice, citation, PDModel::GetTextSelectionPage(selection));
    if (FinishQuote(&buffer, citation)) PutTextOnClipboard(buffer.Text());
  }
  return 1;
}

Bool16 IsTextSelection(void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  return front != nullptr && IsTextType(AcroView::GetSelectionType(front)) ? 1 : 0;
}

Bool16 IsFootnoteButtonEnabled(void*) {
  return AcroView::GetFrontDocument() != nullptr && gFootnoteSettings.button != 0 &&
                 gFootnoteSettings.state != 0
             ? 1
             : 0;
}

// Until these are registered, state keeps whatever value it already holds.
Bool16 RegisterFootnoteNotifications() {
  const ExtensionId extension = frame::GetExtensionId();
  AcroView::RegisterNotification(kNotifySelectionMade, extension, frame::CallbackOf(&OnSelectionSet),
                                 nullptr);
  AcroView::RegisterNotification(kNotifySelectionCleared, extension,
                                 frame::CallbackOf(&OnSelectionCleared), nullptr);
  return 1;
}

}  // namespace ombra::citelet
