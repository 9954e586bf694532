/*
 * Keeps every text selection in the view state's textSelections map, keyed by its own address and
 * owned there through a unique_ptr, and registers each one as a view handle so that handles coming
 * back from plug-ins can be checked with ExpectTextSelection. Selections are built either from a
 * page rectangle (the words whose box centre falls inside it) or from explicit word ranges, and
 * they are read through ForEachSelectedRun, which bounds the ranges against the page's word list.
 * While a selection is some document's current selection, DestroyTextSelection refuses it.
 * DetachTextSelections clears the doc of a closing document's selections, so text enumeration
 * refuses them while the getters and destruction keep working.
 */
#include "viewer/view/text_selections.h"

#include <algorithm>
#include <cstring>

#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/view/handles.h"
#include "viewer/view/page_text.h"
#include "viewer/view/selections.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

// The object lives behind a unique_ptr, so its address, which is both the map key and the handle,
// does not move when the map grows. The returned reference stays valid until RemoveSelection
// erases the entry.
TextSelectionObject& AddSelection(Doc doc, Int32 pageNumber, std::vector<TextRange> ranges) {
  auto selection = std::make_unique<TextSelectionObject>();
  selection->doc = doc;
  selection->pageNumber = pageNumber;
  selection->ranges = std::move(ranges);
  TextSelectionObject* made = selection.get();
  Views().textSelections.emplace(made, std::move(selection));
  RegisterViewHandle(made, ViewHandleKind::kTextSelection);
  return *made;
}

// The handle is forgotten first because erasing the map entry destroys the object, so `selection`
// must not be touched after the erase.
void RemoveSelection(TextSelectionObject& selection) {
  ForgetViewHandle(&selection);
  Views().textSelections.erase(&selection);
}

// True when a text selection is the current selection of some document.
bool IsCurrentSelection(const void* data) {
  // A linear scan over every document's slot that compares raw data pointers only; the slot's type
  // atom is not looked at.
  for (const auto& [doc, slot] : Views().selections) {
    if (slot.data == data) return true;
  }
  return false;
}

// Text enumeration needs the words of the selection's document, so a selection detached at close
// (doc null) is refused here. The getters that only read pageNumber or ranges call
// ExpectTextSelection directly and keep working.
const TextSelectionObject& ExpectLiveSelection(TextSelection selection) {
  const TextSelectionObject& s = ExpectTextSelection(selection);
  if (s.doc == nullptr) RaiseHostError(kErrBadArgument, "the text selection's document is closed");
  return s;
}

}  // namespace

// The corners are sorted first so that a rectangle given in any corner order selects the same
// words. The bounds are widened to 64 bits so that doubling them in the test below cannot overflow
// a Fixed. `held` keeps the page's word list alive while it is read.
TextSelectionObject& MakeTextSelectionFromRect(Doc doc, Int32 pageNumber, const FixedRect& rect) {
  const PageWordList held = PageWords(doc, pageNumber);
  const std::vector<PageWord>& words = *held;
  const std::int64_t left = std::min(rect.left, rect.right);
  const std::int64_t right = std::max(rect.left, rect.right);
  const std::int64_t bottom = std::min(rect.top, rect.bottom);
  const std::int64_t top = std::max(rect.top, rect.bottom);
  std::vector<TextRange> ranges;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const FixedRect& b = words[i].box;
    // Twice the centre, so that no precision is lost.
    const std::int64_t cx2 = static_cast<std::int64_t>(b.left) + b.right;
    const std::int64_t cy2 = static_cast<std::int64_t>(b.bottom) + b.top;
    // Compares doubled values. A box with left 10 and right 13 (raw units) gives cx2 23. A
    // rectangle with right 11 gives 2*right 22, so that word is left out, whereas halving with
    // truncation would put its centre at 11 and take it in. Equal values count as inside.
    if (cx2 < 2 * left || cx2 > 2 * right || cy2 < 2 * bottom || cy2 > 2 * top) continue;
    const auto index = static_cast<Int32>(i);
    // Consecutive indices are merged into one range: words 3, 4 and 6 give [3,5) and [6,7). The
    // last two TextRange fields are always 0 here.
    if (!ranges.empty() && ranges.back().end == index) {
      ranges.back().end = index + 1;
    } else {
      ranges.push_back(TextRange{index, index + 1, 0, 0});
    }
  }
  // When no word matches, the ranges are empty and a selection is still made; callers decide what
  // an empty one means.
  return AddSelection(doc, pageNumber, std::move(ranges));
}

