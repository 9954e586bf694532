// Destinations and actions of a document: explicit destination arrays,
// named destinations (name tree or /Dests), link actions.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <string>

#include "frame/host/host_api.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

// An explicit destination, read.
struct DestInfo {
  Int32 page = -1;     // 0-based; for a destination in another file, its page number there
  bool remote = false; // the page is a number, not a page of this document
  std::string fit;     // "XYZ", "Fit", "FitH", "FitV", "FitR", "FitB", "FitBH", "FitBV"
  FixedRect rect{0, 0, 0, 0};
  Fixed zoom = 0;
};

// The explicit destination array a destination stands for: the array itself,
// a named destination looked up in the catalog's name tree or /Dests, or a
// dictionary's /D. A null object when there is none. Never loops.
QPDFObjectHandle ResolveDestination(Document& doc, QPDFObjectHandle dest);

// The contents of an explicit destination array; none when it is not one.
std::optional<DestInfo> ReadDestination(Document& doc, QPDFObjectHandle array);

// The action of a link annotation's dictionary: its /A, else a GoTo action
// made from its /Dest (not stored in the file); a null object when none.
QPDFObjectHandle LinkActionOf(QPDFObjectHandle annot);

// The 0-based page a GoTo action leads to in this document, or -1.
Int32 GoToTargetPage(Document& doc, QPDFObjectHandle action);

// The text of a file specification (a string, or a dictionary's /UF, /F,
// /Unix, /DOS or /Mac), Windows-1252; "" when none.
std::string FileSpecText(QPDFObjectHandle spec);

// The file specification of a GoToR or Launch action; a null object when
// it has none.
QPDFObjectHandle ActionFileSpec(QPDFObjectHandle action);

}  // namespace ombra::viewer
