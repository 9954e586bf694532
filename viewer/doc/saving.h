// Saving a document to a file.
#pragma once

#include <string>

#include "frame/host/host_api.h"

class QPDF;

namespace ombra::viewer {

// Writes a PDF to `target` through a temporary file in the target's folder
// that is then renamed over it (keeping an existing target's mode). A failure
// raises kErrWriteFailed with "cannot <verb> "<target>": <why>"; the target
// is untouched then. Used by SaveDocument and by the print jobs' files.
void WritePdfFile(QPDF& pdf, const std::string& target, const std::string& verb);

// Writes the document to `target`: first to a temporary file in the target's
// folder, which is then renamed over the target, so the target is never left
// half written and the open input is never written over in place (saving
// over the document's own file keeps the open document usable). Clears the
// document's modified flag. A failure raises kErrWriteFailed (kErrReadOnly
// for the own file of a document opened read-only) saying why; the target is
// untouched then.
void SaveDocument(Doc doc, const std::string& target);

}  // namespace ombra::viewer
