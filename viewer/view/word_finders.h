// Word finders: a plug-in's view of the words of a document's pages
// (PDModel.NewWordFinder and the word operations). A finder hands out the
// document's word lists (page_text.h); acquiring a page's list gives an
// array of word handles that the finder owns, and keeps valid, until the
// list is released.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/view/page_text.h"

namespace ombra::viewer {

struct WordFinderObject {
  Doc doc = nullptr;                       // null once the document closed
  struct Acquired {
    Int32 uses = 0;
    PageWordList held;                     // the page's words, kept while acquired
    std::vector<Word> words;               // the array AcquireWordList hands out
    long long order = 0;                      // when it was last acquired
  };
  std::map<Int32, Acquired> lists;         // by 0-based page number
  long long acquisitions = 0;
};

// The word finders plug-ins made and have not destroyed, and the word lists
// acquired from them and not released (each acquisition counts).
struct WordFinderUse {
  std::size_t finders = 0;
  std::size_t lists = 0;
};
WordFinderUse CurrentWordFinderUse();

// Finders and text selections of a closing document stop working: their
// operations raise kErrBadArgument; destroying them still works.
void DetachWordFinders(Doc doc);

}  // namespace ombra::viewer
