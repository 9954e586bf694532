// The pages of a document, listed as it is opened.
//
// The list is qpdf's own page listing (QPDF::getAllPages): the leaves of the
// page tree in order, after qpdf has mended what it mends in a damaged tree
// (a catalog /Pages that is not the root, nodes or pages without their
// /Type, pages written in place or listed twice), or its error for a tree
// it cannot read (a loop, a root without /Kids).
//
// That listing makes qpdf parse every page object, some 100,000
// instructions each, though opening needs none of them. So a tree that
// qpdf would leave as it is is listed from the file's bytes instead
// (FileKeys): every node an indirect dictionary of /Type /Pages with a
// /Kids array, read through qpdf (the root without /Parent, none reached
// twice, at most kMaxPageTreeDepth deep); every kid an indirect object; a
// kid whose bytes show a /Kids array is a node, one whose bytes show
// neither /Kids nor any /Type but /Page is a page, listed once. The pages
// are then the same objects in the same order, and qpdf has changed
// nothing and warned of nothing. Anything else, or bytes that do not say
// beyond doubt, and qpdf lists the pages as before.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

namespace ombra::viewer {

struct Document;

// Page tree nodes deeper than this are left to qpdf.
inline constexpr int kMaxPageTreeDepth = 64;

// Lists the document's pages as it is opened: doc.pageObjects in order,
// doc.pageNumbers, and doc.pagesAreDictionaries (the pages listed from the
// bytes are dictionaries; qpdf's listing is asked of the pages it has
// parsed). qpdf's exceptions pass through.
void ListPages(Document& doc);

}  // namespace ombra::viewer
