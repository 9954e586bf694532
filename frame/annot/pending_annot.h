// An annotation just added to a page and not yet complete (its entries,
// colour, title and date still to be set): removed again when a host error
// leaves the scope before Keep(), so that the document never keeps a
// half-made annotation.
//
// For use outside guarded sections (frame/host/guarded_call.h), where a host
// error unwinds through the scope. Where the completing steps run inside a
// page edit bracket (frame/scope/page_edit.h), declare it after the bracket
// so that the removal runs inside the bracket too.
//
// Host errors: the removal (PDModel.IsAnnotValid, PDModel.GetAnnotIndex,
// PDModel.RemoveAnnot) runs only while another error unwinds, and an error of
// its own is dropped, unreported: the first error is the one the host's
// dispatcher reports (frame/scope/give_back.h). A null or invalid annotation
// is never removed.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

struct AnnotRemoval {
  Page page;
  Annot annot;
  void operator()() const {
    if (!PDModel::IsAnnotValid(annot)) return;
    const Int32 index = PDModel::GetAnnotIndex(page, annot);
    if (index >= 0) PDModel::RemoveAnnot(page, index);
  }
};

// Keep(): the annotation is complete, it stays whatever happens next.
class PendingAnnot : public UndoOnUnwind<AnnotRemoval> {
 public:
  PendingAnnot(Page page, Annot annot) : UndoOnUnwind(AnnotRemoval{page, annot}) {}
};

}  // namespace ombra::frame
