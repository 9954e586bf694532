// The numbers of the objects that changes add to a document.
//
// A new object must not take a number that qpdf holds (an object of the
// file, one qpdf made while mending the page tree at open, a reference it
// has read) or that the file names anywhere (a reference to an object it
// lacks, a free entry, a number at or above /Size): the reference would
// reach the new object. qpdf's own makeIndirectObject knows them all, but
// first parses every object of the file (some 100,000 instructions a page
// object). So where the file is plain, new objects are numbered on from the
// highest number it names, read in one pass over its bytes and the data of
// its object streams, and qpdf numbers them elsewhere: see
// NewIndirectObject (document.h).
#pragma once

#include <string_view>

namespace ombra::viewer {

// Object numbers at or above this are left to qpdf.
inline constexpr long kMaxPlainObjectNumber = 1'000'000'000;

// The highest object number the bytes name, in a reference "N G R" or at
// the head of an object "N G obj" (the tokens apart by white space or a
// comment, N and G with or without a sign); anything shaped so counts, in a
// stream's data too, and a % on a line is read both as a comment's start
// and as a byte of a string, so the answer is never below the truth. 0 when
// there is none, and kMaxPlainObjectNumber for any number at or above it.
long HighestNamedObject(std::string_view bytes);

}  // namespace ombra::viewer
