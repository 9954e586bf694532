// Objects of a document written in PDF syntax for people and tests:
//   [3 0 0 0 100 692 110 688]   << /S /GoTo /D [page 2 /XYZ 72 792 1] >>
//   /InvisibleRect   (User 1)   true   null
// Numbers without a needless fraction (at most five decimals), names and
// strings as PDF writes them, dictionaries with their keys in order. An
// indirect reference to a page of the document reads "page N" (1-based);
// any other indirect object is written in place where it first comes, and
// reads "N G R" where it comes again (inside itself, or shared). A stream is
// written as its dictionary followed by "stream".
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

#include "viewer/doc/document.h"

namespace ombra::viewer {

std::string PdfSyntax(Document& doc, QPDFObjectHandle value);

}  // namespace ombra::viewer
