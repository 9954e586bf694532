#include "start_document/hearthset32/home_mark_edit.h"

#include "frame/annot/annot_stamp.h"
#include "frame/annot/pending_annot.h"
#include "frame/host/host_api.h"
#include "frame/scope/held_page.h"
#include "start_document/home_mark.h"

namespace ombra::hearthset {

namespace {

using start_document::IsHomeMark;
using start_document::kHomeMarkSubtype;

// The end of the page's annotation list for InsertAnnot.
constexpr Int32 kAppend = -2;
constexpr Int32 kInvisibleFlag = 1;

}  // namespace

void AddHomeMark() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const Doc document = AcroView::GetDocModel(front);
  AcroView::ClearSelection(front, 1);
  const frame::HeldPage page(document, 0);
  // A rectangle of no size at page point (1, 1).
  const FixedRect rect{kFixedOne, kFixedOne, kFixedOne, kFixedOne};
  const Annot mark = PDModel::NewAnnot(page, Core::AtomFromString(kHomeMarkSubtype), &rect);
  if (PDModel::IsAnnotValid(mark)) {
    PDModel::InsertAnnot(page, kAppend, mark);
    // A host error before the mark is complete takes it off the page again.
    frame::PendingAnnot pending(page, mark);
    PDModel::SetAnnotFlags(mark, kInvisibleFlag);
    frame::StampAnnotation(mark, kHomeMarkSubtype);
    pending.Keep();
  }
}

void RemoveHomeMarks() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const Doc document = AcroView::GetDocModel(front);
  const frame::HeldPage page(document, 0);
  // A removal moves the annotations behind it up: the same index is looked
  // at again.
  Int32 index = 0;
  while (index < PDModel::GetAnnotCount(page)) {
    if (IsHomeMark(PDModel::GetAnnot(page, index))) {
      PDModel::RemoveAnnot(page, index);
    } else {
      ++index;
    }
  }
}

}  // namespace ombra::hearthset
