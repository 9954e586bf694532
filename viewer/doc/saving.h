// Saving a document to a file.
#pragma once

#include <string>

#include "frame/host/host_api.h"

class QPDF;

namespace ombra::viewer {

// Writes a PDF to `target` as platform/file_replacement.h replaces a file: a
// symbolic link is followed (the link stays), a target that is not a regular
// file or that the user may not write is refused, the new file keeps the old
// one's permission bits, and it is written to a temporary file in the
// target's folder, then renamed over the target, so the target is never left
// half written. A failure raises kErrWriteFailed with
// "cannot <verb> "<target>": <why>"; the target is untouched then. Used by
// SaveDocument and by the print jobs' files.
void WritePdfFile(QPDF& pdf, const std::string& target, const std::string& verb);

// Writes the document to `target` with WritePdfFile; the open input is never
// written over in place (saving over the document's own file keeps the open
// document usable). Clears the document's modified flag. A failure raises
// kErrWriteFailed (kErrReadOnly for the own file of a document opened
// read-only) saying why; the target is untouched then.
void SaveDocument(Doc doc, const std::string& target);

}  // namespace ombra::viewer
