/*
 * Keeps each document's current selection in Views().selections as a type atom plus a data
 * pointer, and implements AcroView's selection operations for the two types the viewer accepts,
 * "Text" and "Annotation". Setting a selection checks the data against its type, takes the old
 * selection out, tells the annotation side it was deselected and frees it unless the same data was
 * set again, stores the new one and raises the notifications. The viewer owns the data it holds:
 * text selections go through DestroyOwnedTextSelection and annotation blocks go back to host
 * memory. ShowSelection and ShowSelectionProperties find the selection's page from the text
 * selection's page number, or by searching every page for the annotation.
 */
#include "viewer/view/selections.h"

#include <cstring>
#include <string>

#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/notifications.h"
#include "viewer/view/annot_handlers.h"
#include "viewer/view/page_views.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

constexpr const char* kAnnotationType = "Annotation";
constexpr const char* kTextType = "Text";

bool IsType(Atom type, const char* name) {
  const char* text = AtomText(type);
  return text != nullptr && std::strcmp(text, name) == 0;
}

ViewDoc ExpectDocument(ViewDoc doc, const char* op) {
  if (!IsOpenDocument(doc)) RaiseHostError(kErrBadArgument, std::string(op) + ": not an open document");
  return doc;
}

Annot AnnotOfBlock(const void* data) {
  Annot annot{};
  // The annotation handle is the first sizeof(Annot) bytes of the host block. Copying them out
  // reads the handle whatever the block's alignment.
  std::memcpy(&annot, data, sizeof annot);
  return annot;
}

// Frees what the viewer took over with a selection.
void FreeSelectionData(const SelectionSlot& slot) {
  if (slot.data == nullptr) return;
  // Only these two types can be stored, because SelectData rejects every other type.
  if (IsType(slot.type, kTextType)) {
    DestroyOwnedTextSelection(static_cast<TextSelection>(slot.data));
  } else if (IsType(slot.type, kAnnotationType)) {
    FreeHostBlock(slot.data);
  }
}

// Takes the selection of a document out of the table (none left).
SelectionSlot TakeSelection(ViewDoc doc) {
  auto& selections = Views().selections;
  auto it = selections.find(doc);
  // With no selection, this returns an empty slot whose type is kNullAtom.
  if (it == selections.end()) return {};
  SelectionSlot slot = it->second;
  selections.erase(it);
  return slot;
}

void TellDeselected(ViewDoc doc, const SelectionSlot& slot) {
  // Only annotation selections are announced as deselected, and only while the document is still
  // open.
  if (IsType(slot.type, kAnnotationType) && slot.data != nullptr && IsOpenDocument(doc)) {
    NotifyAnnotSelection(doc, AnnotOfBlock(slot.data), false);
  }
}

}  // namespace

SelectionSlot CurrentSelection(ViewDoc doc) {
  const auto& selections = Views().selections;
  auto it = selections.find(doc);
  return it == selections.end() ? SelectionSlot{} : it->second;
}

void SelectData(ViewDoc doc, Atom type, void* data) {
  ExpectDocument(doc, "SetSelection");
  if (data == nullptr) RaiseHostError(kErrBadArgument, "SetSelection: no selection data given");
  if (IsType(type, kTextType)) {
    TextSelectionObject& selection = ExpectTextSelection(static_cast<TextSelection>(data));
    // A text selection made on another document's pages is refused.
    if (selection.doc != ModelOf(doc)) {
      RaiseHostError(kErrBadArgument, "SetSelection: the text selection is of another document");
    }
  } else if (IsType(type, kAnnotationType)) {
    // The block must come from host memory so that FreeHostBlock can release it later.
    if (!IsHostBlock(data)) {
      RaiseHostError(kErrBadArgument,
                     "SetSelection: an \"Annotation\" selection must be a block of the host's "
                     "memory (AcroSupport.AllocMemory)");
    }
  } else {
    const char* text = AtomText(type);
    RaiseHostError(kErrBadArgument, std::string("SetSelection: the viewer has no selection of type \"") +
                                        (text ? text : "") + "\"");
  }

  const SelectionSlot old = TakeSelection(doc);
  // Setting the same data again must not free it, since the table is about to store that same
  // pointer again.
  if (old.data != data) {
    TellDeselected(doc, old);
    FreeSelectionData(old);
  }
  Views().selections[doc] = SelectionSlot{type, data};
  // The selected notification fires only for new data; RaiseSelectionMade below fires on every
  // call, including a repeat.
  if (IsType(type, kAnnotationType) && old.data != data) {
    NotifyAnnotSelection(doc, AnnotOfBlock(data), true);
  }
  RaiseSelectionMade(doc, type, data);
}

