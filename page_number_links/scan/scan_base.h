// What every text scan of threadly32 and tabsmith32 starts from: the front
// document's model, the word finder, the selection and its page, the buffer
// the page-number parser reads a word's text into, and the run of a word
// step over the selected words (ScanSelectedWords). Each scan derives from
// it and adds its own state and its own way of finishing an entry.
#pragma once

#include "frame/host/host_api.h"
#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/selected_words.h"

namespace ombra::scan {

class ScanBase {
 public:
  // Reads the view document's model and the selection's page; the word
  // finder and the selection stay the caller's.
  ScanBase(ViewDoc viewDocument, WordFinder finder, TextSelection selection);

 protected:
  void Run(const WordStep& step) { ScanSelectedWords(finder_, selection_, step); }

  Doc document_;
  WordFinder finder_;
  TextSelection selection_;
  Int32 page_;  // 0-based page of the selection
  char wordText_[kWordTextSize] = {};
};

}  // namespace ombra::scan
