// The frame of every text scan: the selection's page's word list is
// acquired, the reading direction voted, the host's progress monitor begun
// with the number of selected words, and each selected word handed to the
// scan's word step, range by range in order; then the monitor ends and the
// list is released, also when the step stops the scan early or a host
// error ends it (the error then goes on to the caller).
#pragma once

#include <functional>

#include "frame/host/host_api.h"

namespace ombra::scan {

enum class ScanEnd {
  kNoWords,   // the page has no words: alert 11 was shown, no step ran
  kStopped,   // a step answered false
  kFinished,  // every selected word went through the step
};

// The word step: the word, its index i and the end e (exclusive) of its
// range. Answers false to end the scan (having shown why).
using WordStep = std::function<bool(Word word, Int32 i, Int32 e)>;

ScanEnd ScanSelectedWords(WordFinder finder, TextSelection selection, const WordStep& step);

}  // namespace ombra::scan
