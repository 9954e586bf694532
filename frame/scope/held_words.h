// The words of a document's pages held for the length of a scope: a word
// finder (PDModel.NewWordFinder, given back with DestroyWordFinder) and the
// word list of one page that a finder acquired (PDModel.AcquireWordList,
// given back with ReleaseWordList).
//
// Declare the list after its finder: the list goes first, as the host
// needs (a finder's lists are released before the finder is destroyed).
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while they are held unwinds through the scope and they are given
// back. Under an exception frame the destructors would be skipped; there
// make and give back by hand after RunGuarded answers.
//
// Host errors: each constructor lets its operation's error pass (nothing is
// held then); the destructors never let DestroyWordFinder's or
// ReleaseWordList's error out: a failed give-back is dropped, unreported,
// and the host keeps the finder or list (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

// A word finder over a document, made as every deliverable makes one (no
// character tables, flags 2).
class HeldWordFinder {
 public:
  explicit HeldWordFinder(Doc document)
      : finder_(PDModel::NewWordFinder(document, 0, nullptr, nullptr, 0, 2, nullptr)) {}
  ~HeldWordFinder() {
    if (finder_ != nullptr) GiveBack([this] { PDModel::DestroyWordFinder(finder_); });
  }
  HeldWordFinder(const HeldWordFinder&) = delete;
  HeldWordFinder& operator=(const HeldWordFinder&) = delete;

  WordFinder Get() const { return finder_; }
  operator WordFinder() const { return finder_; }

 private:
  WordFinder finder_;
};

// The word list of a 0-based page, acquired with the finder; Count() is the
// number of words the host gave (0 or less: none).
class HeldWordList {
 public:
  HeldWordList(WordFinder finder, Int32 pageNumber) : finder_(finder), page_(pageNumber) {
    PDModel::AcquireWordList(finder_, page_, &words_, nullptr, &sorted_, &count_);
    acquired_ = true;
  }
  ~HeldWordList() {
    if (acquired_) GiveBack([this] { PDModel::ReleaseWordList(finder_, page_); });
  }
  HeldWordList(const HeldWordList&) = delete;
  HeldWordList& operator=(const HeldWordList&) = delete;

  Int32 Count() const { return count_; }

 private:
  WordFinder finder_;
  Int32 page_;
  Word* words_ = nullptr;
  Word* sorted_ = nullptr;
  Int32 count_ = 0;
  bool acquired_ = false;
};

}  // namespace ombra::frame
