#include "annotation_list/annot_actions.h"

#include <cstring>

#include "annotation_list/row_model.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/annot_stamp.h"
#include "frame/host/guarded_call.h"
#include "frame/scope/call_flag.h"
#include "frame/scope/give_back.h"
#include "frame/scope/held_page.h"

namespace ombra::glintlist {

Int16 OwnDeletePending = 0;

namespace {

inline constexpr Int32 kCosDictionaryType = 6;
// Around an annotation's device rectangle, what is drawn again when it goes.
inline constexpr Int16 kInvalidateMargin = 10;
// The host's own wording (its product name included).
inline constexpr char kOpenNoteAlert[] =
    "Acrobat Exchange does not allow you to\rdelete notes that are open.\r\rClose this note before deleting it.";

// The front document (in *front) when it has the row's page; null when there
// is no front document or no such page.
Doc RowDocument(Int32 pageNumber, ViewDoc* front) {
  *front = AcroView::GetFrontDocument();
  if (*front == nullptr) return nullptr;
  const Doc model = AcroView::GetDocModel(*front);
  if (pageNumber < 0 || pageNumber >= PDModel::GetPageCount(model)) return nullptr;
  return model;
}

// Whether the page has the row's annotation (false for a row left stale by a
// removal that changed no row).
bool HasAnnotAt(Page page, Int32 index) { return index >= 0 && index < PDModel::GetAnnotCount(page); }

// Whether the list may delete the annotation: anything but a note; a note
// whose object is no dictionary; a note whose "Open" entry is false. An open
// note is refused with the host alert, a note without an object or without
// "Open" silently.
bool MayDelete(Annot annot) {
  if (PDModel::GetAnnotSubtype(annot) != Core::AtomFromString("Text")) return true;
  const CosObj object = PDModel::GetAnnotCosObject(annot);
  if (Cos::ObjectsEqual(object, Cos::NewNull())) return false;
  if (Cos::GetObjectType(object) != kCosDictionaryType) return true;
  const CosObj open = Cos::GetDictValue(object, Core::AtomFromString("Open"));
  if (Cos::ObjectsEqual(open, Cos::NewNull())) return false;
  if (Cos::GetBooleanValue(open)) {
    AcroView::ShowAlert(1, kOpenNoteAlert, "OK", nullptr, nullptr, 0);
    return false;
  }
  return true;
}

}  // namespace

void DateAnnotationNow(Annot annot) {
  DateRecord now{};
  if (frame::CurrentDateRecord(&now)) PDModel::SetAnnotDate(annot, &now);
}

void GoToAnnotation(Int32 pageNumber, Int32 index) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const PageView view = AcroView::GetPageView(front);
  const Doc model = AcroView::GetDocModel(front);
  const frame::HeldPage page(model, pageNumber);
  AcroView::GoToPage(view, pageNumber);

  // Nothing with a destructor lives in the guarded function. The selection's
  // block is ours until SetSelection has taken it: the host keeps it with
  // the selection and frees it when the selection changes.
  void* block = nullptr;
  const Int32 error = frame::RunGuarded([&] {
    const Annot annot = PDModel::GetAnnot(page, index);
    const Atom type = Core::AtomFromString("Annotation");
    if (!frame::IsAnnotSelected(view, annot)) {
      AcroView::ClearSelection(front, 1);
      block = AcroSupport::AllocMemory(sizeof(CosObj));
      const CosObj object = PDModel::GetAnnotCosObject(annot);
      std::memcpy(block, &object, sizeof(CosObj));
      AcroView::SetSelection(front, type, block, 1);
      block = nullptr;
    }
    AcroView::ShowSelection(front);
    AcroView::DrawNow(view);
  });
  if (error == frame::kNoHostError) return;
  if (block != nullptr) frame::GiveBack([block] { AcroSupport::FreeMemory(block); });
  frame::ShowHostErrorText(error);
}

void DeleteAnnotation(Int32 pageNumber, Int32 index) {
  ViewDoc front = nullptr;
  const Doc model = RowDocument(pageNumber, &front);
  if (model == nullptr) return;
  const frame::HeldPage page(model, pageNumber);
  if (!HasAnnotAt(page, index)) return;
  const PageView view = AcroView::GetPageView(front);
  const Annot annot = PDModel::GetAnnot(page, index);
  if (!MayDelete(annot)) return;
  DeviceRect area{};
  AcroView::GetAnnotDeviceRect(view, annot, &area);
  area.left = static_cast<Int16>(area.left - kInvalidateMargin);
  area.top = static_cast<Int16>(area.top - kInvalidateMargin);
  area.right = static_cast<Int16>(area.right + kInvalidateMargin);
  area.bottom = static_cast<Int16>(area.bottom + kInvalidateMargin);
  AcroView::InvalidateRect(view, &area);
  {
    // Set for this removal only: neither a removal notification that
    // carried an error code nor a host error leaves it set, and the next
    // removal by someone else is not taken for ours.
    const frame::CallFlag ownDeletion(OwnDeletePending, Int16{1});
    PDModel::RemoveAnnot(page, index);
  }
  RemoveRow(pageNumber, index);
}

void StampAnnotationDate(Int32 pageNumber, Int32 index) {
  ViewDoc front = nullptr;
  const Doc model = RowDocument(pageNumber, &front);
  if (model == nullptr) return;
  const frame::HeldPage page(model, pageNumber);
  if (HasAnnotAt(page, index)) DateAnnotationNow(PDModel::GetAnnot(page, index));
}

}  // namespace ombra::glintlist
