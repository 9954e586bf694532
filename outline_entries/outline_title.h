// The title of an outline entry as the scans build it: at most 255
// characters in a 256-byte buffer, words joined by blanks.
#pragma once

namespace ombra::tabsmith {

inline constexpr int kTitleSize = 256;

// Appends `more` only when the two texts together stay within 255
// characters; otherwise the title is left as it was.
void AppendBounded(char* title, const char* more);

// Adds a word to the title: the blank and the word are appended each on
// its own (so a word too long for the rest is left out while a later,
// shorter word may still join); an empty title takes the word as it is. A
// word of leader characters only (dot leaders) adds nothing, and takes the
// full stops that end the title with it: the leader's first dot is often
// set against the title's last word ('Lookup. . . . 14').
void AddTitleWord(char* title, const char* word);

}  // namespace ombra::tabsmith
