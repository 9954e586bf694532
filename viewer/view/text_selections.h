// Text selections: ranges of word indices [first, end) in the word list of
// one page (page_text.h), as PDModel.NewTextSelectionFromRect and
// PDModel.NewTextSelection make them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct TextSelectionObject {
  Doc doc = nullptr;                // null once the document closed
  Int32 pageNumber = 0;             // 0-based
  std::vector<TextRange> ranges;    // as made; read bounded by the page's words
};

// A new text selection of the words whose box centre lies inside the page
// rectangle (edges included; the rectangle may be given in any corner
// order), one range per run of consecutive word indices.
TextSelectionObject& MakeTextSelectionFromRect(Doc doc, Int32 pageNumber, const FixedRect& rect);

// A new text selection of explicit word ranges of a page, kept as given
// (as PDModel.NewTextSelection takes them).
TextSelectionObject& MakeTextSelection(Doc doc, Int32 pageNumber, std::vector<TextRange> ranges);

// The live text selection behind a handle (kErrBadArgument otherwise).
TextSelectionObject& ExpectTextSelection(TextSelection selection);
TextSelection HandleOf(const TextSelectionObject& selection);

// Destroys a selection the viewer owns (the current selection it replaces).
void DestroyOwnedTextSelection(TextSelection selection);

// Calls `run` for each selected word in order with its text followed by the
// separator that follows it on the page (none after the last selected word);
// stops when `run` answers false. Word indices outside the page's list are
// skipped.
struct PageWord;
void ForEachSelectedRun(const TextSelectionObject& selection,
                        const std::function<bool(const PageWord& word, const std::string& run)>& run);

// The text selections plug-ins made that are no document's current
// selection (theirs to destroy).
std::size_t UnhandedTextSelectionCount();

// Text selections of a closing document stop working: their operations
// raise kErrBadArgument; destroying them still works.
void DetachTextSelections(Doc doc);

// The selected words as text lines for `dump selection`.
std::vector<std::string> SelectedWordTexts(const TextSelectionObject& selection);

}  // namespace ombra::viewer
