// The word operations of PDModel: word finders, word lists, words, styles
// and fonts.
#include "viewer/view/word_finders.h"

#include <algorithm>
#include <cstring>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/view/font_metrics.h"
#include "viewer/view/handles.h"
#include "viewer/view/page_text.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

// Checks only the handle's kind and does not require an open document, so DestroyWordFinder can
// still free a finder that DetachWordFinders has detached.
WordFinderObject& ExpectFinder(WordFinder finder) {
  return Expect<WordFinderObject>(finder, ViewHandleKind::kWordFinder, "word finder");
}

WordFinderObject& ExpectLiveFinder(WordFinder finder) {
  WordFinderObject& f = ExpectFinder(finder);
  // DetachWordFinders nulls doc when the document closes; every word-list operation then raises
  // kErrBadArgument here instead of reading a closed document.
  if (f.doc == nullptr) RaiseHostError(kErrBadArgument, "the word finder's document is closed");
  return f;
}

const PageWord& ExpectWord(Word word) {
  return Expect<const PageWord>(word, ViewHandleKind::kWord, "word");
}

TextStyle& ExpectStyle(Style style) {
  return Expect<TextStyle>(style, ViewHandleKind::kStyle, "style");
}

TextFont& ExpectFont(Font font) { return Expect<TextFont>(font, ViewHandleKind::kFont, "font"); }

// The list GetWordAt reads: the page most recently acquired and still held.
const WordFinderObject::Acquired* CurrentList(const WordFinderObject& f) {
  // Picks the held list with the highest acquisition stamp: if page 2 was acquired with order 1
  // and page 5 with order 2, GetWordAt reads page 5; once page 5 is fully released and erased, it
  // falls back to page 2.
  const WordFinderObject::Acquired* best = nullptr;
  for (const auto& [page, list] : f.lists) {
    if (list.uses > 0 && (best == nullptr || list.order > best->order)) best = &list;
  }
  return best;
}

}  // namespace

void DetachWordFinders(Doc doc) {
  // The finder stays registered and owned by Views().finders; clearing its lists drops the words
  // it held, and a null doc makes later operations raise.
  for (auto& [key, finder] : Views().finders) {
    if (finder->doc == doc) {
      finder->doc = nullptr;
      finder->lists.clear();
    }
  }
}

WordFinderUse CurrentWordFinderUse() {
  WordFinderUse use;
  for (const auto& [key, finder] : Views().finders) {
    ++use.finders;
    // Counts acquisitions, not pages: a page acquired twice and not released adds 2.
    for (const auto& [page, list] : finder->lists) use.lists += static_cast<std::size_t>(list.uses);
  }
  return use;
}

namespace impl::PDModel {

// The finder is keyed by its own address, and that address, registered as kWordFinder, is the
// handle returned; the other arguments are ignored.
WordFinder NewWordFinder(Doc doc, Int32, void*, void*, Int32, Int16, void*) {
  if (!IsOpenDocument(doc)) RaiseHostError(kErrBadArgument, "NewWordFinder: not an open document");
  auto finder = std::make_unique<WordFinderObject>();
  finder->doc = doc;
  WordFinderObject* made = finder.get();
  Views().finders.emplace(made, std::move(finder));
  RegisterViewHandle(made, ViewHandleKind::kWordFinder);
  return reinterpret_cast<WordFinder>(made);
}

void AcquireWordList(WordFinder finder, Int32 pageNumber, Word** words, void*, Word** sorted,
                     Int32* count) {
  WordFinderObject& f = ExpectLiveFinder(finder);
  // PageWords is called on every acquisition, but only the first acquisition of a page keeps its
  // result.
  PageWordList pageWords = PageWords(f.doc, pageNumber);
  WordFinderObject::Acquired& list = f.lists[pageNumber];
  // While a page is held, later acquisitions reuse the same array, so handles given out earlier
  // stay valid; the array is rebuilt only after a full release.
  if (list.uses == 0) {
    list.held = std::move(pageWords);
    list.words.clear();
    list.words.reserve(list.held->size());
    for (const PageWord& w : *list.held) {
      list.words.push_back(reinterpret_cast<Word>(const_cast<PageWord*>(&w)));
    }
  }
  ++list.uses;
  // Stamps this acquisition as the most recent, which CurrentList uses to choose the list
  // GetWordAt reads.
  list.order = ++f.acquisitions;
  // An empty page yields a null array and a count of 0.
  Word* array = list.words.empty() ? nullptr : list.words.data();
  if (words != nullptr) *words = array;
  if (sorted != nullptr) *sorted = array;
  if (count != nullptr) *count = static_cast<Int32>(list.words.size());
}

void ReleaseWordList(WordFinder finder, Int32 pageNumber) {
  WordFinderObject& f = ExpectLiveFinder(finder);
  auto it = f.lists.find(pageNumber);
  if (it == f.lists.end() || it->second.uses == 0) {
    // The message reports the page 1-based, while pageNumber is 0-based.
    RaiseHostError(kErrBadArgument, "ReleaseWordList: the word list of page " +
                                        std::to_string(static_cast<long long>(pageNumber) + 1) + " is not acquired");
  }
  // The last release erases the entry, freeing the held words and invalidating the handles in its
  // array.
  if (--it->second.uses == 0) f.lists.erase(it);
}

void DestroyWordFinder(WordFinder finder) {
  WordFinderObject& f = ExpectFinder(finder);
  // The handle is forgotten before the erase, because the erase destroys the object it points to.
  ForgetViewHandle(&f);
  Views().finders.erase(&f);
}

Word GetWordAt(WordFinder finder, Int32 index) {
  const WordFinderObject& f = ExpectLiveFinder(finder);
  const WordFinderObject::Acquired* list = CurrentList(f);
  // A bad index or no held list yields a null word rather than an error.
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->words.size()) {
    return nullptr;
  }
  return list->words[static_cast<std::size_t>(index)];
}

Int32 GetWordLength(Word word) { return static_cast<Int32>(ExpectWord(word).text.size()); }

void GetWordText(Word word, char* buffer, Int32 size) {
  CopyBounded(ExpectWord(word).text, buffer, size);
}

Style GetWordCharStyle(WordFinder, Word word, Int32) {
  return reinterpret_cast<Style>(ExpectWord(word).style);
}

Bool16 GetWordQuad(Word word, Int32 index, Quad* out) {
  const PageWord& w = ExpectWord(word);
  // Each word has a single quad, so only index 0 succeeds.
  if (index != 0 || out == nullptr) return 0;
  *out = w.quad;
  return 1;
}

Font GetStyleFont(Style style) { return reinterpret_cast<Font>(ExpectStyle(style).font); }

Fixed GetStyleFontSize(Style style) { return ExpectStyle(style).size; }

Int32 GetFontName(Font font, char* buffer, Int32 size) {
  return CopyBounded(ExpectFont(font).name, buffer, size);
}

void GetFontMetrics(Font font, void* buffer, Int32 size) {
  TextFont& f = ExpectFont(font);
  if (buffer == nullptr || size <= 0) return;
  const FontMetrics& m = MetricsOf(f);
  // Copies at most size bytes, so a smaller buffer gets a prefix of the metrics.
  std::memcpy(buffer, &m, std::min<std::size_t>(sizeof m, static_cast<std::size_t>(size)));
}

}  // namespace impl::PDModel

}  // namespace ombra::viewer
