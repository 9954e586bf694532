// Test support: a text with every occurrence of a word replaced, as tests put
// paths into scripts and take them out of transcripts.
#pragma once

#include <string>

namespace ombra::test {

// `text` with every `word` replaced by `by`, from left to right; what `by`
// brings in is not replaced again. An empty `word` changes nothing.
inline std::string Replaced(std::string text, const std::string& word, const std::string& by) {
  if (word.empty()) return text;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
    text.replace(at, word.size(), by);
  }
  return text;
}

}  // namespace ombra::test