// The ranges are stored unchecked, even negative, reversed or past the page's word count; readers
// bound them.
TextSelectionObject& MakeTextSelection(Doc doc, Int32 pageNumber, std::vector<TextRange> ranges) {
  return AddSelection(doc, pageNumber, std::move(ranges));
}

TextSelectionObject& ExpectTextSelection(TextSelection selection) {
  return Expect<TextSelectionObject>(selection, ViewHandleKind::kTextSelection, "text selection");
}

// The handle is the object's own address, the same key AddSelection stored and registered, so
// ExpectTextSelection can map it back.
TextSelection HandleOf(const TextSelectionObject& selection) {
  return reinterpret_cast<TextSelection>(const_cast<TextSelectionObject*>(&selection));
}

// Also counts selections detached from a closed document. The cost is the number of selections
// times the number of documents.
std::size_t UnhandedTextSelectionCount() {
  std::size_t count = 0;
  for (const auto& [key, selection] : Views().textSelections) {
    if (!IsCurrentSelection(selection.get())) ++count;
  }
  return count;
}

// A handle that is not a live text selection is ignored, so it is no error when the selection is
// already gone. Unlike DestroyTextSelection, this does not check whether the selection is current.
void DestroyOwnedTextSelection(TextSelection selection) {
  if (IsViewHandle(selection, ViewHandleKind::kTextSelection)) {
    RemoveSelection(ExpectTextSelection(selection));
  }
}

void ForEachSelectedRun(const TextSelectionObject& selection,
                        const std::function<bool(const PageWord& word, const std::string& run)>& run) {
  // Held for the whole pass: `run` may read other pages (a plug-in's
  // procedure), and this page must stay as it is meanwhile.
  const PageWordList held = PageWords(selection.doc, selection.pageNumber);
  const std::vector<PageWord>& words = *held;
  const auto n = static_cast<std::int64_t>(words.size());
  // The selected indices in order, bounded by the page's list.
  std::vector<std::size_t> picked;
  // Each range is clamped to [0, n). With 5 words, [-2,3) picks 0, 1 and 2, and [4,9) picks 4. A
  // range whose end is not above its first adds nothing, and overlapping ranges pick a word twice.
  for (const TextRange& r : selection.ranges) {
    const std::int64_t first = std::max<std::int64_t>(r.first, 0);
    const std::int64_t end = std::min<std::int64_t>(r.end, n);
    for (std::int64_t i = first; i < end; ++i) picked.push_back(static_cast<std::size_t>(i));
  }
  for (std::size_t k = 0; k < picked.size(); ++k) {
    const PageWord& word = words[picked[k]];
    std::string text = word.text;
    // The separator comes from the word's own follow value, whether or not the next word on the
    // page is selected. For picked words 2 and 5, the separator after word 2 is still added; only
    // the last picked word gets none.
    if (k + 1 < picked.size()) text += FollowText(word.follow);
    // A false answer ends the pass at once, and later words are not visited.
    if (!run(word, text)) return;
  }
}

std::vector<std::string> SelectedWordTexts(const TextSelectionObject& selection) {
  std::vector<std::string> texts;
  // Ignores the run text with its separator and keeps each word's bare text.
  ForEachSelectedRun(selection, [&](const PageWord& word, const std::string&) {
    texts.push_back(word.text);
    return true;
  });
  return texts;
}

void DetachTextSelections(Doc doc) {
  for (auto& [key, selection] : Views().textSelections) {
    // Only the doc pointer is cleared; the objects stay in the map until DestroyTextSelection or
    // DestroyOwnedTextSelection removes them.
    if (selection->doc == doc) selection->doc = nullptr;
  }
}

