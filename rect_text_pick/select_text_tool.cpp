// The click procedure of the rectangle text tool: the words inside a
// dragged rectangle become the text selection, or are added to or removed
// from the current text selection of the same page.
#include "rect_text_pick/select_text_tool.h"

#include <cstring>

#include "frame/scope/held_words.h"
#include "frame/scope/host_memory.h"
#include "frame/scope/text_selection.h"
#include "frame/scope/view_color.h"
#include "rect_text_pick/word_flags.h"

namespace ombra::lassora {

namespace {

enum class PickMode { kReplace, kAdd, kRemove };

// Modifier values are compared whole: 2 or 10 remove, 1 adds, anything else
// (0, 3, 8, 9, ...) replaces.
PickMode ModeFromModifiers(Int32 modifiers) {
  if (modifiers == 2 || modifiers == 10) return PickMode::kRemove;
  if (modifiers == 1) return PickMode::kAdd;
  return PickMode::kReplace;
}

// The current text selection of the document, when it lies on `pageNumber`;
// null otherwise. Word indices of another page's selection would index the
// wrong words, so such a selection is replaced rather than combined.
TextSelection CurrentTextSelectionOnPage(ViewDoc viewDocument, Int32 pageNumber) {
  const Atom type = AcroView::GetSelectionType(viewDocument);
  if (type == kNullAtom) return nullptr;
  const char* typeText = Core::StringFromAtom(type);
  if (typeText == nullptr || std::strcmp(typeText, "Text") != 0) return nullptr;
  auto current = static_cast<TextSelection>(AcroView::GetSelection(viewDocument));
  if (current == nullptr) return nullptr;
  if (PDModel::GetTextSelectionPage(current) != pageNumber) return nullptr;
  return current;
}

Int32 PageWordCount(Doc document, Int32 pageNumber) {
  const frame::HeldWordFinder finder(document);
  const frame::HeldWordList list(finder, pageNumber);
  return list.Count() > 0 ? list.Count() : 0;
}

// Combines the current selection with the rectangle's words by the mode.
// Answers the combined selection, which the caller owns; null when nothing
// is left, or when a block could not be allocated (then *failed is set and
// nothing changed).
TextSelection CombineSelections(Doc document, Page page, Int32 pageNumber, TextSelection current,
                                TextSelection rectSelection, PickMode mode, bool* failed) {
  *failed = false;
  const Int32 n = PageWordCount(document, pageNumber);
  const frame::HeldMemory flagBlock(static_cast<std::size_t>(WordFlagCount(n)) * sizeof(Int16));
  auto* flags = flagBlock.As<Int16>();
  if (flags == nullptr) {
    *failed = true;
    return nullptr;
  }
  SetWordFlags(current, flags, n);
  if (mode == PickMode::kAdd) {
    SetWordFlags(rectSelection, flags, n);
  } else {
    ClearWordFlags(rectSelection, flags, n);
  }

  const Int32 runs = CountFlagRuns(flags, n);
  // Nothing left: no selection to make (the caller clears the current one).
  if (runs == 0) return nullptr;
  frame::HeldMemory rangeBlock(static_cast<std::size_t>(runs) * sizeof(TextRange));
  auto* ranges = rangeBlock.As<TextRange>();
  if (ranges == nullptr) {
    *failed = true;
    return nullptr;
  }
  const Int32 count = BuildWordRanges(ranges, flags, n, runs);
  if (count == 0) return nullptr;
  // The host takes over the ranges block once the selection is made.
  const TextSelection combined = PDModel::NewTextSelection(page, ranges, count);
  rangeBlock.Release();
  return combined;
}

}  // namespace

Bool16 SelectTextInRect(ToolRecord* /*tool*/, PageView pageView, Int16 x, Int16 y,
                        Int16 /*flags*/, Int16 /*clicks*/) {
  frame::ViewColorScope viewColor(pageView);
  viewColor.Set(Color{kColorSpaceRGB, {0, 0, 0, 0}});  // the rubber band

  ViewDoc viewDocument = AcroView::GetPageViewDocument(pageView);
  Doc document = viewDocument != nullptr ? AcroView::GetDocModel(viewDocument) : nullptr;
  Page page = AcroView::GetPageViewPage(pageView);
  if (viewDocument == nullptr || document == nullptr || page == nullptr) return 0;

  // A press on an annotation is left to the annotation.
  Annot annotation{};
  if (AcroView::FindAnnotAtPoint(pageView, x, y, &annotation)) return 0;

  DeviceRect deviceRect{};
  AcroView::DragNewRect(pageView, x, y, &deviceRect);
  const Int32 pageNumber = AcroView::GetPageViewPageNumber(pageView);
  FixedRect rect{};
  AcroView::DeviceRectToPage(pageView, &deviceRect, &rect);
  // The selections made here are the plug-in's until the host takes one
  // (SetSelection); a host error before that destroys them.
  frame::HeldTextSelection selection(PDModel::NewTextSelectionFromRect(document, pageNumber, &rect));

  PickMode mode = ModeFromModifiers(AcroView::GetModifierKeys());
  TextSelection current = nullptr;
  if (mode != PickMode::kReplace) {
    current = CurrentTextSelectionOnPage(viewDocument, pageNumber);
    if (current == nullptr) mode = PickMode::kReplace;
  }

  if (mode != PickMode::kReplace) {
    bool failed = false;
    const TextSelection combined =
        CombineSelections(document, page, pageNumber, current, selection.Get(), mode, &failed);
    if (failed) return 0;
    selection.Reset(combined);  // the rectangle's selection is done with
  }

  if (selection.Get() != nullptr && PDModel::GetTextSelectionRangeCount(selection.Get()) != 0) {
    AcroView::SetSelection(viewDocument, Core::AtomFromString("Text"), selection.Get(), 1);
    selection.Release();
    AcroView::ShowSelection(viewDocument);
  } else {
    selection.Reset(nullptr);
    AcroView::ClearSelection(viewDocument, 1);
  }
  return 1;
}

}  // namespace ombra::lassora
