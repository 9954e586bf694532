// The words of a document's pages, as every word finder and text selection
// of the viewer sees them.
//
// Words come from poppler's text output of the page (its words and lines as
// its layout analysis finds them), read from the bytes of the document's
// file as it was opened when a page's words are asked for: a document opens
// poppler's view of the file at its first word request and keeps it, with
// one text output device, until it closes. A page's list never changes while it lives: every word
// finder of a document sees the same list, and a page read again gives the
// same words in the same order, so the word indices of a text selection index
// any later list of its page.
//
// Memory stays flat over a long walk through a document: a document keeps
// the lists of its pages in use (held by a word finder's acquired list, or
// by a pass over a selection's words) and of the kRecentWordPages pages it
// read last; older lists are dropped and their word handles forgotten (a
// plug-in may use a word only while it holds its page's list). Styles and
// fonts stay until the document closes.
//
// The order of a page's words is a reader's: line by line, left to right
// within a line. poppler's lines (each left to right) are listed in the order
// the page's content draws them, by the first character drawn of each line;
// a section number that poppler set in a block of its own, apart from its
// title, thus comes right before its title again, and the columns of a
// two-column page (an index) stay whole, one after the other.
//
// Per word the viewer keeps its text in Windows-1252 (win1252.h: ligatures
// spelt out, a letter and the accents drawn over it one letter, '?' for
// what the code page cannot hold), its quad and box in page space,
// the style of its first character (font and size) and what follows it on
// the page: a space, a line end, or nothing. Between two words of one of
// poppler's lines that is poppler's finding, a space or nothing. After a
// line's last word, when the next line goes on along the same line of the
// page (their baselines close, or either's middle within the other's
// height; not starting before the word nor drawn back over more than its
// last character): a space across a gap wider than poppler's narrowest gap
// between words (a table's next cell, a title after its section number set
// apart), nothing where they touch or overlap (a drop cap and the rest of
// its word, an accent over its letter); else a line end. Nothing after the
// page's last word.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/view/pdf_messages.h"

namespace ombra::viewer {

struct DocText;

struct TextFont {
  DocText* owner = nullptr;
  std::string name;             // as the file names it (subset prefix kept)
  Int32 firstPage = 0;          // a page whose resources use it
  bool metricsRead = false;
  FontMetrics metrics{};        // read on first use (font_metrics.h)
};

struct TextStyle {
  TextFont* font = nullptr;
  Fixed size = 0;
};

enum class WordFollow { kNothing, kSpace, kLineEnd };

struct PageWord {
  std::string text;             // Windows-1252
  Quad quad{};                  // corners as GetWordQuad gives them
  FixedRect box{};              // normalised: left < right, bottom < top
  TextStyle* style = nullptr;
  WordFollow follow = WordFollow::kNothing;
};

// The separator text that follows a word on the page ("" for nothing).
const char* FollowText(WordFollow follow);

struct PdfTextSource;  // poppler's document and text output, private to page_text.cpp
struct PdfTextSourceDeleter {
  void operator()(PdfTextSource* source) const;
};

// A page's words. Whoever holds the pointer keeps the list, and the handles
// of its words, alive; the document's cache is one holder among others.
using PageWordList = std::shared_ptr<const std::vector<PageWord>>;

// How many pages' lists a document keeps besides those in use.
inline constexpr std::size_t kRecentWordPages = 8;

// Everything the viewer read from one document's pages.
struct DocText {
  Doc doc = nullptr;
  std::string path;
  std::unique_ptr<PdfTextSource, PdfTextSourceDeleter> text;
  struct KeptPage {
    PageWordList words;
    long long lastUse = 0;  // a tick of `uses`
  };
  std::map<Int32, KeptPage> pages;  // in use, plus the recent ones
  long long uses = 0;
  std::deque<TextFont> fonts;       // stable addresses
  std::deque<TextStyle> styles;
  PdfMessageLog messages;           // poppler's, about this document
};

// The words of a page (0-based), read when the document does not keep them.
// Raises kErrBadPage for a page outside the document, kErrBadFile when the
// file cannot be read.
PageWordList PageWords(Doc doc, Int32 pageNumber);

// The 0-based pages whose words the document keeps now, in page order.
std::vector<Int32> KeptWordPages(Doc doc);

// Forgets what was read from a closing document (its word, style and font
// handles become invalid).
void ForgetDocText(Doc doc);

}  // namespace ombra::viewer