void ClearCurrentSelection(ViewDoc doc) {
  ExpectDocument(doc, "ClearSelection");
  const SelectionSlot old = TakeSelection(doc);
  // With nothing selected, no notification is raised.
  if (old.type == kNullAtom) return;
  TellDeselected(doc, old);
  FreeSelectionData(old);
  RaiseSelectionCleared(doc);
}

void DropSelection(ViewDoc doc) {
  // Used for a closing document: the data is freed and no notification is raised.
  FreeSelectionData(TakeSelection(doc));
}

Int32 PageOfAnnot(Doc doc, Annot annot) {
  // Returns -1 for an invalid annotation, and also for one that no page lists; otherwise it scans
  // pages in order and returns the first page that holds it.
  if (!impl::PDModel::IsAnnotValid(annot)) return -1;
  const Int32 count = PageCountOf(doc);
  for (Int32 n = 0; n < count; ++n) {
    if (impl::PDModel::GetAnnotIndex(PageOf(doc, n), annot) >= 0) return n;
  }
  return -1;
}

namespace impl::AcroView {

Atom GetSelectionType(ViewDoc doc) {
  ExpectDocument(doc, "GetSelectionType");
  return CurrentSelection(doc).type;
}

void* GetSelection(ViewDoc doc) {
  ExpectDocument(doc, "GetSelection");
  return CurrentSelection(doc).data;
}

// The trailing flag is ignored.
void SetSelection(ViewDoc doc, Atom type, void* data, Bool16) { SelectData(doc, type, data); }

void ClearSelection(ViewDoc doc, Bool16) { ClearCurrentSelection(doc); }

void ShowSelection(ViewDoc doc) {
  ExpectDocument(doc, "ShowSelection");
  const SelectionSlot slot = CurrentSelection(doc);
  Int32 page = -1;
  if (IsType(slot.type, kTextType)) {
    page = ExpectTextSelection(static_cast<TextSelection>(slot.data)).pageNumber;
  } else if (IsType(slot.type, kAnnotationType)) {
    page = PageOfAnnot(ModelOf(doc), AnnotOfBlock(slot.data));
  }
  // Nothing selected, or an annotation found on no page, leaves the view as it is.
  if (page < 0) return;
  PageViewObject& view = PageViewFor(doc);
  TurnToPage(view, page);
  // Draws at once. If the selection is already on the current page, TurnToPage queues nothing, so
  // nothing is drawn.
  DrawPending(view);
}

// The host's properties window for the selection: what it would show is
// printed ("properties of the Text annotation 0 on page 1").
void ShowSelectionProperties(ViewDoc doc) {
  ExpectDocument(doc, "ShowSelectionProperties");
  const SelectionSlot slot = CurrentSelection(doc);
  if (IsType(slot.type, kAnnotationType)) {
    const Doc model = ModelOf(doc);
    const Annot annot = AnnotOfBlock(slot.data);
    const Int32 page = PageOfAnnot(model, annot);
    // An annotation that no page holds falls through to the "nothing selected" text. An annotation
    // at index 0 on page 0 reads "annotation 0 on page 1".
    if (page >= 0) {
      const char* subtype = AtomText(impl::PDModel::GetAnnotSubtype(annot));
      ShowPropertiesOf("properties of the " + std::string(subtype != nullptr ? subtype : "") + " annotation " +
                       std::to_string(impl::PDModel::GetAnnotIndex(PageOf(model, page), annot)) + " on page " +
                       std::to_string(page + 1));
      return;
    }
  } else if (IsType(slot.type, kTextType)) {
    ShowPropertiesOf("properties of the text selection on page " +
                     std::to_string(ExpectTextSelection(static_cast<TextSelection>(slot.data)).pageNumber + 1));
    return;
  }
  ShowPropertiesOf("properties: nothing selected");
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