namespace impl::PDModel {

TextSelection NewTextSelectionFromRect(Doc doc, Int32 pageNumber, const FixedRect* rect) {
  if (rect == nullptr) RaiseHostError(kErrBadArgument, "NewTextSelectionFromRect: no rectangle given");
  // Unlike NewTextSelection, this checks neither the document nor the page number against open
  // documents before passing them on.
  return HandleOf(MakeTextSelectionFromRect(doc, pageNumber, *rect));
}

TextSelection NewTextSelection(Page page, TextRange* ranges, Int32 count) {
  if (!IsLivePage(page)) RaiseHostError(kErrBadArgument, "NewTextSelection: not a page of an open document");
  if (count < 0) RaiseHostError(kErrBadArgument, "NewTextSelection: a negative range count");
  if (count > 0 && ranges == nullptr) RaiseHostError(kErrBadArgument, "NewTextSelection: no ranges given");
  // Every check runs before anything is copied or freed, so a refused call leaves the caller's
  // block with the caller. The block must come from the host allocator because FreeHostBlock
  // releases it once it has been copied.
  if (ranges != nullptr && !IsHostBlock(ranges)) {
    RaiseHostError(kErrBadArgument,
                   "NewTextSelection: the ranges must be a block of the host's memory "
                   "(AcroSupport.AllocMemory), which the host takes over");
  }
  std::vector<TextRange> copy(ranges, ranges + count);
  TextSelectionObject& made = MakeTextSelection(DocOfPage(page), PageNumberOf(page), std::move(copy));
  FreeHostBlock(ranges);
  return HandleOf(made);
}

Int32 GetTextSelectionPage(TextSelection selection) {
  return ExpectTextSelection(selection).pageNumber;
}

Int32 GetTextSelectionRangeCount(TextSelection selection) {
  return static_cast<Int32>(ExpectTextSelection(selection).ranges.size());
}

void GetTextSelectionRange(TextSelection selection, Int32 index, TextRange* out) {
  const TextSelectionObject& s = ExpectTextSelection(selection);
  if (index < 0 || static_cast<std::size_t>(index) >= s.ranges.size()) {
    RaiseHostError(kErrBadArgument, "GetTextSelectionRange: range " + std::to_string(index) +
                                        " is not in the selection (it has " +
                                        std::to_string(s.ranges.size()) + ")");
  }
  // The index is checked before the out pointer, so a bad index is reported even when out is null.
  if (out == nullptr) RaiseHostError(kErrBadArgument, "GetTextSelectionRange: no range slot given");
  *out = s.ranges[static_cast<std::size_t>(index)];
}

void EnumTextSelectionText(TextSelection selection, Callback proc, void* clientData) {
  const TextSelectionObject& s = ExpectLiveSelection(selection);
  auto runProc = CallbackAs<TextRunProc>(proc);
  if (runProc == nullptr) RaiseHostError(kErrBadArgument, "EnumTextSelectionText: no text procedure");
  // Every run is reported in this one black, whatever colour the page draws the word in.
  const Color black{kColorSpaceRGB, {0, 0, 0, 0}};
  ForEachSelectedRun(s, [&](const PageWord& word, const std::string& run) {
    const Font font = reinterpret_cast<Font>(word.style->font);
    const Fixed size = word.style->size;
    // Each call into the plug-in goes through CallIntoPlugIn, and a zero Bool16 answer stops the
    // enumeration.
    const Bool16 more = CallIntoPlugIn([&] {
      return runProc(clientData, font, size, &black, run.c_str(), static_cast<Int32>(run.size()));
    });
    return more != 0;
  });
}

void DestroyTextSelection(TextSelection selection) {
  // A null handle is a no-op. A current selection is refused because the viewer frees it when the
  // slot is replaced, cleared or closed, and removing it here would leave the slot pointing at a
  // freed object.
  if (selection == nullptr) return;
  TextSelectionObject& s = ExpectTextSelection(selection);
  if (IsCurrentSelection(&s)) {
    RaiseHostError(kErrBadArgument,
                   "DestroyTextSelection: the selection was handed to the viewer as the current "
                   "selection; the viewer destroys it");
  }
  RemoveSelection(s);
}

}  // namespace impl::PDModel

}  // namespace ombra::viewer
