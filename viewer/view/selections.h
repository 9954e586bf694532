// The current selection of each document window.
//
// A selection is a type atom and its data. The viewer takes over the data
// it is given by AcroView.SetSelection and frees it when the selection is
// replaced or cleared or the document closes:
//   "Annotation": an 8-byte block from AcroSupport.AllocMemory holding the
//                 annotation's two words; freed with AcroSupport.FreeMemory.
//   "Text":       a text selection (PDModel.NewTextSelection...); destroyed.
// Other types are refused (kErrBadArgument) and their data is not taken.
//
// SetSelection raises notification 10 (document, type atom, data) once the
// new selection is in place; ClearSelection raises notification 9 when it
// removed a selection. When an annotation joins or leaves the selection, the
// annotation handler of its subtype (annot_handlers.h) is told so through
// its NotifySelected / NotifyDeselected procedure.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct SelectionSlot {
  Atom type = kNullAtom;
  void* data = nullptr;
};

// The selection of a document (type kNullAtom when there is none).
SelectionSlot CurrentSelection(ViewDoc doc);

// Makes a selection current, as AcroView.SetSelection does.
void SelectData(ViewDoc doc, Atom type, void* data);
// Clears it, as AcroView.ClearSelection does.
void ClearCurrentSelection(ViewDoc doc);
// Frees the selection of a closing document without notifications.
void DropSelection(ViewDoc doc);

// The 0-based page an annotation lies on, or -1.
Int32 PageOfAnnot(Doc doc, Annot annot);

}  // namespace ombra::viewer
